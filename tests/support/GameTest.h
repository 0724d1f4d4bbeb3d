#pragma once

#include "app/Game.h"
#include "core/api/ServiceLocator.h"
#include "runs/api/ILevelManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VirtualPlayer.h"
#include "tools/harness/ReferenceRuns.h"

namespace QuillfenGames::Testing {

/// The whole game with the shipped data, started as a new player starts it, at its main menu. Without a network
/// it is offline, and the dialog that says so has been confirmed.
/// `Base` may be a fixture that also paints or listens.
template <class Base = EngineTest>
class GameTest : public Base {
protected:
    void SetUp() override { Launch(); }

    /// Quits and starts the game again on the same player folder.
    void Relaunch() {
        this->RestartEngine();
        Launch();
    }

    static const VeltrimPlok::LevelData& Level(int levelId) {
        return *VeltrimPlok::Service<VeltrimPlok::ILevelManager>().GetLevelOrder()->GetLevel(levelId);
    }

    static VeltrimPlok::Taps
    ReferenceTaps(int levelId, VeltrimPlok::HighscoreCategory category = VeltrimPlok::HighscoreCategory::Time) {
        return VeltrimPlok::ReferenceRuns::Load(Level(levelId))[category];
    }

    /// Runs once the start-up scene is awake, before any of its objects has started.
    virtual void BeforeFirstFrame() {}

    std::optional<VeltrimPlok::LevelPilot> pilot;

private:
    void Launch() {
        pilot.emplace([this] { this->RunFrames(); });
        VeltrimPlok::Game::Begin();
        BeforeFirstFrame();
        pilot->AwaitMainMenu();
        if (!this->network)
            AcceptOfflinePlay();
    }

    void AcceptOfflinePlay() {
        EXPECT_THAT(this->log.TakeErrors(), testing::Each(testing::ContainsRegex("[Cc]ustom server")));
        EXPECT_THAT(pilot->DismissDialogs(), testing::ElementsAre(testing::EndsWith("(plokerror #102)")));
    }
};

} // namespace QuillfenGames::Testing
