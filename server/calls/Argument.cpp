#include "server/calls/Argument.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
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

/// Whether the character shows something of its own: a letter, a number of any kind, a punctuation mark or a symbol,
/// unless renderers skip it (Default_Ignorable_Code_Point: the Hangul fillers, the variation selectors, the grapheme
/// joiner and the like) or it is the blank braille pattern, a symbol whose picture is empty. White space, format and
/// control characters, marks, private-use characters and noncharacters are none of these. From the system's ICU.
bool Shows(char32_t character) {
    constexpr uint32_t shown = U_GC_L_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK;
    const auto point = static_cast<UChar32>(character);
    return (U_GET_GC_MASK(point) & shown) != 0 && !u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
           point != 0x2800;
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
    if (std::ranges::none_of(utf8::utf8to32(*name), Shows))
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
