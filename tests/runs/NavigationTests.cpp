#include "runs/navigation/LevelButtons.h"
#include "tests/support/ServicesTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace testing;

class LevelNavigation : public Testing::ServicesTest {
protected:
    std::string ScenesAfterLoading() {
        RunUntil([] { return !SceneManagement::SceneLoadingInfo::IsLoading(); });
        std::string names;
        for (const auto& scene : Scenes::Loaded())
            names += scene->Name() == "TestBase" ? "" : scene->Name();
        return names;
    }

    ILevelManager& levels = Service<ILevelManager>();
};

TEST_F(LevelNavigation, EachLevelReplacesTheLastAndTheFinalSceneEndsThem) {
    levels.LoadFirstLevel();
    EXPECT_EQ(ScenesAfterLoading(), "Level_001_A");
    const Ref<Scene> firstAttempt = Scenes::Find("Level_001_A");
    levels.RestartLevel();
    EXPECT_EQ(ScenesAfterLoading(), "Level_001_A");
    EXPECT_FALSE(firstAttempt);

    levels.LoadLevel(50);
    levels.LoadLevel(1);
    EXPECT_EQ(ScenesAfterLoading(), "Level_050_C");
    levels.LoadPreviousLevel();
    EXPECT_EQ(ScenesAfterLoading(), "Level_037_B");
    Spawn("components: [ForgetAboutLastLevel]");
    EXPECT_FALSE(levels.GetActiveLevelData());
    levels.LoadNextLevel();
    EXPECT_EQ(ScenesAfterLoading(), "Level_050_C");
    levels.LoadNextLevel();
    EXPECT_THAT(ScenesAfterLoading(), HasSubstr("TestFinal"));
    EXPECT_EQ(levels.GetActiveLevelId(), 50);
}

TEST_F(LevelNavigation, ImpossibleRequestsAreLoggedAndLoadNothing) {
    levels.LoadNextLevel();
    levels.LoadLevel(9);
    levels.SetActiveLevel("Level_001_A");
    levels.LoadPreviousLevel();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Can't load next level"), HasSubstr("(id: 9)"),
                                              EndsWith("first level in order?")));
    EXPECT_EQ(ScenesAfterLoading(), "");
}

TEST_F(LevelNavigation, ContinuingLoadsTheFirstUnbeatenLevelOrElseTheLast) {
    auto& button = Spawn("components: [ContinueLastLevel]").Get<ContinueLastLevel>();
    for (const auto& [beaten, scene] : {std::pair(50, "Level_001_A"), {1, "Level_037_B"}, {37, "Level_050_C"}}) {
        Service<IProgressController>().GetProgress().RegisterAttempt(RunOf(beaten, 5, 5, 0, "A"));
        button.Continue();
        EXPECT_EQ(ScenesAfterLoading(), scene);
    }
}

TEST(LevelNames, CarryTheirIdAndNumberAtFixedPlaces) {
    using namespace LevelUtilities;
    EXPECT_EQ(TryGetLevelIdFromSceneName("Level_00"), std::nullopt);
    EXPECT_EQ(TryGetLevelIdFromFolderName("Level_#xxx_008"), 8);
    EXPECT_EQ(TryGetLevelNumberFromFolderName("Level_#xxx_008"), "xxx");
    EXPECT_EQ(TryGetLevelNumberFromFolderName("Level_#1x2_008"), std::nullopt);
    EXPECT_EQ(ReplaceLevelNumberInFolderName("Level_#xxx_008", "012"), "Level_#012_008");
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
