#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

namespace QuillfenGames {

class JsonReader;
class JsonWriter;

/// Members keep their order, and fractions are 32-bit floats, so that 12.345f is written as 12.345.
using JsonValue = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, int64_t, uint64_t, float>;

class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;

    /// The message without the piece of the text that it shows, for texts that hold secrets.
    std::string WithoutQuotation() const;
};

/// Gives a JSON form to a type that has none of its own. Derive from JsonConverter<T>.
class AnyJsonConverter {
public:
    virtual ~AnyJsonConverter() = default;
    virtual const std::type_info& Type() const = 0;
};

template <class T>
class JsonConverter : public AnyJsonConverter {
public:
    const std::type_info& Type() const final { return typeid(T); }
    virtual void Write(JsonWriter writer, const T& value) const = 0;
    virtual T Read(JsonReader reader) const = 0;
};

struct JsonSettings {
    /// Two spaces to a level, rather than everything on one line.
    bool Indented = false;
    std::vector<std::shared_ptr<const AnyJsonConverter>> Converters;

    /// The first converter of the type; throws when there is none.
    const AnyJsonConverter& ConverterOf(const std::type_info& type) const;
};

/// Looks at one value of a parsed text. Asking for what the value is not throws a JsonError.
class JsonReader {
public:
    JsonReader(const JsonValue& value, const JsonSettings& settings) : _value(&value), _settings(&settings) {}

    /// Parses the text and hands over its root; a blank text is null. Texts of absurd depth or width are refused.
    static void Parse(std::string_view text, const JsonSettings& settings, const std::function<void(JsonReader)>& read);

    const JsonSettings& Settings() const { return *_settings; }
    bool IsNull() const;
    bool IsText() const;

    bool Bool() const;
    const std::string& Text() const;
    /// Both numbers may also be given as a text.
    float Float() const;
    int64_t Integer(int64_t min, int64_t max) const;

    void ExpectObject() const;
    std::optional<JsonReader> Member(std::string_view name) const;
    void ForEachMember(const std::function<void(const std::string&, JsonReader)>& read) const;
    void ForEachElement(const std::function<void(JsonReader)>& read) const;

    [[noreturn]] void Fail(std::string_view expected) const;

private:
    const JsonValue* _value;
    const JsonSettings* _settings;
};

/// Fills in one value, which is null until then.
class JsonWriter {
public:
    JsonWriter(JsonValue& value, const JsonSettings& settings) : _value(&value), _settings(&settings) {}

    /// The text of what `write` fills in. Bytes that are not UTF-8 become U+FFFD.
    static std::string Print(const JsonSettings& settings, const std::function<void(JsonWriter)>& write);

    const JsonSettings& Settings() const { return *_settings; }

    void Bool(bool value);
    void Text(std::string_view value);
    /// Throws for infinity and not-a-number, which could not be read back.
    void Float(float value);
    void Integer(int64_t value);

    void BeginObject();
    void BeginArray();
    /// The writer that these return is good until the next member or element is added.
    JsonWriter AddMember(std::string_view name);
    JsonWriter AddElement();

private:
    JsonValue* _value;
    const JsonSettings* _settings;
};

} // namespace QuillfenGames
