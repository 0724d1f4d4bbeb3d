/*
 * Handles the program-wide requests that need the window: opening links, ending after a fault, and
 * turning the system's locale into a language number.
 */
#include "platform/host/Application.h"

#include "platform/base/Log.h"

#include <array>
#include <map>
#include <utility>

namespace QuillfenGames {
namespace {

// An entry's position is the language's number, so entries must not be moved. The array's size,
// 43, is the answer for an unlisted language.
constexpr std::array<std::string_view, 43> NumberedLanguages{
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",    "et",    "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt",    "no",    "pl", "pt", "ro",
    "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_CN", "zh_TW", "hi"};

std::string_view Canonical(std::string_view code) {
    static const std::map<std::string_view, std::string_view> aliases{
        {"nb", "no"}, {"nn", "no"}, {"sr", "sh"}, {"hr", "sh"}, {"bs", "sh"}, {"zh_SG", "zh_CN"}, {"zh_HK", "zh_TW"}};
    const auto alias = aliases.find(code);
    return alias == aliases.end() ? code : alias->second;
}

} // namespace

void Application::OpenUrl(const std::string& url) {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    if (isWeb && std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; }))
        Get()._window.OpenUrl(url);
    else
        Log::Error("\"{}\" was not opened: it is no http or https link.", url);
}

void Application::QuitForFault(const std::string& message) {
    Application& application = Get();
    application._isQuitting = true;
    // Sets the flag and tells whether it was set already, so a further fault opens no second box.
    if (std::exchange(application._hasFailed, true))
        return;
    application._window.ShowError(application._product.Name, message);
}

int Application::SystemLanguage() {
    const std::string locale = Get()._window.Locale();
    auto found = std::ranges::find(NumberedLanguages, Canonical(locale));
    // "zh_TW" is found whole, at 41. "sr_RS" is not, so it is cut to "sr", whose alias "sh" gives
    // 31.
    if (found == NumberedLanguages.end())
        found = std::ranges::find(NumberedLanguages, Canonical(locale.substr(0, locale.find('_'))));
    return static_cast<int>(found - NumberedLanguages.begin());
}

} // namespace QuillfenGames
