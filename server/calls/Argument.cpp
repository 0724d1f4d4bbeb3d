#include "server/calls/Argument.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>

namespace QuillfenGames::Server {
namespace {

constexpr int MaxDepth = 16;
constexpr int MaxParseEvents = 10'000;
constexpr size_t MaxKeyLength = 100;

bool IsControl(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

/// White space of any script, as the game sets it aside, and the format characters, which show nothing by
/// themselves (Unicode's White_Space and category Cf, as of version 15.1).
bool ShowsNothing(char32_t character) {
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x0009, 0x000D},   {0x0020, 0x0020},   {0x0085, 0x0085},   {0x00A0, 0x00A0},   {0x00AD, 0x00AD},
        {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
        {0x08E2, 0x08E2},   {0x1680, 0x1680},   {0x180E, 0x180E},   {0x2000, 0x200F},   {0x2028, 0x202F},
        {0x205F, 0x2064},   {0x2066, 0x206F},   {0x3000, 0x3000},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
        {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
        {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    return std::ranges::any_of(
        ranges, [&](const auto& range) { return character >= range.first && character <= range.second; });
}

} // namespace

Json ParseBody(const std::string& body) {
    if (body.empty())
        return Json::object();

    // Deep values overflow the stack when they are copied or printed, and many small ones take far more than their
    // text.
    const auto limit = [events = 0](int depth, Json::parse_event_t, const Json&) mutable {
        if (depth > MaxDepth || ++events > MaxParseEvents)
            throw Refusal(InvalidParams, "The body is nested too deeply or holds too many values.");
        return true;
    };
    Json parsed = Json::parse(body, limit, false);
    if (!parsed.is_object())
        throw Refusal(InvalidParams, "The body must be a JSON object.");
    return parsed;
}

Argument Argument::operator[](const std::string& member) const {
    if (!_value->is_object())
        Refuse("an object");
    static const Json absent;
    const auto found = _value->find(member);
    return {found == _value->end() ? absent : *found, member};
}

bool Argument::Flag() const {
    if (!_value->is_boolean())
        Refuse("true or false");
    return _value->get<bool>();
}

int64_t Argument::Integer(int64_t min, int64_t max) const {
    if (!_value->is_number_integer() || _value->get<int64_t>() < min || _value->get<int64_t>() > max)
        Refuse(fmt::format("a whole number from {} to {}", min, max));
    return _value->get<int64_t>();
}

const std::string& Argument::Text(size_t minLength, size_t maxLength) const {
    const auto* text = _value->get_ptr<const std::string*>();
    if (!text || text->size() < minLength || text->size() > maxLength)
        Refuse(fmt::format("a text of {} to {} bytes", minLength, maxLength));
    return *text;
}

const std::string& Argument::PlayerName() const {
    const auto* name = _value->get_ptr<const std::string*>();
    const std::u16string units = name ? utf8::utf8to16(*name) : u"";
    if (!name || units.size() < 3 || units.size() > 25 || std::ranges::any_of(units, IsControl))
        Refuse("a name of 3 to 25 characters without control characters");
    // Such a name would show as an empty row.
    if (std::ranges::all_of(utf8::utf8to32(*name), ShowsNothing))
        Refuse("more than spaces and invisible characters");
    return *name;
}

std::vector<Argument> Argument::Elements(size_t minCount, size_t maxCount) const {
    if (!_value->is_array() || _value->size() < minCount || _value->size() > maxCount)
        Refuse(fmt::format("a list of {} to {} values", minCount, maxCount));
    std::vector<Argument> elements;
    for (const Json& element : *_value)
        elements.emplace_back(element, "Each of " + _name);
    return elements;
}

std::vector<std::pair<std::string, Argument>> Argument::Members(size_t maxCount) const {
    if (!_value->is_object() || _value->size() > maxCount)
        Refuse(fmt::format("an object of at most {} members", maxCount));
    std::vector<std::pair<std::string, Argument>> members;
    for (auto member = _value->begin(); member != _value->end(); ++member) {
        if (member.key().empty() || member.key().size() > MaxKeyLength)
            Refuse(fmt::format("an object with keys of 1 to {} bytes", MaxKeyLength));
        members.emplace_back(member.key(), Argument(*member, "Each of " + _name));
    }
    return members;
}

void Argument::Refuse(std::string_view expectation) const {
    throw Refusal(InvalidParams, fmt::format("{} must be {}.", _name, expectation));
}

} // namespace QuillfenGames::Server
