#pragma once

#include "platform/content/Asset.h"
#include "platform/graphics/Texture.h"

namespace QuillfenGames {

/// A texture for a video to draw into. It takes memory only from its first use until it is cleared.
class RenderTexture final : public DataAsset {
public:
    static constexpr std::string_view Folder = "textures";

    void Describe(Fields& fields) override { fields("size", _size); }

    Vec2 Size() const { return _size; }

    /// Transparent until something is drawn. A Ref to it ends with the next Clear.
    Texture& Pixels() {
        if (!_texture)
            _texture.emplace(static_cast<int>(_size.x), static_cast<int>(_size.y));
        return *_texture;
    }

    void Clear() { _texture.reset(); }

private:
    Vec2 _size{256};
    std::optional<Texture> _texture;
};

} // namespace QuillfenGames
