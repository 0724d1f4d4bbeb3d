/*
 * Stores vectors and rotations as JSON, using a short name for common values and an object with
 * one member per axis for the rest. Reading accepts both forms.
 */
#include "core/save/VectorConverters.h"

#include <fmt/core.h>

#include <array>

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr std::array Axes{"x", "y", "z", "w"};
constexpr std::string_view IdentityName = "Quaternion.identity";
// Compared with a squared length, so it stands for a distance of about 0.00001. A vector this
// close to zero or one is read back as exactly that.
constexpr float SameVectorSquaredDistance = 9.99999944e-11f;
constexpr float SameRotationDot = 0.99999899f;

template <int Size>
std::array<std::pair<std::string, glm::vec<Size, float>>, 2> NamedVectors() {
    return {{{fmt::format("Vector{}.zero", Size), glm::vec<Size, float>(0)},
             {fmt::format("Vector{}.one", Size), glm::vec<Size, float>(1)}}};
}

template <int Size>
void WriteAxes(JsonWriter writer, const glm::vec<Size, float>& value) {
    writer.BeginObject();
    for (int axis = 0; axis < Size; ++axis)
        writer.AddMember(Axes[axis]).Float(value[axis]);
}

template <int Size>
glm::vec<Size, float> ReadAxes(JsonReader reader) {
    glm::vec<Size, float> value(0);
    for (int axis = 0; axis < Size; ++axis) {
        // An absent axis stays 0, for w too.
        if (const auto member = reader.Member(Axes[axis]))
            value[axis] = member->Float();
    }
    return value;
}

} // namespace

template <int Size>
void VectorConverter<Size>::Write(JsonWriter writer, const Vector& value) const {
    for (const auto& [name, named] : NamedVectors<Size>()) {
        if (glm::dot(value - named, value - named) < SameVectorSquaredDistance)
            return writer.Text(name);
    }
    WriteAxes(writer, value);
}

template <int Size>
auto VectorConverter<Size>::Read(JsonReader reader) const -> Vector {
    for (const auto& [name, named] : NamedVectors<Size>()) {
        if (reader.IsText() && reader.Text() == name)
            return named;
    }
    return ReadAxes<Size>(reader);
}

// The member bodies are in this file, so another size needs its own line here to link.
template class VectorConverter<2>;
template class VectorConverter<3>;
template class VectorConverter<4>;

void QuaternionConverter::Write(JsonWriter writer, const glm::quat& value) const {
    // For a unit quaternion, w is the cosine of half the angle, so turns below roughly 0.16
    // degrees are stored as identity. The same rotation with w near -1 is written as an object.
    if (value.w > SameRotationDot)
        writer.Text(IdentityName);
    else
        WriteAxes(writer, Vec4(value.x, value.y, value.z, value.w));
}

glm::quat QuaternionConverter::Read(JsonReader reader) const {
    const Vec4 axes = reader.IsText() && reader.Text() == IdentityName ? Vec4(0, 0, 0, 1) : ReadAxes<4>(reader);
    // The quaternion's constructor takes w first, while the vector holds it last.
    return {axes.w, Vec3(axes)};
}

} // namespace QuillfenGames::VeltrimPlok
