#pragma once

#include "platform/graphics/DrawList.h"

namespace QuillfenGames {

/// Paints draw lists with OpenGL ES 3.0. The context must be current whenever it is used; what the painter made in
/// the context goes with the context. Once it has uploaded a texture, it alone keeps the texture's pixels, and gives
/// them back when it goes.
class GlPainter {
public:
    static constexpr int Samples = 4;

    GlPainter();
    ~GlPainter();
    GlPainter(const GlPainter&) = delete;
    GlPainter& operator=(const GlPainter&) = delete;

    /// Into the bound framebuffer, which needs a stencil buffer.
    void Paint(const DrawList& list);
    Bitmap Capture(const DrawList& list);

private:
    struct Upload {
        Ref<Texture> Source;
        unsigned Name = 0;
    };

    void Bind(Texture& texture);
    void ClearTexture(int width, int height, unsigned format);
    void GiveBackTextures();
    void ReleaseDeadTextures();
    void Apply(Stencil stencil) const;

    int _screenSizeUniform = 0;
    int _cutoffUniform = 0;
    std::vector<Upload> _uploads;
    std::vector<Pixel> _clearBand;
    bool _hasLetGo = false;
};

} // namespace QuillfenGames
