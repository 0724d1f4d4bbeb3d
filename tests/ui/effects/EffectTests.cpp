#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Label.h"
#include "tests/support/InterfaceTest.h"
#include "ui/effects/CircleGraphic.h"

namespace QuillfenGames::Testing {
namespace {

using namespace VeltrimPlok;
using InterfaceEffects = InterfaceTest;

TEST_F(InterfaceEffects, ElementsSlideInAfterTheirDelayEvenInAPause) {
    Time::SetScale(0);
    Show(R"(
  - components:
      - UIRect
      - AnimateUIElementsIn: {_elements: [{Element: Late, CanvasGroup: Late, Delay: 1}, {Element: Hidden}]}
    children:
      - {use: Button, name: Late, components: [CanvasGroup]}
      - {use: Button, name: Hidden, active: false}
)");
    EXPECT_FALSE(Named("Late").IsActive());
    RunSeconds(1.22);
    EXPECT_NEAR(The<CanvasGroup>("Late").Alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(CenterOf("Late").x, 640 - 250 / 16.0f, 5);
    RunSeconds(0.5);
    EXPECT_EQ(CenterOf("Late").x, 640);
    EXPECT_FALSE(Named("Hidden").IsActive());
}

TEST_F(InterfaceEffects, TheWaveEnlargesOneLetterAtATimeAndSurvivesAShorterText) {
    Show("  - {name: Title, components: [Label: {text: A BC}, LaolaLetters: {waitDurationMin: 1, waitDurationMax: 1, "
         "direction: Backward}]}");
    Label& label = The<Label>("Title");
    const auto enlarged = [&] {
        std::string letters;
        for (const TextCharacter& character : label.Characters()) {
            if (character.Corners[2].x - character.Corners[0].x > character.Ink.width * 1.19f && character.IsVisible)
                letters += static_cast<char>(character.Code);
        }
        return letters;
    };
    RunSeconds(0.9);
    for (const char* expected : {"C", "B", "A", ""}) {
        RunSeconds(0.1);
        EXPECT_EQ(enlarged(), expected);
    }
    RunUntil([&] { return enlarged() == "C"; });
    label.SetText("Z");
    RunUntil([&] { return enlarged() == "Z"; }, 0.2);
}

TEST_F(InterfaceEffects, CirclesCoverTheAreaOfTheirMode) {
    // In a box of 200 by 100, four segments make a rhombus of half of it, and eight an octagon of 1 / sqrt(2).
    for (const auto& [fields, expected] : {std::pair("detail: 4", 10000.0f),
                                           {"detail: 6, mode: FillOutside", 5857.9f},
                                           {"detail: 4, mode: Edge, edgeThickness: 10", 2800.0f}}) {
        const std::string yaml =
            fmt::format("components: [UIRect: {{size: [200, 100], pivot: 0}}, CircleGraphic: {{{}}}]", fields);
        const GraphicMesh& mesh = Spawn(yaml).Get<CircleGraphic>().Mesh();
        float area = 0;
        for (const auto& [a, b, c] : mesh.Triangles) {
            const Vec2 corner = mesh.Vertices.at(a).Position;
            area += std::abs(Cross(mesh.Vertices.at(b).Position - corner, mesh.Vertices.at(c).Position - corner)) / 2;
            EXPECT_TRUE((Rect{-1, -1, 202, 102}).Contains(corner));
        }
        EXPECT_NEAR(area, expected, 0.5f) << fields;
    }
}

} // namespace

} // namespace QuillfenGames::Testing
