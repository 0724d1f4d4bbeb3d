/*
 * Draws levels of the running game into PNG files. Thumbnail and Paths each open a Workshop, enter
 * the level through its pilot, and pass a rectangle of the world to Paint, which captures it with
 * the painter's window. Paths first follows the stored runs and then enters the level again for
 * each picture, turning the recorded points into dots in the scene. Sheet draws no level itself:
 * it reads thumbnails from disk, so they must have been written before.
 */
#include "tools/levels/Render.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/api/IPlayerManager.h"
#include "gameplay/movement/PlokerMovement.h"
#include "gameplay/obstacles/DealDamageOnCollision.h"
#include "platform/camera/CameraRig.h"
#include "platform/canvas/Canvas.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/storage/Files.h"
#include "platform/world/Scenes.h"
#include "runs/api/Goal.h"
#include "tools/harness/ReferenceRuns.h"
#include "tools/levels/Workshop.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr glm::ivec2 ThumbnailSize{288, 576};
constexpr Color Ink{0.09f, 0.09f, 0.11f}, White{};

// Called while the window's arguments are evaluated, so the variable is set before the window
// exists. The final 0 keeps a driver that the environment already names.
const char* WithoutDisplay(const char* title) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return title;
}

std::filesystem::path ThumbnailPath(const LevelData& level) {
    return SourceFolder() / "data/pictures/thumbnails" / (level.Scene.Name + ".png");
}

std::string Save(const Bitmap& picture, const std::filesystem::path& path) {
    Files::CreateFolder(path.parent_path());
    Files::Write(path, picture.ToPng());
    return path;
}

// The dot is an object in the scene, not in the bitmap, so it must be made before Paint captures
// the frame.
void Mark(Vec2 point, float size, Color color) {
    SceneObject& object = SceneObject::Create("Mark");
    object.SetPosition(point);
    auto& dot = object.Add<SpriteRenderer>();
    dot.SetSprite(Assets::Load<Sprite>("Circle"));
    dot.SetSize(Vec2(size));
    dot.SetColor(color);
    dot.SetSortingLayer("Effects");
}

/// Where a run was, frame by frame.
struct Trace {
    std::vector<Vec2> FreeEnd, Pivots, Movers;
};

// Plays a run while a routine beside it records positions, from the first tap on. The routine
// writes into the local trace through a pointer; its life is tied to `watching`, which is declared
// after the trace and so is destroyed before it.
Trace Follow(Workshop& game, int levelId, const Taps& taps) {
    game.Pilot().Enter(levelId);
    Trace trace;
    const Tracked watching;
    // A coroutine copies its parameters into its own frame, whereas captures would stay behind in
    // the lambda object.
    const auto watch = [](Trace* trace, int firstTap, LevelPilot* pilot) -> Routine {
        const Ref<PlokerMovement> movement = &Service<IPlayerManager>().GetPlayer()->Get<PlokerMovement>();
        std::vector<std::pair<Ref<SceneObject>, Vec2>> obstacles;
        for (const auto* obstacle : Scenes::FindAll<DealDamageOnCollision>())
            obstacles.emplace_back(&obstacle->Object(), obstacle->Object().Position());
        co_await Until([&] { return pilot->Frame() >= firstTap; });
        while (movement) {
            trace->Pivots.push_back(movement->StartingPosition());
            // The object's position is the midpoint between pivot and free end. With the pivot at
            // (1, 0) and the object at (2, 0), the free end is at (3, 0).
            trace->FreeEnd.push_back(movement->Object().Position() * 2.0f - movement->StartingPosition());
            for (const auto& [object, start] : obstacles) {
                // Recorded on every eighth frame, and not for obstacles still within 0.01 of where
                // they were before the first tap.
                if (pilot->Frame() % 8 == 0 && glm::distance(object->Position(), start) > 0.01f)
                    trace->Movers.push_back(object->Position());
            }
            co_await NextFrame();
        }
    };
    Routines::Start(watch(&trace, taps.at(0), &game.Pilot()), watching.Life());
    game.Pilot().Play(taps);
    return trace;
}

// Copies whole rows without clipping, so the picture must fit into the sheet at that corner.
void Paste(Bitmap& sheet, const Bitmap& picture, glm::ivec2 corner) {
    for (int y = 0; y < picture.Height; ++y)
        std::copy_n(&picture.At(0, y), picture.Width, &sheet.At(corner.x, corner.y + y));
}

/// Turned clockwise, as on a landscape screen, and at half the size.
Bitmap TurnedAndHalved(const Bitmap& picture) {
    Bitmap small(picture.Height / 2, picture.Width / 2);
    for (int y = 0; y < small.Height; ++y) {
        for (int x = 0; x < small.Width; ++x) {
            // Summed as ints, since four channels of 255 make 1020, too much for a byte.
            glm::ivec3 sum(0);
            for (int i = 0; i < 4; ++i) {
                // For the pixel (0, 0) this reads columns 0 and 1 of the two bottom rows: the
                // lower left corner becomes the upper left one, which is a clockwise turn.
                const Pixel& pixel = picture.At(2 * y + i % 2, picture.Height - 1 - 2 * x - i / 2);
                sum += glm::ivec3(pixel.r, pixel.g, pixel.b);
            }
            const glm::u8vec3 mean = sum / 4;
            small.At(x, y) = {mean.x, mean.y, mean.z, 255};
        }
    }
    return small;
}

} // namespace

Rect LevelBounds() {
    const SceneObject& frameCanvas =
        **std::ranges::find(Scenes::FindWithTag("LevelRoot")->Children(), "FrameCanvas", &SceneObject::Name);
    return frameCanvas.Get<UIRect>().WorldBounds();
}

LevelPainter::LevelPainter() : _gl(WithoutDisplay("Levels"), true) {}

// Nothing that is hidden or moved here is put back, which is why Paths enters the level anew for
// its next picture.
Bitmap LevelPainter::Paint(const Rect& view) {
    for (Canvas* canvas : Scenes::FindAll<Canvas>())
        canvas->SetEnabled(canvas->IsWorld());
    for (SpriteRenderer* sprite : Scenes::FindAll<SpriteRenderer>()) {
        if (sprite->Object().Name() == "GoalArrow")
            sprite->SetEnabled(false);
    }
    Camera::Main()->Object().SetPosition(view.Center());
    // Only the height is given to the camera, so callers choose a view with the shape of the
    // window.
    Camera::Main()->SetOrthographicSize(view.height / 2);
    return _gl.Capture(Graphics::Get().BuildFrame());
}

std::string LevelPainter::Thumbnail(int levelId) {
    Workshop game(ThumbnailSize);
    game.Pilot().Enter(levelId);
    game.Pilot().AwaitFrame(25);

    // The largest piece of the picture that has the thumbnail's shape.
    const Rect bounds = LevelBounds();
    // World units per pixel, along each axis. The smaller one keeps the view within the frame:
    // bounds of 8 by 12 give 0.028 and 0.021, and so a view of 6 by 12.
    const Vec2 fit = bounds.Size() / Vec2(ThumbnailSize);
    return Save(Paint(Rect::Around(bounds.Center(), Vec2(ThumbnailSize) * std::min(fit.x, fit.y))),
                ThumbnailPath(game.Level(levelId)));
}

std::string LevelPainter::Paths(int levelId) {
    Workshop game(HeadlessGame::Portrait);
    const LevelData& level = game.Level(levelId);
    std::vector<Trace> traces;
    if (level.DeveloperStats().DevSteps > 0) {
        const ReferenceRuns runs = ReferenceRuns::Load(level);
        for (const auto category : {HighscoreCategory::Time, HighscoreCategory::Steps, HighscoreCategory::Time100})
            traces.push_back(Follow(game, levelId, runs[category]));
    }
    // A level without stored runs gets one empty trace, and so still one picture with its dots.
    traces.resize(std::max<size_t>(traces.size(), 1));

    Bitmap sheet;
    for (size_t i = 0; i < traces.size(); ++i) {
        // The previous round left the window in the size of its picture.
        game.Window().Resize(HeadlessGame::Portrait);
        game.Pilot().Enter(levelId);
        game.Pilot().AwaitFrame(25);
        const Rect bounds = LevelBounds();
        // Starts at the first even coordinate inside the frame: from -4.5, that is -4. Dots where
        // both coordinates are multiples of ten are larger.
        for (float y = 2 * std::ceil(bounds.y / 2); y <= bounds.Max().y; y += 2) {
            for (float x = 2 * std::ceil(bounds.x / 2); x <= bounds.Max().x; x += 2)
                Mark({x, y}, std::fmod(x, 10.0f) == 0 && std::fmod(y, 10.0f) == 0 ? 0.3f : 0.12f, {0.5f, 0.5f, 0.5f});
        }
        for (const Vec2 point : traces[i].Movers)
            Mark(point, 0.2f, {1, 0, 1});
        for (const Vec2 point : traces[i].FreeEnd)
            Mark(point, 0.2f, White);
        for (const Vec2 point : traces[i].Pivots) {
            Mark(point, 0.42f, White);
            Mark(point, 0.28f, Ink);
        }

        const Rect view = Rect::Around(bounds.Center(), bounds.Size() + 2.2f);
        // Keeps the shape of the view at a height of about 720 pixels: 10 by 20 units become 360
        // by 720.
        const glm::ivec2 size(view.Size() * (720 / view.height));
        game.Window().Resize(size);
        // The size is known only now. Later pictures must match it, as they show the same level.
        if (i == 0)
            sheet = Bitmap(size.x * static_cast<int>(traces.size()), size.y);
        Paste(sheet, Paint(view), {size.x * static_cast<int>(i), 0});
    }
    return Save(sheet, ExecutableFolder() / "levels" / (level.Scene.Name + ".png"));
}

std::string LevelPainter::Sheet(std::span<const int> levelIds) {
    constexpr int Columns = 6, Gap = 12;
    // The thumbnails lie on their side here, so width and height change places: 300 by 156 pixels
    // with the gap.
    constexpr glm::ivec2 cell(ThumbnailSize.y / 2 + Gap, ThumbnailSize.x / 2 + Gap);
    const Workshop game(HeadlessGame::Portrait);
    const auto count = static_cast<int>(levelIds.size());
    // The division rounds up, so 7 levels take 2 rows, and the sheet is 1812 by 324 pixels.
    Bitmap sheet(Columns * cell.x + Gap, (count + Columns - 1) / Columns * cell.y + Gap,
                 Pixel::From(Graphics::DefaultBackground()));
    // The eighth level, with i = 7, goes to column 1 of row 1, at (312, 168).
    for (int i = 0; i < count; ++i)
        Paste(sheet, TurnedAndHalved(Bitmap::FromPng(Files::Read(ThumbnailPath(game.Level(levelIds[i]))))),
              cell * glm::ivec2(i % Columns, i / Columns) + Gap);
    return Save(sheet, SourceFolder() / "docs/levels.png");
}

} // namespace QuillfenGames::VeltrimPlok
