#pragma once

#include "platform/audio/AudioAsset.h"
#include "platform/world/Component.h"
#include "runs/api/RunData.h"

namespace QuillfenGames::VeltrimPlok {

class InfoAreaUI;
class SubmitRun;

/// Takes a completed run: shows it, enters it in the progress and the leaderboard, and then shows that.
class LevelEndScreen final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Needs the level's scene to be loaded still. The submission goes on after this has ended.
    Routine Execute(RunData runData);

private:
    void OnSubmitted();

    Ref<SubmitRun> leaderboardSubmitter;
    Ref<InfoAreaUI> infoAreaUI;
    Asset<Sound> newHighscoreSound;
};

} // namespace QuillfenGames::VeltrimPlok
