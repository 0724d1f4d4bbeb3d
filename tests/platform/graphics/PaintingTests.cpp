/*
 * Fills a DrawList with rectangles, sprites and textures, paints it through an offscreen GL
 * context and compares the pixels that come back; the later tests check batching, atlas packing,
 * texture memory and PNG reading without painting. Textures hand their pixels over at the first
 * paint and afterwards hold just what is written later, which several tests follow step by step.
 * Bitmap rows count from the top, while positions on the list and in PixelAt count from the
 * bottom.
 */
#include "platform/graphics/Atlas.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>

namespace QuillfenGames::Testing {
namespace {

using namespace Pixels;

class PaintingOnScreen : public testing::Test {
protected:
    PaintingOnScreen() { Begin(); }
    // Starts an empty list for a black screen of 100 x 100 pixels. A test that paints several
    // separate pictures calls it again, or the earlier shapes would be painted too.
    void Begin() { list.Begin({100, 100}, {0, 0, 0}); }

    // Members are destroyed in reverse order, so the atlas and the list go before the GL context
    // does.
    OffscreenGl gl;
    DrawList list;
    Atlas atlas;
};

TEST_F(PaintingOnScreen, SlicedPictureStandsUprightAndKeepsItsBorders) {
    Bitmap frame(30, 30, Blue);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            frame.At(x, y) = y < 10 ? Red : x < 5 ? Green : Blue;
    Sprite::Picture picture = atlas.Add(frame);
    // The borders match the red rows at the top and the green columns at the left.
    picture.Borders = {.Left = 5, .Top = 10};

    Sprite(picture).DrawSliced(list, {}, {0, 0, 100, 100}, {}, 100);

    const Bitmap screen = gl.Paint(list);
    // The borders stay 10 and 5 pixels wide. Stretched evenly from 30 to 100 pixels, red would
    // reach down to about y = 67 and green across to about x = 17, so the probes at (50, 85) and
    // (9, 50) would have the wrong colours.
    EXPECT_EQ(PixelAt(screen, {50, 91}), Red);
    EXPECT_EQ(PixelAt(screen, {50, 85}), Blue);
    EXPECT_EQ(PixelAt(screen, {3, 50}), Green);
    EXPECT_EQ(PixelAt(screen, {9, 50}), Blue);
}

TEST_F(PaintingOnScreen, ShrunkPictureTakesNothingFromItsNeighboursInTheAtlas) {
    atlas.Add(Bitmap(200, 200, Red));
    const Sprite middle(atlas.Add(Bitmap(199, 199, Green)));
    atlas.Add(Bitmap(200, 200, Red));

    // Shrinks 199 pixels to 6, about 33 to 1, where coarse filtering could reach across the
    // picture's edge. All 6 * 6 = 36 pixels must be pure green, without a trace of the red
    // neighbours.
    middle.Draw(list, {}, {10, 10, 6, 6}, {});

    const Bitmap screen = gl.Paint(list);
    EXPECT_EQ(std::ranges::count(screen.Pixels, Green), 36);
}

TEST_F(PaintingOnScreen, TransparentPixelsLendNoColourToTheirNeighbours) {
    Bitmap bitmap(2, 1, Green);
    // Red without opacity: its colour must not show when it is blended with the green pixel.
    bitmap.At(1, 0) = {255, 0, 0, 0};
    Texture texture(bitmap);

    list.AddRect({}, {0, 0, 100, 100}, {}, texture, {0, 0, 1, 1});

    // The pixel's centre is at 50.5 of 100, which is 1.01 on the two-texel picture and so 0.51 of
    // the way from the green centre to the clear one. Green keeps 0.49 * 255 = 125. Blending
    // before multiplying by opacity would bring in red.
    const Pixel between = PixelAt(gl.Paint(list), {50, 50});
    EXPECT_EQ(between.r, 0);
    EXPECT_NEAR(between.g, 125, 4);
}

TEST_F(PaintingOnScreen, TextureWrittenAfterItWasPaintedShowsTheChange) {
    Texture texture(Bitmap(10, 10, Red), 0);
    list.AddRect({}, {0, 0, 100, 100}, {}, texture, {0, 0, 1, 1});
    gl.Paint(list);

    // Covers rows 7 to 9 of ten. A texel is 10 screen pixels high, so blue fills the lowest 30 of
    // them.
    texture.Write(0, 7, Bitmap(10, 3, Blue));
    const std::vector<uint8_t> glyph(9, 255);
    // Coverage written to a colour texture becomes white of that opacity, here in the upper left
    // 30 x 30 screen pixels.
    texture.WriteCoverage(0, 0, 3, 3, glyph.data(), 3);

    // The list is painted again as it stands: it refers to the texture, so the change shows
    // without another AddRect.
    const Bitmap screen = gl.Paint(list);
    EXPECT_EQ(PixelAt(screen, {50, 10}), Blue);
    EXPECT_EQ(PixelAt(screen, {50, 50}), Red);
    EXPECT_EQ(PixelAt(screen, {10, 90}), White);
    // Column 8 plus a width of 3 ends at 11, past the 10 columns.
    EXPECT_THROW(texture.Write(8, 8, Bitmap(3, 3)), std::out_of_range);
}

TEST_F(PaintingOnScreen, PaintedTextureKeepsOnlyWhatIsWrittenLaterAndShowsAClearing) {
    Texture texture(Bitmap(10, 10, Red), 0);
    list.AddRect({}, {0, 0, 100, 100}, {}, texture, {0, 0, 1, 1});
    EXPECT_TRUE(texture.HoldsPixels());
    // The first paint uploads the texture, after which its copy in memory is let go.
    gl.Paint(list);
    EXPECT_FALSE(texture.HoldsPixels());
    EXPECT_TRUE(texture.PremultipliedPixels().empty());

    // With no full copy left, the write is kept as a patch of 4 * 2 = 8 pixels until the next
    // paint uploads it. It lands on x 20 to 60 and y 50 to 70 of the screen, around the probe at
    // (40, 60).
    texture.Write(2, 3, Bitmap(4, 2, Green));
    ASSERT_EQ(texture.Patches().size(), 1);
    EXPECT_EQ(texture.Patches()[0].Width * texture.Patches()[0].Height, 8);
    EXPECT_EQ(PixelAt(gl.Paint(list), {40, 60}), Green);
    EXPECT_TRUE(texture.Patches().empty());

    // The clearing has to take effect before the write that follows it. It wipes both the green
    // patch and the red of the first upload, and leaves blue alone in the upper left corner.
    texture.Clear();
    texture.Write(0, 0, Bitmap(2, 2, Blue));
    const Bitmap screen = gl.Paint(list);
    EXPECT_EQ(PixelAt(screen, {40, 60}), Black);
    EXPECT_EQ(PixelAt(screen, {70, 30}), Black);
    EXPECT_EQ(PixelAt(screen, {10, 90}), Blue);
}

TEST_F(PaintingOnScreen, CoverageIsWhiteOfItsOpacityBeforeAndAfterTheUpload) {
    Texture texture(10, 10, 0, Texture::Format::Coverage);
    // A coverage texture has no room for colour and refuses it as a misuse, not as a wrong range.
    EXPECT_THROW(texture.Write(0, 0, Bitmap(1, 1, Red)), std::logic_error);
    // Each holds 5 x 10 pixels, half of the texture.
    const std::vector<uint8_t> opaque(50, 255), half(50, 128);
    texture.WriteCoverage(0, 0, 5, 10, opaque.data(), 5);
    list.AddRect({}, {0, 0, 100, 100}, {}, texture, {0, 0, 1, 1});
    Bitmap screen = gl.Paint(list);
    EXPECT_EQ(PixelAt(screen, {20, 50}), White);
    EXPECT_EQ(PixelAt(screen, {80, 50}), Black);

    // Written after the upload, so this half takes the way of a later change. An opacity of 128 of
    // 255 over black gives a grey of 128.
    texture.WriteCoverage(5, 0, 5, 10, half.data(), 5);
    screen = gl.Paint(list);
    EXPECT_EQ(PixelAt(screen, {20, 50}), White);
    EXPECT_EQ(PixelAt(screen, {80, 50}), (Pixel{128, 128, 128, 255}));
}

// Makes its own painters instead of using the fixture, because one has to be destroyed while the
// textures live on.
TEST(PaintersOnScreen, APainterThatGoesGivesItsTexturesBackToTheNext) {
    Texture texture(Bitmap(10, 10, Red), 0), glyphs(10, 10, 0, Texture::Format::Coverage);
    const std::vector<uint8_t> opaque(50, 255);
    DrawList list;
    // Puts the colour texture on the lower half of a 100 x 200 screen and the coverage texture on
    // the upper half.
    const auto paint = [&](OffscreenGl& gl) {
        list.Begin({100, 200}, {0, 0, 0});
        list.AddRect({}, {0, 0, 100, 100}, {}, texture, {0, 0, 1, 1});
        list.AddRect({}, {0, 100, 100, 100}, {}, glyphs, {0, 0, 1, 1});
        return gl.Paint(list);
    };
    {
        OffscreenGl first;
        paint(first);
        // These writes follow the upload and are never painted by the first painter. What it gives
        // back when the block ends must have them applied.
        texture.Write(0, 0, Bitmap(5, 10, Blue));
        glyphs.WriteCoverage(0, 0, 5, 10, opaque.data(), 5);
    }
    ASSERT_TRUE(texture.HoldsPixels());
    ASSERT_TRUE(glyphs.HoldsPixels());
    // Index 0 lies in the half that was overwritten, index 9 at the end of the same row in the
    // half that was not.
    EXPECT_EQ(texture.PremultipliedPixels()[0], Blue);
    EXPECT_EQ(texture.PremultipliedPixels()[9], Red);
    EXPECT_EQ(glyphs.Coverage()[0], 255);
    EXPECT_EQ(glyphs.Coverage()[9], 0);

    OffscreenGl second;
    const Bitmap screen = paint(second);
    EXPECT_EQ(PixelAt(screen, {25, 50}), Blue);
    EXPECT_EQ(PixelAt(screen, {75, 50}), Red);
    EXPECT_EQ(PixelAt(screen, {25, 150}), White);
    EXPECT_EQ(PixelAt(screen, {75, 150}), Black);
}

TEST_F(PaintingOnScreen, NestedClipsLeaveOnlyWhatTheyShare) {
    list.PushClip({}, {0, 0, 50, 50});
    // Shares x from 40 to 50 and y from 30 to 50 with the outer clip, so 10 * 20 = 200 pixels of
    // the red rectangle remain.
    list.PushClip({}, {40, 30, 60, 70});
    list.AddRect({}, {0, 0, 100, 100}, {1, 0, 0});
    list.PopClip();
    list.PopClip();
    // Lies outside the outer clip, so its full 100 pixels show that both clips are gone.
    list.AddRect({}, {90, 90, 10, 10}, {0, 0, 1});

    const Bitmap screen = gl.Paint(list);
    EXPECT_EQ(std::ranges::count(screen.Pixels, Red), 200);
    EXPECT_EQ(PixelAt(screen, {45, 35}), Red);
    EXPECT_EQ(std::ranges::count(screen.Pixels, Blue), 100);
}

TEST_F(PaintingOnScreen, ShapesCoverTheirTrueArea) {
    // Expected areas in pixels. The disc has a radius of 40: π * 1600 = 5027. The ring loses a
    // quarter of that, its hole being half as wide. The huge disc peaks at y = 50 with a radius of
    // 5000 and sinks by 0.25 at the sides, so it covers 5000 less about 8. The concave outline
    // fills 3 of its 4 square units: 6400 * 3 / 4 = 4800.
    const struct {
        const char* Name;
        Sprite Shape;
        Rect Area;
        float Pixels;
    } cases[] = {
        {"disc", Sprite(Arc{}), {10, 10, 80, 80}, 5027},
        {"ring", Sprite(Arc{.InnerRadius = 0.25f}), {10, 10, 80, 80}, 3770},
        {"quarter", Sprite(Arc{.From = 90, .To = 180}), {10, 10, 80, 80}, 1257},
        {"edge of a huge disc", Sprite(Arc{}), {-4950, -9950, 10000, 10000}, 4992},
        {"disc around the screen", Sprite(Arc{}), {-50000, -50000, 100000, 100000}, 10000},
        {"concave", Sprite({{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}, {1, 0}}), {10, 10, 80, 80}, 4800},
    };
    for (const auto& shape : cases) {
        Begin();
        shape.Shape.Draw(list, {}, shape.Area, {});
        float covered = 0;
        // Adds up brightness instead of counting pixels, so a smoothed edge pixel counts by the
        // part that is covered.
        for (const Pixel pixel : gl.Paint(list).Pixels)
            covered += pixel.r / 255.0f;
        EXPECT_NEAR(covered, shape.Pixels, 25) << shape.Name;
    }
}

TEST(DrawList, PicturesOfOneAtlasAndPlainShapesShareABatch) {
    Atlas atlas;
    const Sprite first(atlas.Add(Bitmap(64, 64))), second(atlas.Add(Bitmap(100, 20))), circle{Arc{}};
    const Sprite large(atlas.Add(Bitmap(900, 500)));
    DrawList list;
    list.Begin({100, 100}, {});

    // Circles alternate with pictures, so a plain shape that needed a texture of its own would
    // break the batch at every step.
    for (const Sprite* sprite : {&circle, &first, &circle, &second})
        sprite->Draw(list, {}, {0, 0, 10, 10}, {});
    EXPECT_EQ(list.Batches().size(), 1);

    // Lies on another texture than the small pictures, which forces a new batch.
    large.Draw(list, {}, {0, 0, 10, 10}, {});
    EXPECT_EQ(list.Batches().size(), 2);
}

TEST(Atlas, PicturesNeverOverlapAndSpillOntoNewPages) {
    Atlas atlas;
    std::vector<Sprite::Picture> pictures;
    for (int i = 0; i < 60; ++i) {
        // Gives varied sizes from 20 to 399 that are the same on every run; i = 1, for example,
        // gives 73 x 117.
        const Sprite::Picture added = atlas.Add(Bitmap(20 + i * 53 % 380, 20 + i * 97 % 380));
        // Equal places on different pages are no overlap, so the texture is compared as well as
        // the area.
        for (const Sprite::Picture& other : pictures)
            EXPECT_FALSE(other.Texture == added.Texture && other.Uv.Overlaps(added.Uv));
        pictures.push_back(added);
    }
    EXPECT_NE(pictures.front().Texture, pictures.back().Texture);
}

TEST(Texture, StartsTransparentEvenInMemoryThatHeldPixelsBefore) {
    const auto transparent = [](const Texture& texture) {
        return std::ranges::all_of(texture.PremultipliedPixels(), [](Pixel pixel) { return pixel == Pixel(); });
    };
    for (int round = 0; round < 2; ++round) {
        Texture page(512, 256, 4);
        EXPECT_TRUE(transparent(page)) << round;
        // Leaves red in memory that is freed at the end of the round, which the page of the next
        // round may be given again.
        page.Write(0, 0, Bitmap(512, 256, Red));
    }
    for (const Texture::Format format : {Texture::Format::Color, Texture::Format::Coverage}) {
        Texture texture(4, 4, 0, format);
        // Plays through an upload by hand: the pixels go, a clearing follows, and old red pixels
        // come back. The clearing is the newer of the two and must win.
        texture.LetGoOfPixels();
        texture.Clear();
        texture.TakeBackPixels(std::vector<Pixel>(16, Red));
        // Both conditions also hold for an empty buffer, so the one line does for either format.
        EXPECT_TRUE(transparent(texture) && std::ranges::count(texture.Coverage(), 0) == std::ssize(texture.Coverage()))
            << "a clearing since the upload counts";
    }
}

TEST(Bitmap, SurvivesPngAndRefusesOtherBytes) {
    Bitmap bitmap(3, 2, Red);
    // Colours lower than a low opacity: multiplying by it, 3 * 4 / 255, would round them to 0, so
    // the exact values survive only if they are stored as they are.
    bitmap.At(2, 0) = {1, 2, 3, 4};

    const Bitmap read = Bitmap::FromPng(bitmap.ToPng());

    EXPECT_EQ(read.Width, 3);
    EXPECT_EQ(read.Pixels, bitmap.Pixels);
    // The signature and the header chunk take 8 + 25 = 33 bytes, so the cut falls inside the chunk
    // after them.
    EXPECT_THROW(Bitmap::FromPng(bitmap.ToPng().substr(0, 40)), std::runtime_error);

    // Whole pictures of other formats, which a decoder of many formats would take.
    const std::string twoRows = std::string("\0\0\xff\0\0\xff\0\0", 8) + std::string("\0\0\xff\0\0\xff\0\0", 8);
    // A BMP row of two pixels is 6 bytes, padded to 8; the P6 picture needs 2 * 2 * 3 = 12 bytes
    // after its header.
    for (const std::string& other : {Bmp(2, 2, twoRows), std::string("P6 2 2 255\n") + std::string(12, '\x7f')})
        EXPECT_THROW(Bitmap::FromPng(other), std::runtime_error) << other.substr(0, 2);
}

TEST(Bitmap, UnpacksNoMoreThanItsHeaderCallsFor) {
    // Each row begins with its filter's byte, 0 for none. Red, green and blue, of three bytes each.
    const std::string rgb("\0\xff\0\0\0\xff\0\0\0\xff", 10);
    // White where x + y is odd, in one bit a pixel, packed from the highest bit. The seven passes of interlacing hold
    // (0, 0); nothing; nothing; (2, 0); (0, 2) and (2, 2); (1, 0) and then (1, 2); the middle row.
    const std::string checkerboard("\0\x00\0\x00\0\x00\0\x80\0\x80\0\xa0", 12);
    const std::vector<Pixel> checkers{Black, White, Black, White, Black, White, Black, White, Black};
    // A compressed text chunk: the keyword, its closing zero, a zero for the method, then the
    // packed text. The length of 9 is given because the literal contains zeros.
    const std::string bigText = PngChunk("zTXt", std::string("Comment\0\0", 9) + Deflated("", 1 << 30));
    const struct {
        const char* Name;
        std::string Png;
        /// None if it is refused.
        std::vector<Pixel> Pixels;
    } pictures[] = {
        {"3 x 1 RGB", Png({3, 1, 2}, Deflated(rgb)), {Red, Green, Blue}},
        {"3 x 1 RGB and a byte more", Png({3, 1, 2}, Deflated(rgb + '\0')), {}},
        {"3 x 3 of one bit, interlaced", Png({3, 3, 0, 1, true}, Deflated(checkerboard)), checkers},
        {"3 x 3 of one bit, interlaced, and a byte more", Png({3, 3, 0, 1, true}, Deflated(checkerboard + '\0')), {}},
        {"4095 x 4095 that unpacks to 1 GiB", Png({4095, 4095}, Deflated("", 1 << 30)), {}},
        {"1 x 1 that unpacks to 1 GiB", Png({1, 1}, Deflated("", 1 << 30)), {}},
        {"1 x 1 with a text that unpacks to 1 GiB",
         Png({1, 1}, Deflated(std::string("\0\xff\xff\xff\xff", 5)), bigText),
         {}},
    };
    for (const auto& [name, png, pixels] : pictures) {
        // No pixels in the table means that reading must throw. The 3 x 1 picture calls for 1 + 3
        // * 3 = 10 bytes, and an eleventh is already too many.
        if (pixels.empty()) {
            EXPECT_THROW(Bitmap::FromPng(png), std::runtime_error) << name;
            continue;
        }
        EXPECT_EQ(Bitmap::FromPng(png).Pixels, pixels) << name;
    }
}

} // namespace
} // namespace QuillfenGames::Testing
