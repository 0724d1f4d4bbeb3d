/*
 * Reports the death of its own object to the progress service. HasHealth must sit on the same
 * object.
 */
#pragma once

#include "core/api/ServiceLocator.h"
#include "gameplay/health/HasHealth.h"
#include "playerdata/api/IProgressController.h"

namespace QuillfenGames::VeltrimPlok {

class RegisterPlayerDeathWithProgress final : public Component {
    void Start() override { Object().Get<HasHealth>().onDied.Add(this, &RegisterPlayerDeathWithProgress::OnDied); }
    // Started without waiting, so the blow's other listeners are not held up.
    void OnDied() { Routines::Start(Service<IProgressController>().RegisterPlayerDeathAsync()); }
};

} // namespace QuillfenGames::VeltrimPlok
