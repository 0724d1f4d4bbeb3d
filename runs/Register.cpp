/*
 * Hands the classes of level runs to the type registry in one function, which keeps no state of
 * its own. The calls are split by topic: the flow of an attempt, the counters, highscores with
 * their ghosts, and moving between levels.
 */
#include "runs/Register.h"

#include "runs/api/Goal.h"
#include "runs/counters/LevelScoreController.h"
#include "runs/counters/LevelStepCountController.h"
#include "runs/counters/LevelTimeController.h"
#include "runs/flow/LevelFlowController_Default.h"
#include "runs/ghosts/HighscoreRunRecordingController_Local.h"
#include "runs/grading/GradingController.h"
#include "runs/highscores/HighscoreController_Local.h"
#include "runs/levelend/LevelEndScreen.h"
#include "runs/levelend/SubmitRun.h"
#include "runs/navigation/LevelButtons.h"
#include "runs/navigation/LevelHousekeeping.h"
#include "runs/navigation/LevelManager_Default.h"
#include "runs/recording/RecordRun.h"

namespace QuillfenGames::VeltrimPlok {

void RegisterRuns() {
    // A class added to these lists needs its header included above, as a template argument must be
    // a declared type.
    TypeRegistry::Add<LevelFlowController_Default, Goal, RecordRun, GradingController>();
    TypeRegistry::Add<LevelTimeController, LevelStepCountController, LevelScoreController>();
    TypeRegistry::Add<HighscoreController_Local, HighscoreRunRecordingController_Local, LevelEndScreen, SubmitRun>();
    // RestartLevel and the Load names are classes here, not the ILevelManager methods that are
    // called the same.
    TypeRegistry::Add<LevelManager_Default, ContinueLastLevel, LoadFirstLevel, LoadNextLevel, LoadPreviousLevel,
                      RestartLevel, QuitGame>();
    TypeRegistry::Add<ForgetAboutLastLevel, ResetTimeScaleOnDestroy, RemoveInvalidEntriesInLevelOrder, LevelDimensions,
                      LevelTesting, ResetActiveLevel>();
}

} // namespace QuillfenGames::VeltrimPlok
