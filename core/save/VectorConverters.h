#pragma once

#include "platform/base/Math.h"
#include "platform/storage/JsonValue.h"

#include <glm/gtc/quaternion.hpp>

namespace QuillfenGames::VeltrimPlok {

/// Writes "Vector2.zero", "Vector2.one" and their like, and any other vector as an object.
template <int Size>
class VectorConverter final : public JsonConverter<glm::vec<Size, float>> {
public:
    using Vector = glm::vec<Size, float>;

    void Write(JsonWriter writer, const Vector& value) const override;
    Vector Read(JsonReader reader) const override;
};

using Vector2Converter = VectorConverter<2>;
using Vector3Converter = VectorConverter<3>;
using Vector4Converter = VectorConverter<4>;

/// Writes "Quaternion.identity", and any other rotation as an object.
class QuaternionConverter final : public JsonConverter<glm::quat> {
public:
    void Write(JsonWriter writer, const glm::quat& value) const override;
    glm::quat Read(JsonReader reader) const override;
};

} // namespace QuillfenGames::VeltrimPlok
