#pragma once

#include "gameplay/api/IPlayerManager.h"
#include "gameplay/movement/PlokerMovement.h"
#include "tests/support/GameTest.h"

namespace QuillfenGames::Testing {

/// The whole game, in portrait so that levels lie as they are drawn, with a level of the test's own making.
template <class Base = EngineTest>
class LevelTest : public GameTest<Base> {
protected:
    LevelTest() { this->Headless().Resize({720, 1280}); }

    /// Plays a yellow level with these objects in the place of level 1, from the moment that taps count. The character
    /// turns about the origin, and reaches whatever lies within 2 units of it.
    void EnterLevelWith(const std::string& objects) {
        this->AddData("scenes/Level_001_FirstSteps.yaml",
                      "use: Level\nbounds: {left: -20, right: 20, bottom: -20, top: 20}\nobjects:\n"
                      "  - {use: Goal, at: [15, 15]}\n" +
                          objects);
        this->pilot->Enter(1);
        this->pilot->AwaitFrame(5);
    }

    static Ref<SceneObject> Player() { return VeltrimPlok::Service<VeltrimPlok::IPlayerManager>().GetPlayer(); }
    static VeltrimPlok::PlokerMovement& Movement() { return Player()->template Get<VeltrimPlok::PlokerMovement>(); }
};

} // namespace QuillfenGames::Testing
