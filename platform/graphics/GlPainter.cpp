/*
 * Turns a draw list into OpenGL ES calls and keeps a GL copy of the textures that the lists use.
 * The constructor sets up one shader program, a vertex and an index buffer and the blending, and
 * Paint relies on these staying bound. Paint uploads the frame's geometry whole, then for each
 * batch binds the texture, sets the stencil state and draws. Bind uploads a texture when it first
 * meets it, and later sends just what has changed. Capture runs Paint into a framebuffer off the
 * screen and reads the picture back. The destructor reads living textures back out of GL before it
 * deletes their copies.
 */
#include "platform/graphics/GlPainter.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <array>
#include <cstddef>

namespace QuillfenGames {
namespace {

// Maps pixels to GL's range of -1 to 1, with y growing upwards: on a screen 800 wide, x = 200
// becomes 200 / 800 * 2 - 1 = -0.5.
constexpr const char* VertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = vertexUv;
    color = vertexColor;
})";

/// The bias prefers the sharper of two mipmaps, which suits flat art.
constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform float cutoff;
in vec2 uv;
in vec4 color;
out vec4 painted;
void main() {
    painted = color;
    if (uv.x > -5000.0)
        painted *= texture(picture, uv, -0.5);
    if (painted.a < cutoff)
        discard;
})";

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, std::pair{GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // The program still holds the shader, so this only marks it to go when the program goes.
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    // A shader that did not compile also makes the link fail, so this one check covers both steps.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("The graphics driver rejected the game's shaders: ") + reason.data());
    }
    return program;
}

// GL ties the attribute to the vertex buffer bound at this moment, so that buffer must be bound
// first. Types other than float are normalised: a colour byte of 255 reaches the shader as 1.0.
void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer.
    const void* start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex), start);
}

/// Off the screen; bound when made.
class Framebuffer {
public:
    Framebuffer(glm::ivec2 size, int samples) {
        glGenFramebuffers(1, &_name);
        glBindFramebuffer(GL_FRAMEBUFFER, _name);
        glGenRenderbuffers(_buffers.size(), _buffers.data());
        Attach(_buffers[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
        Attach(_buffers[1], GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
        _isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // When a bound framebuffer is deleted, GL binds framebuffer 0 in its place, so that is what
    // Capture leaves bound.
    ~Framebuffer() {
        glDeleteFramebuffers(1, &_name);
        glDeleteRenderbuffers(_buffers.size(), _buffers.data());
    }

    bool IsComplete() const { return _isComplete; }
    void BindAs(GLenum target) const { glBindFramebuffer(target, _name); }

private:
    static void Attach(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // With 0 samples this makes ordinary storage of one sample, which glReadPixels can read.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    GLuint _name = 0;
    std::array<GLuint, 2> _buffers{};
    bool _isComplete = false;
};

} // namespace

GlPainter::GlPainter() {
    // The sampler `picture` is never set, so it keeps its initial value of 0: the texture unit on
    // which Bind works.
    const GLuint program = LinkProgram();
    glUseProgram(program);
    _screenSizeUniform = glGetUniformLocation(program, "screenSize");
    _cutoffUniform = glGetUniformLocation(program, "cutoff");

    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, Uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, PremultipliedColor));

    // Rows of coverage are as many bytes as pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added as it is, over what its alpha leaves of the
    // background. Half-transparent red, (0.5, 0, 0, 0.5), over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlPainter::~GlPainter() {
    GiveBackTextures();
}

void GlPainter::Paint(const DrawList& list) {
    ReleaseDeadTextures();

    const Color background = list.Background();
    glViewport(0, 0, list.Size().x, list.Size().y);
    glUniform2f(_screenSizeUniform, list.Size().x, list.Size().y);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Both buffers get new storage each frame, so the driver need not wait for draws that still
    // read the old one.
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);

    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.Batches()) {
        // Without a texture, the last one simply stays bound: the vertices carry NoUv, whose x of
        // -10000 is below the shader's limit of -5000, so it is not sampled. That is why
        // untextured shapes can share a textured batch.
        if (batch.Texture)
            Bind(*batch.Texture);
        Apply(batch.Stencil);
        glScissor(batch.Clip.x, batch.Clip.y, batch.Clip.width, batch.Clip.height);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): an offset into the bound index buffer, as GL takes it.
        const void* first = reinterpret_cast<const void*>(batch.FirstIndex * sizeof(uint32_t));
        // GL wants the start in bytes: a batch whose FirstIndex is 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT, first);
    }
    // glClear obeys the scissor box and the colour mask, so both are opened again here. Otherwise
    // the next frame would clear only the last clip, or no colour at all after a batch that wrote
    // a mask.
    glDisable(GL_SCISSOR_TEST);
    Apply(Stencil::Ignore);

    // Large blocks that the heap has freed are not given back by themselves: without this, the pixels let go of would
    // still count against the game.
    if (std::exchange(_hasLetGo, false))
        malloc_trim(0);
}

Bitmap GlPainter::Capture(const DrawList& list) {
    const glm::ivec2 size = list.Size();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The order matters: each Framebuffer binds itself when made, so `painted`, made second, is
    // the one that Paint draws into.
    const Framebuffer resolved(size, 0);
    const Framebuffer painted(size, std::min(Samples, maxSamples));
    if (!resolved.IsComplete() || !painted.IsComplete())
        throw std::runtime_error("The graphics driver cannot paint a picture of this size.");
    Paint(list);

    Bitmap bitmap(size.x, size.y);
    resolved.BindAs(GL_DRAW_FRAMEBUFFER);
    // glReadPixels cannot read a multisampled buffer, so the blit first merges the samples into
    // `resolved`. It is subject to the scissor test, which Paint has turned off again.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    resolved.BindAs(GL_READ_FRAMEBUFFER);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    // GL hands over the bottom row first, so the rows are swapped end for end. Of 5 rows, 0 and 4
    // change places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y + 1), &bitmap.At(0, size.y - 1 - y));
    return bitmap;
}

// Leaves the texture bound and its GL copy up to date. A known texture without changes returns
// early, which also spares making its mipmaps again.
void GlPainter::Bind(Texture& texture) {
    const bool isColor = !texture.IsCoverage();
    const GLenum format = isColor ? GL_RGBA : GL_RED;
    const auto upload = std::ranges::find_if(_uploads, [&](const Upload& known) { return known.Source == &texture; });
    if (upload != _uploads.end()) {
        glBindTexture(GL_TEXTURE_2D, upload->Name);
        if (!texture.WasCleared() && texture.Patches().empty())
            return;
        // Clearing comes before the patches, since it would wipe them out afterwards.
        if (texture.WasCleared())
            ClearTexture(texture.Width(), texture.Height(), format);
        for (const Texture::Patch& patch : texture.Patches())
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.X, patch.Y, patch.Width, patch.Height, format, GL_UNSIGNED_BYTE,
                            texture.PatchData(patch));
        texture.MarkUploaded();
    } else {
        if (!texture.HoldsPixels())
            throw std::logic_error("The texture has gone to another painter, which keeps its pixels.");
        GLuint name = 0;
        glGenTextures(1, &name);
        _uploads.push_back({&texture, name});
        // How often the longer side can be halved before it reaches 1. For 300 by 200 this is 8,
        // so the texture gets at most 9 levels; GL refuses to make more.
        const int halvings = std::ilogb(std::max(texture.Width(), texture.Height()));
        glBindTexture(GL_TEXTURE_2D, name);
        glTexStorage2D(GL_TEXTURE_2D, 1 + std::min(texture.Mipmaps(), halvings), isColor ? GL_RGBA8 : GL_R8,
                       texture.Width(), texture.Height());
        // This works for a texture of a single level too, because glTexStorage2D fixes the number
        // of levels and GL samples no further than that.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (!isColor) {
            // Coverage is premultiplied white: the one channel stands for all four.
            for (const GLenum channel :
                 {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), format, GL_UNSIGNED_BYTE,
                        texture.Data());
        // GL has its own copy now.
        texture.LetGoOfPixels();
        _hasLetGo = true;
    }
    // The smaller levels are derived from the full size, so they are made again after either kind
    // of upload.
    if (texture.Mipmaps() > 0)
        glGenerateMipmap(GL_TEXTURE_2D);
}

/// A band of rows at a time, so that clearing a large texture needs little memory.
void GlPainter::ClearTexture(int width, int height, unsigned format) {
    constexpr int BandPixels = 64 * 1024;
    // A width of 1024 gives bands of 64 rows, and a width above 65536 still gives one row. The
    // inner limits of 1 keep the division and the clamp valid for an empty texture.
    const int rows = std::clamp(BandPixels / std::max(width, 1), 1, std::max(height, 1));
    // Counted in whole pixels of four bytes, which is more than enough for coverage, where GL
    // reads one byte for each.
    _clearBand.resize(static_cast<size_t>(rows) * width);
    for (int top = 0; top < height; top += rows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, std::min(rows, height - top), format, GL_UNSIGNED_BYTE,
                        _clearBand.data());
}

/// The textures outlive this painter's context, so each gets its pixels back from GL, for the next painter.
void GlPainter::GiveBackTextures() {
    // OpenGL ES cannot read a texture directly, so each is attached to a framebuffer and read from
    // there.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    for (const Upload& upload : _uploads) {
        if (!upload.Source)
            continue;
        Texture& texture = *upload.Source;
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, upload.Name, 0);
        std::vector<Pixel> pixels(static_cast<size_t>(texture.Width()) * texture.Height());
        // The swizzle set in Bind affects sampling only. Coverage therefore arrives here in the
        // red channel, with green and blue 0 and alpha full, and TakeBackPixels receives it in
        // that form.
        glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        texture.TakeBackPixels(pixels);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    // This includes the names whose texture is gone, which the loop above passed over.
    for (const Upload& upload : _uploads)
        glDeleteTextures(1, &upload.Name);
    _uploads.clear();
}

void GlPainter::ReleaseDeadTextures() {
    // The test is made once for each entry, so a name is deleted just once, in the same step that
    // drops its entry.
    std::erase_if(_uploads, [](const Upload& upload) {
        if (!upload.Source)
            glDeleteTextures(1, &upload.Name);
        return !upload.Source;
    });
}

/// The stencil buffer holds 1 inside the masks and 0 elsewhere.
void GlPainter::Apply(Stencil stencil) const {
    const bool writes = stencil == Stencil::WriteMask || stencil == Stencil::EraseMasks;
    const bool inside = stencil == Stencil::WriteMask || stencil == Stencil::InsideMasks;
    (stencil == Stencil::Ignore ? glDisable : glEnable)(GL_STENCIL_TEST);
    // The reference value serves two ends. When writing, the test always passes and the value is
    // stored: 1 for WriteMask, 0 for EraseMasks. Otherwise it is compared: InsideMasks paints
    // where the buffer holds 1, OutsideMasks where it holds 0.
    glStencilFunc(writes ? GL_ALWAYS : GL_EQUAL, inside ? 1 : 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
    glColorMask(!writes, !writes, !writes, !writes);
    // Masks leave out pixels with an alpha below a half, so a mask takes the shape of its picture
    // and not of the rectangle around it. With 0 nothing is discarded, as no alpha is below it.
    glUniform1f(_cutoffUniform, writes ? 0.5f : 0.0f);
}

} // namespace QuillfenGames
