/*
 * Wraps the JSON library in readers and writers that each point at one value of a tree. Parse
 * checks the shape of the text, builds the tree and lends its root to a callback; Print lends an
 * empty root to be filled in and then prints it. The tree lives only during that callback, so no
 * reader or writer may be kept beyond it. A value of the wrong kind ends in Fail, and the
 * library's parse errors are turned into JsonError as well.
 */
#include "platform/storage/JsonValue.h"

#include "platform/base/TypeName.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace QuillfenGames {
namespace {

constexpr size_t MaxDepth = 64;
constexpr int MaxMembers = 4096;

/// Copying a value recurses, and finding a member is linear: hostile nesting would overflow the stack, and a hostile
/// number of members would stall the game.
void CheckShape(std::string_view text) {
    // Holds one count of members for each array or object that is open, the innermost last. In
    // {"a":{"b":1},"c":2} the outer count reaches 2 and the inner one 1. Brackets are not matched
    // by kind, since the parser refuses a mismatch afterwards.
    std::vector<int> members;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inText = !inText;
        else if (inText)
            i += c == '\\';
        else if (c == '[' || c == '{')
            members.push_back(0);
        else if ((c == ']' || c == '}') && !members.empty())
            members.pop_back();
        else if (c == ':' && !members.empty() && ++members.back() > MaxMembers)
            throw JsonError(fmt::format("An object has more than {} members.", MaxMembers));
        // Checked after each character, so the 65th open bracket throws before the parser sees the
        // text.
        if (members.size() > MaxDepth)
            throw JsonError(fmt::format("The JSON is nested more than {} levels deep.", MaxDepth));
    }
}

template <class Number>
std::optional<Number> NumberIn(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Requiring the end of the text refuses 12x, and an empty text fails in from_chars.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Accepts 3, "3" and 3.0 alike, but neither 3.5 nor "3.0". Integer adds the range check.
std::optional<int64_t> WholeNumberIn(const JsonValue& value) {
    if (value.is_string())
        return NumberIn<int64_t>(value.get_ref<const std::string&>());
    // A larger unsigned number would turn negative in the conversion below.
    if (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX)
        return std::nullopt;
    if (value.is_number_integer())
        return value.get<int64_t>();
    // From 2^24 on, the float that the parser made may not be the number that was written.
    if (value.is_number_float() && std::abs(value.get<float>()) < 0x1p24f && std::fmod(value.get<float>(), 1.0f) == 0)
        return value.get<int64_t>();
    return std::nullopt;
}

std::string Dump(const JsonValue& value, bool indented) {
    // The replace handler matters here: by default the library throws on bytes that are not UTF-8.
    return value.dump(indented ? 2 : -1, ' ', false, JsonValue::error_handler_t::replace);
}

} // namespace

std::string JsonError::WithoutQuotation() const {
    const std::string message = what();
    // The first mark is from the library's parse errors, the second from Fail. A mark that is
    // absent gives npos, so a message with neither comes back whole.
    return message.substr(0, std::min(message.find("; last read"), message.find(", found ")));
}

const AnyJsonConverter& JsonSettings::ConverterOf(const std::type_info& type) const {
    for (const auto& converter : Converters) {
        if (converter->Type() == type)
            return *converter;
    }
    throw JsonError(fmt::format("{} has no JSON form.", FullTypeName(type)));
}

void JsonReader::Parse(std::string_view text, const JsonSettings& settings,
                       const std::function<void(JsonReader)>& read) {
    CheckShape(text);
    JsonValue root;
    try {
        // The parser would refuse a blank text, so it is skipped and the root stays null.
        if (text.find_first_not_of(" \t\r\n") != std::string_view::npos)
            root = JsonValue::parse(text);
    } catch (const JsonValue::exception& error) {
        throw JsonError(error.what());
    }
    // Called outside the try block, so what the callback throws passes through unchanged.
    read(JsonReader(root, settings));
}

bool JsonReader::IsNull() const {
    return _value->is_null();
}

bool JsonReader::IsText() const {
    return _value->is_string();
}

bool JsonReader::Bool() const {
    if (!_value->is_boolean())
        Fail("true or false");
    return _value->get<bool>();
}

const std::string& JsonReader::Text() const {
    if (!IsText())
        Fail("a text");
    return _value->get_ref<const std::string&>();
}

float JsonReader::Float() const {
    if (_value->is_number())
        return _value->get<float>();
    // from_chars also understands inf and nan, which the check for a finite number refuses.
    const std::optional<float> number = IsText() ? NumberIn<float>(Text()) : std::nullopt;
    if (!number || !std::isfinite(*number))
        Fail("a number");
    return *number;
}

int64_t JsonReader::Integer(int64_t min, int64_t max) const {
    const std::optional<int64_t> number = WholeNumberIn(*_value);
    if (!number || *number < min || *number > max)
        Fail(fmt::format("a whole number from {} to {}", min, max));
    return *number;
}

void JsonReader::ExpectObject() const {
    if (!_value->is_object())
        Fail("an object");
}

std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
    ExpectObject();
    // The search goes through the members one by one, which is why CheckShape limits their number.
    const auto member = _value->find(std::string(name));
    return member == _value->end() ? std::nullopt : std::optional(JsonReader(*member, *_settings));
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, JsonReader)>& read) const {
    ExpectObject();
    for (const auto& [name, value] : _value->get_ref<const JsonValue::object_t&>())
        read(name, JsonReader(value, *_settings));
}

void JsonReader::ForEachElement(const std::function<void(JsonReader)>& read) const {
    if (!_value->is_array())
        Fail("an array");
    for (const JsonValue& element : *_value)
        read(JsonReader(element, *_settings));
}

void JsonReader::Fail(std::string_view expected) const {
    // At most 60 characters of the value are quoted, which keeps the message short for large
    // objects.
    throw JsonError(fmt::format("Expected {}, found {:.60}.", expected, Dump(*_value, false)));
}

std::string JsonWriter::Print(const JsonSettings& settings, const std::function<void(JsonWriter)>& write) {
    JsonValue root;
    write(JsonWriter(root, settings));
    return Dump(root, settings.Indented);
}

void JsonWriter::Bool(bool value) {
    *_value = value;
}

void JsonWriter::Text(std::string_view value) {
    *_value = std::string(value);
}

void JsonWriter::Float(float value) {
    if (!std::isfinite(value))
        throw JsonError(fmt::format("The number {} has no JSON form.", value));
    *_value = value;
}

void JsonWriter::Integer(int64_t value) {
    *_value = value;
}

void JsonWriter::BeginObject() {
    *_value = JsonValue::object();
}

void JsonWriter::BeginArray() {
    *_value = JsonValue::array();
}

JsonWriter JsonWriter::AddMember(std::string_view name) {
    // A new name adds a null member at the end; a name already there gives its existing value,
    // which the next write replaces. Adding may move the other members in memory and leave earlier
    // writers pointing nowhere.
    return {(*_value)[std::string(name)], *_settings};
}

JsonWriter JsonWriter::AddElement() {
    return {_value->emplace_back(), *_settings};
}

} // namespace QuillfenGames
