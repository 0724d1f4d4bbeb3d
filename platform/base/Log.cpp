/*
 * Passes each entry to the terminal on stderr if its level is high enough, then to the listeners
 * of onEntry whatever its level.
 */
#include "platform/base/Log.h"

#include "platform/text/Utf8.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace QuillfenGames::Log {
namespace {

Level s_terminalLevel = Level::Information;

constexpr size_t ExcerptBytes = 300;

spdlog::logger MakeTerminal() {
    spdlog::logger terminal("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    terminal.set_pattern("%T.%e [%^%l%$] %v");
    return terminal;
}

} // namespace

Event<const Entry&> onEntry;

void SetTerminalLevel(Level level) {
    s_terminalLevel = level;
}

std::string Excerpt(std::string_view text) {
    // A text of exactly 300 bytes passes whole; one of 301 is cut and ends in "... (301 bytes in
    // all)".
    if (text.size() <= ExcerptBytes)
        return std::string(text);
    return fmt::format("{}... ({} bytes in all)", Utf8::FirstBytes(text, ExcerptBytes), text.size());
}

void Write(Level level, std::string message, const Tracked* context) {
    static spdlog::logger terminal = MakeTerminal();
    // Indexed by Level, so the order must match its enumerators.
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};

    const Entry entry{level, std::move(message), context ? context->ToString() : ""};
    const std::string line = context ? entry.Message + "  <" + entry.Context + ">" : entry.Message;
    if (level >= s_terminalLevel)
        terminal.log(levels.at(static_cast<size_t>(level)), spdlog::string_view_t(line));
    // Raised last, so the terminal has the line even if a listener throws.
    onEntry.Raise(entry);
}

} // namespace QuillfenGames::Log
