// Films a reference run with the game's own renderer, and writes the two advert clips into data/videos/.

#include "core/api/ServiceLocator.h"
#include "platform/graphics/Graphics.h"
#include "platform/host/SdlWindow.h"
#include "platform/storage/Files.h"
#include "platform/world/Lifecycle.h"
#include "platform/world/Scenes.h"
#include "runs/api/ILevelManager.h"
#include "tools/clips/TheoraEncoder.h"
#include "tools/harness/HeadlessGame.h"
#include "tools/harness/ReferenceRuns.h"

using namespace QuillfenGames;
using namespace QuillfenGames::VeltrimPlok;

namespace {

constexpr int LevelId = 7;
constexpr int FramesPerSecond = 30, FrameCount = 5 * FramesPerSecond;

/// Lies over the level's display, so that nobody takes the clip for the game.
constexpr const char* Banner = R"(
components: [Canvas: {order: 500}]
children:
  - components: [UIRect: {anchor: Top, stretch: Horizontal, size: [0, 112]}, Image: {color: Ink}]
    children:
      - components: [Label: {text: VeltrimPlok, font: ExtraBold, size: 64, color: Paper}]
)";

Routine _Film(SdlWindow* gl, TheoraEncoder* encoder) {
    for (int frame = 0; frame < FrameCount; ++frame) {
        co_await Seconds(1.0 / FramesPerSecond);
        co_await EndOfFrame();
        encoder->Add(gl->Capture(Graphics::Get().BuildFrame()), frame == FrameCount - 1);
    }
}

void MakeClip(SdlWindow& gl, const std::string& name, glm::ivec2 size) {
    HeadlessGame game(size);
    const Taps taps =
        ReferenceRuns::Load(*Service<ILevelManager>().GetLevelOrder()->GetLevel(LevelId))[HighscoreCategory::Time];
    game.Pilot().Enter(LevelId);
    Lifecycle::Refresh(Blueprint(Node::Parse(Banner, "banner")).Build(nullptr, Scenes::Lasting()));
    game.Pilot().AwaitFrame(taps.front() - 12);

    TheoraEncoder encoder(size.x, size.y, FramesPerSecond);
    const RoutineHandle filming = Routines::Start(_Film(&gl, &encoder));
    game.Pilot().Play(taps);
    while (filming.IsRunning())
        game.Frame();

    const auto path = SourceFolder() / "data/videos" / (name + ".ogv");
    Files::CreateFolder(path.parent_path());
    Files::Write(path, encoder.File());
    fmt::print("{}: {} kB\n", path.string(), encoder.File().size() / 1000);
}

} // namespace

int main() try {
    Log::SetTerminalLevel(Log::Level::Warning);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlWindow gl("Clips", true);
    MakeClip(gl, "AdvertLandscape", {960, 540});
    MakeClip(gl, "AdvertPortrait", {540, 960});
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
