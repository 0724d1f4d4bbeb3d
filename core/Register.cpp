/*
 * Adds the core components to the type registry, grouped by concern: scene-bound services, scene
 * changes, the loading screen, and time.
 */
#include "core/Register.h"

#include "core/api/LoadSceneAfterInitialize.h"
#include "core/loading/LoadingScreen_CiruclarMask.h"
#include "core/scenes/SceneBehaviours.h"
#include "core/services/ManageSceneBoundServices.h"
#include "core/time/GameTimeController_Default.h"
#include "core/time/SetPause.h"

namespace QuillfenGames::VeltrimPlok {

void RegisterCore() {
    using namespace SceneManagement;
    TypeRegistry::Add<ManageSceneBoundServices, RegisterSceneBoundServices, UnregisterSceneBoundServices>();
    TypeRegistry::Add<SceneLoader, SceneUnloader, LoadSceneAfterInitialize, LoadSceneOnStart, SetActiveSceneOnAwake,
                      PersistAcrossScenes>();
    TypeRegistry::Add<LoadingScreen_CiruclarMask, UICircularMask>();
    TypeRegistry::Add<GameTimeController_Default, SetPause>();
}

} // namespace QuillfenGames::VeltrimPlok
