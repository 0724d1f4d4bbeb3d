#pragma once

#include "core/api/ServiceLocator.h"
#include "online/api/PlayModeController.h"
#include "runs/api/IHighscoreController.h"
#include "runs/api/RunData.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::Testing {

/// The services of offline play around three empty levels: 1 has no bonus points, 37 and 50 have two each.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        for (const char* scene : {"Level_001_A", "Level_037_B", "Level_050_C", "TestFinal", "TestBase"})
            AddData(fmt::format("scenes/{}.yaml", scene), "name: Empty");
        AddData("loaders/TestLoader.yaml", "{_loadAdditively: true, _unloadScenesBefore: true}");
        AddData("levels/TestOrder.yaml", R"(
            _finalScene: {_loadAdditively: true, _scenesToLoadAdditively: [TestFinal]}
            _order:
              - {_id: 1, Scene: Level_001_A}
              - {_id: 37, Scene: Level_037_B, _bonusPointsCount: 2, Name: Middle, LevelNumber: 2}
              - {_id: 50, Scene: Level_050_C, _bonusPointsCount: 2})");
        StartServices();
    }

    /// Like closing the game and opening it again; `meanwhile` may tamper with the player's files.
    void RestartGame(const std::function<void()>& meanwhile = [] {}) {
        RestartEngine();
        meanwhile();
        StartServices();
    }

    static VeltrimPlok::HighscoreEntry Row(const std::string& name, float seconds, int steps, int points = 0,
                                           int levelId = 37) {
        auto recording = std::make_shared<VeltrimPlok::RunRecording>();
        recording->Recording.push_back({0, "PivotSwitch", "", VeltrimPlok::PlayerTransformValues{{1, 2}, 270, 1}});
        return {"run-" + recording->Id, levelId,  name, TimeSpan::FromSeconds(seconds), points, steps,
                DateTime::Now(),        recording};
    }

    static VeltrimPlok::RunData RunOf(int levelId, double seconds, int steps, int points, const std::string& grade) {
        return {levelId,
                VeltrimPlok::RunData::LevelOutcome::Completed,
                TimeSpan::FromSeconds(seconds),
                points,
                steps,
                DateTime::Now(),
                std::make_shared<VeltrimPlok::RunRecording>(),
                grade};
    }

    /// The row as the store has flagged it.
    VeltrimPlok::HighscoreEntry Submit(const VeltrimPlok::HighscoreEntry& row) {
        const auto shared = std::make_shared<VeltrimPlok::HighscoreEntry>(row);
        bool isStored = false;
        VeltrimPlok::Service<VeltrimPlok::IHighscoreController>().SubmitHighscore(
            shared, {&log, [&](VeltrimPlok::Result result) { isStored = result.Success; }});
        EXPECT_TRUE(isStored);
        return *shared;
    }

private:
    void StartServices() {
        Scenes::Get().Begin("TestBase");
        SceneObject& services = Spawn(R"(
            components:
              - LevelManager_Default: {_levelOrder: TestOrder, _levelLoader: TestLoader}
              - PreferencesController_Default
              - ProgressController_Default
              - LocalizationManager_Default: {_availableLanguages: [English]}
              - PlayModeController
              - HighscoreController_Local
              - HighscoreRunRecordingController_Local
            children:
              - components: [ManageSceneBoundServices, RegisterSceneBoundServices, GradingController,
                             LevelTimeController, LevelScoreController])");
        RunFrames();
        services.Get<VeltrimPlok::PlayModeController>().EnterOfflineMode();
    }
};

} // namespace QuillfenGames::Testing
