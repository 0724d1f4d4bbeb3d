#pragma once

#include "platform/base/Math.h"

#include <SDL.h>

#include <map>

namespace QuillfenGames {

/// Feeds Input from SDL's events, and opens gamepads as they are plugged in. Private to the platform's back ends.
class SdlInput {
public:
    SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    /// The window's size in SDL's own units and in pixels, which differ on a dense display.
    void Translate(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize);

    /// Starts or stops SDL's text input, as the game has asked of Input.
    void SyncTextInput();

private:
    void OpenGamepad(int deviceIndex);
    void CloseGamepad(SDL_JoystickID id);

    bool _hasGamepadSupport = false;
    std::map<SDL_JoystickID, SDL_GameController*> _gamepads;
};

} // namespace QuillfenGames
