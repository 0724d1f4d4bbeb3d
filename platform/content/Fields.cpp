/*
 * Turns nodes into the values of fields: flags, numbers, text, vectors, colours and enumerators.
 * Fields hands out a map's members through Take and marks each one taken in a bit set;
 * RejectUnknown then faults the members left unmarked, so it has to run after Describe. Errors are
 * raised through the node concerned, whose Fail adds the place.
 */
#include "platform/content/Fields.h"

#include "platform/content/Content.h"

#include <fmt/format.h>

#include <charconv>

namespace QuillfenGames {
namespace {

template <class Vector>
Vector ReadVector(const Node& node) {
    if (node.IsScalar())
        return Vector(static_cast<float>(node.Number()));
    // A null node counts as an empty list, so it fails here as well.
    if (node.Items().size() != Vector::length())
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = static_cast<float>(node.Items()[i].Number());
    return vector;
}

Color ReadHexColor(const Node& node) {
    const std::string& text = node.Text();
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hexadecimal digit, so comparing its end
    // refuses text such as #12345G.
    if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        node.Fail(fmt::format("'{}' is no colour", text));
    // Six digits mean an opaque colour: #FF8000 is read as 0xFF8000 and becomes 0xFF8000FF, which
    // gives 1, 0.502, 0 and 1 for red, green, blue and alpha.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

const Node* Fields::Take(std::string_view name) {
    const auto members = _node.Members();
    // The bit set holds 64 members, in the order of the file. One beyond that is not found here,
    // and RejectUnknown refuses it.
    for (size_t i = 0; i < members.size() && i < 64; ++i) {
        if (members[i].Key.Text() == name) {
            _taken |= uint64_t{1} << i;
            // A member given as null is already marked as taken, so RejectUnknown accepts it
            // although the caller sees no value.
            return members[i].Value.IsNull() ? nullptr : &members[i].Value;
        }
    }
    return nullptr;
}

void Fields::RejectUnknown() const {
    const auto members = _node.Members();
    for (size_t i = 0; i < members.size(); ++i) {
        if (i >= 64 || !(_taken >> i & 1))
            members[i].Key.Fail(fmt::format("unknown field '{}'", members[i].Key.Text()));
    }
}

void ReadField(const Node& node, bool& value, FieldScope) {
    value = node.Flag();
}

void ReadField(const Node& node, int& value, FieldScope) {
    value = node.Integer();
}

void ReadField(const Node& node, float& value, FieldScope) {
    value = static_cast<float>(node.Number());
}

void ReadField(const Node& node, double& value, FieldScope) {
    value = node.Number();
}

void ReadField(const Node& node, std::string& value, FieldScope) {
    value = node.Text();
}

void ReadField(const Node& node, Vec2& value, FieldScope) {
    value = ReadVector<Vec2>(node);
}

void ReadField(const Node& node, Vec3& value, FieldScope) {
    value = ReadVector<Vec3>(node);
}

void ReadField(const Node& node, Vec4& value, FieldScope) {
    value = ReadVector<Vec4>(node);
}

void ReadField(const Node& node, Color& value, FieldScope scope) {
    if (node.IsList() && node.Items().size() == 2) {
        // The first item may take any form of colour. The second then replaces its alpha and is
        // not multiplied with it: ["#FF800080", 0.25] ends with 0.25.
        ReadField(node.Items()[0], value, scope);
        ReadField(node.Items()[1], value.a, scope);
    } else if (node.Text().starts_with('#')) {
        value = ReadHexColor(node);
    } else if (const Node* named = Content::Yaml("", "palette").Find(node.Text())) {
        // A palette entry is read as hexadecimal only, so it cannot name another entry.
        value = ReadHexColor(*named);
    } else {
        node.Fail(fmt::format("unknown colour '{}'", node.Text()));
    }
}

int ReadEnumerator(const Node& node, std::span<const std::string_view> names) {
    const std::string& text = node.Text();
    // Only digits and minus signs: the text is meant as a number and is not looked up among the
    // names. Something like 1-2 passes this test and is then refused by Integer.
    if (text.find_first_not_of("-0123456789") == std::string::npos)
        return node.Integer();
    // The position in the list is the value, so the third name gives 2.
    if (const auto found = std::ranges::find(names, text); found != names.end())
        return static_cast<int>(found - names.begin());

    std::vector<std::string_view> known(names.begin(), names.end());
    std::erase(known, "");
    node.Fail(fmt::format("'{}' is not one of {}", text, fmt::join(known, ", ")));
}

} // namespace QuillfenGames
