#pragma once

#include "platform/storage/DateTime.h"
#include "platform/storage/JsonValue.h"

#include <algorithm>
#include <limits>
#include <map>
#include <variant>

namespace QuillfenGames {

/// A JSON object with any member names, which keep their order.
template <class T>
using JsonMap = std::vector<std::pair<std::string, T>>;

/// A record lists its members once, for reading and for writing:
///
///     void Members(JsonFields& fields) {
///         fields("LevelId", LevelId);
///         fields("Highscores", Highscores);
///     }
///
/// A member is a flag, number, enumeration (written as its number), text, TimeSpan, DateTime or record; an optional or
/// shared_ptr of one (null when empty); a vector, JsonMap or map from texts; or a type that has a converter.
///
/// Reading ignores unknown members, leaves absent ones as they are and appends to collections. Null in the place of a
/// text, record or collection counts as absent, and so does a null element of a vector that cannot hold one.
class JsonFields {
public:
    explicit JsonFields(JsonReader reader) : _object(reader) {}
    explicit JsonFields(JsonWriter writer) : _object(writer) {}

    bool IsReading() const { return std::holds_alternative<JsonReader>(_object); }

    template <class T>
    void operator()(std::string_view name, T& value);

    /// A member that is written and never read back.
    template <class T>
    void WriteOnly(std::string_view name, const T& value);

private:
    std::variant<JsonReader, JsonWriter> _object;
};

namespace Json {
namespace Detail {

template <class T, template <class...> class Template>
constexpr bool Is = false;
template <template <class...> class Template, class... Args>
constexpr bool Is<Template<Args...>, Template> = true;

template <class T>
concept Nullable = Is<T, std::optional> || Is<T, std::shared_ptr>;
template <class T>
concept Map = Is<T, std::map> || (Is<T, std::vector> && Is<typename T::value_type, std::pair>);
template <class T>
concept Record = requires(T record, JsonFields fields) { record.Members(fields); };
template <class T>
concept TimeText = std::same_as<T, TimeSpan> || std::same_as<T, DateTime>;

template <class T>
const JsonConverter<T>& ConverterOf(const JsonSettings& settings) {
    return static_cast<const JsonConverter<T>&>(settings.ConverterOf(typeid(T)));
}

template <class T>
T& Slot(std::map<std::string, T>& map, const std::string& name) {
    return map[name];
}

template <class T>
T& Slot(JsonMap<T>& map, const std::string& name) {
    const auto found = std::ranges::find(map, name, &std::pair<std::string, T>::first);
    return (found == map.end() ? map.emplace_back(name, T()) : *found).second;
}

} // namespace Detail

template <class T>
void Write(JsonWriter writer, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        writer.Integer(static_cast<int64_t>(value));
    } else if constexpr (std::same_as<T, float>) {
        writer.Float(value);
    } else if constexpr (std::same_as<T, std::string>) {
        writer.Text(value);
    } else if constexpr (Detail::TimeText<T>) {
        writer.Text(value.ToString());
    } else if constexpr (Detail::Nullable<T>) {
        if (value)
            Write(writer, *value);
    } else if constexpr (Detail::Map<T>) {
        writer.BeginObject();
        for (const auto& [name, member] : value)
            Write(writer.AddMember(name), member);
    } else if constexpr (Detail::Is<T, std::vector>) {
        writer.BeginArray();
        for (const auto& element : value)
            Write(writer.AddElement(), element);
    } else if constexpr (Detail::Record<T>) {
        writer.BeginObject();
        JsonFields fields(writer);
        const_cast<T&>(value).Members(fields); // Writing fields only look.
    } else {
        static_assert(std::is_class_v<T>, "Fractions are 32-bit floats.");
        Detail::ConverterOf<T>(writer.Settings()).Write(writer, value);
    }
}

template <class T>
void Read(JsonReader reader, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = reader.Bool();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(reader, number);
        value = static_cast<T>(number);
    } else if constexpr (std::integral<T>) {
        constexpr auto max = static_cast<int64_t>(std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX));
        value = static_cast<T>(reader.Integer(std::numeric_limits<T>::min(), max));
    } else if constexpr (std::same_as<T, float>) {
        value = reader.Float();
    } else if constexpr (std::same_as<T, std::string>) {
        if (!reader.IsNull())
            value = reader.Text();
    } else if constexpr (Detail::TimeText<T>) {
        const std::optional<T> time = T::Parse(reader.Text());
        if (!time)
            reader.Fail(std::same_as<T, TimeSpan> ? "a time span" : "a date");
        value = *time;
    } else if constexpr (Detail::Nullable<T>) {
        value.reset();
        if (reader.IsNull())
            return;
        std::remove_cvref_t<decltype(*value)> content{};
        Read(reader, content);
        if constexpr (Detail::Is<T, std::optional>)
            value = std::move(content);
        else
            value = std::make_shared<decltype(content)>(std::move(content));
    } else if constexpr (Detail::Map<T>) {
        if (!reader.IsNull())
            reader.ForEachMember([&](const auto& name, JsonReader member) { Read(member, Detail::Slot(value, name)); });
    } else if constexpr (Detail::Is<T, std::vector>) {
        if (reader.IsNull())
            return;
        reader.ForEachElement([&](JsonReader element) {
            if (!element.IsNull() || Detail::Nullable<typename T::value_type>)
                Read(element, value.emplace_back());
        });
    } else if constexpr (Detail::Record<T>) {
        if (reader.IsNull())
            return;
        reader.ExpectObject();
        JsonFields fields(reader);
        value.Members(fields);
    } else {
        static_assert(std::is_class_v<T>, "Fractions are 32-bit floats.");
        value = Detail::ConverterOf<T>(reader.Settings()).Read(reader);
    }
}

template <class T>
std::string ToText(const T& value, const JsonSettings& settings = {}) {
    return JsonWriter::Print(settings, [&](JsonWriter root) { Write(root, value); });
}

/// None for null and for a blank text. Throws a JsonError when the text does not parse or does not fit.
template <class T>
std::optional<T> FromText(std::string_view text, const JsonSettings& settings = {}) {
    std::optional<T> value;
    JsonReader::Parse(text, settings, [&](JsonReader root) { Read(root, value); });
    return value;
}

} // namespace Json

template <class T>
void JsonFields::operator()(std::string_view name, T& value) {
    if (!IsReading())
        return WriteOnly(name, value);
    try {
        if (const auto member = std::get<JsonReader>(_object).Member(name))
            Json::Read(*member, value);
    } catch (const JsonError& error) {
        throw JsonError(std::string(name) + ": " + error.what());
    }
}

template <class T>
void JsonFields::WriteOnly(std::string_view name, const T& value) {
    if (!IsReading())
        Json::Write(std::get<JsonWriter>(_object).AddMember(name), value);
}

} // namespace QuillfenGames
