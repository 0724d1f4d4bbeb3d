/*
 * Carries a finished run through the end of a level. Execute shows the run, compares it, registers
 * progress, checks achievements and hands a leaderboard row to the submitter, without waiting for
 * progress or submission to finish. OnSubmitted later loads the leaderboard into the info area.
 */
#include "runs/levelend/LevelEndScreen.h"

#include "core/api/ServiceLocator.h"
#include "platform/audio/Audio.h"
#include "playerdata/api/IAchievementChecker.h"
#include "playerdata/api/IProgressController.h"
#include "runs/levelend/SubmitRun.h"
#include "ui/results/InfoAreaUI.h"

namespace QuillfenGames::VeltrimPlok {

void LevelEndScreen::Describe(Fields& fields) {
    fields("leaderboardSubmitter", leaderboardSubmitter);
    fields("infoAreaUI", infoAreaUI);
    fields("newHighscoreSound", newHighscoreSound);
}

Routine LevelEndScreen::Execute(RunData runData) {
    const double seconds = runData.Time().TotalSeconds();
    infoAreaUI->SetRunData(runData);
    // Built before the calls below register and submit the run, so they cannot affect what it is
    // compared with.
    const RunComparison comparison(runData);

    Routines::Start(Service<IProgressController>().RegisterNewLevelResultAsync(runData));
    Service<IAchievementChecker>().CheckAchievements(runData.StepsTaken(), seconds, runData.CollectedBonusPoints(),
                                                     runData.LevelId());
    if (comparison.IsNewHighscore())
        Audio::Play(newHighscoreSound);
    infoAreaUI->SetRunComparison(comparison);

    // The player name is left empty because the submitter fills it in once it is known.
    const HighscoreEntry row(runData.RunId(), runData.LevelId(), "", runData.Time(), runData.CollectedBonusPoints(),
                             runData.StepsTaken(), runData.Date(), runData.Recording());
    leaderboardSubmitter->Submit(row, runData.Recording(), {this, &LevelEndScreen::OnSubmitted});
    co_await NextFrame();
}

void LevelEndScreen::OnSubmitted() {
    // The answer can arrive after the info area is gone.
    if (infoAreaUI)
        infoAreaUI->LoadLeaderboard();
    else
        Log::Info("infoAreaUI is already destroyed!");
}

} // namespace QuillfenGames::VeltrimPlok
