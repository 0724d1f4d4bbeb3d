#include "platform/camera/CameraRig.h"
#include "presentation/camera/LevelOverview.h"
#include "tests/support/GameTest.h"
#include "tests/support/RenderingTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;

struct Screen {
    int LevelId;
    glm::ivec2 Size;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << "level " << screen.LevelId << " at " << screen.Size.x << "x" << screen.Size.y;
}

class TopWallOnScreen : public GameTest<RenderingTest>, public testing::WithParamInterface<Screen> {};

// Under the display's edge the camera, as high as it may go, shows the frame as the overview does: paper, then the
// frame's outer ink, a third of a unit thick, half a unit down. Before, the frame's white inner band met the edge.
TEST_P(TopWallOnScreen, TheFrameAtTheTopOfPlayIsSetApartFromTheDisplay) {
    Headless().Resize(GetParam().Size);
    pilot->Enter(GetParam().LevelId);
    pilot->AwaitFrame(90);
    Named("Overview").Get<LevelOverview>().LeaveOverviewImmediate();
    RunFrames(2);
    auto& rig = Named("Camera").Get<CameraRig>();
    SceneObject& far = Spawn("name: Far");
    far.SetPosition(rig.Position() + Vec2(0, 1000));
    rig.RemoveAllTargets();
    rig.AddTarget({.Object = &far});
    RunFrames(240);

    const Bitmap screen = Paint();
    const float edge = Named("BarEdge").Get<UIRect>().WorldBounds().y;
    const float unit = static_cast<float>(GetParam().Size.y) / (2 * Camera::Main()->OrthographicSize());
    const float x = static_cast<float>(GetParam().Size.x) / 2;
    EXPECT_EQ(PixelAt(screen, {x, edge - 0.25f * unit}), (Pixel{0xF5, 0xF1, 0xE8, 0xFF})) << "paper";
    EXPECT_EQ(PixelAt(screen, {x, edge - 0.67f * unit}), (Pixel{0x16, 0x17, 0x1B, 0xFF})) << "ink";
}

INSTANTIATE_TEST_SUITE_P(Levels, TopWallOnScreen,
                         testing::Values(Screen{4, {1280, 720}}, Screen{10, {1280, 720}}, Screen{4, {720, 1280}},
                                         Screen{10, {720, 1280}}, Screen{10, {3840, 1080}}, Screen{4, {360, 640}},
                                         Screen{10, {1080, 2400}}));

} // namespace
} // namespace QuillfenGames::VeltrimPlok
