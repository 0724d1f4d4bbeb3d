/*
 * Small components that offer navigation actions as named operations. Most pass a single request
 * to the level manager through a shared base, which logs an error if there is no manager.
 * Continuing looks up its level by progress first, and quitting goes straight to the application.
 */
#pragma once

#include "core/api/ServiceLocator.h"
#include "platform/host/Application.h"
#include "platform/world/Component.h"
#include "playerdata/api/IProgressController.h"
#include "runs/api/ILevelManager.h"
#include "runs/api/LevelUtilities.h"

namespace QuillfenGames::VeltrimPlok {

class ContinueLastLevel final : public Component {
public:
    void Describe(Fields& fields) override { fields.Operation("Continue", this, &ContinueLastLevel::Continue); }

    // Goes by progress and not by what was played last: it loads the first level in order that is
    // not beaten, or the last one when all are beaten.
    void Continue() {
        auto& levels = Service<ILevelManager>();
        levels.LoadLevel(LevelUtilities::GetFirstUnbeatenLevel(levels, Service<IProgressController>())->ID());
    }
};

/// Base of the buttons that pass one request on to the level manager.
class LevelButton : public Component {
protected:
    // The member pointer lets each button choose its request while the check for a manager stays
    // in one place. The failure text is logged only when there is no manager, since the request
    // itself reports nothing back.
    void Request(void (ILevelManager::*request)(), std::string_view failure) const {
        if (auto* levels = TryService<ILevelManager>())
            (levels->*request)();
        else
            Log::Error(*this, "{}", failure);
    }
};

class LoadFirstLevel final : public LevelButton {
public:
    void Describe(Fields& fields) override { fields.Operation("Load", this, &LoadFirstLevel::Load); }
    void Load() { Request(&ILevelManager::LoadFirstLevel, "Failed to load first level."); }
};

class LoadNextLevel final : public LevelButton {
public:
    void Describe(Fields& fields) override { fields.Operation("Load", this, &LoadNextLevel::Load); }
    void Load() { Request(&ILevelManager::LoadNextLevel, "Failed to load next level."); }
};

class LoadPreviousLevel final : public LevelButton {
public:
    void Describe(Fields& fields) override { fields.Operation("Load", this, &LoadPreviousLevel::Load); }
    void Load() { Request(&ILevelManager::LoadPreviousLevel, "Failed to load previous level."); }
};

class RestartLevel final : public LevelButton {
public:
    void Describe(Fields& fields) override { fields.Operation("Restart", this, &RestartLevel::Restart); }
    void Restart() { Request(&ILevelManager::RestartLevel, "Failed to restart level."); }
};

class QuitGame final : public Component {
public:
    void Describe(Fields& fields) override { fields.Operation("Quit", this, &QuitGame::Quit); }
    void Quit() { Application::Quit(); }
};

} // namespace QuillfenGames::VeltrimPlok
