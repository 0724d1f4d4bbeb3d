#pragma once

#include "platform/host/Application.h"
#include "platform/host/Devices.h"

#include <memory>
#include <optional>

namespace QuillfenGames {

/// Owns the engine's systems and runs the frame loop. There is one at a time.
class Engine {
public:
    Engine(const Devices& devices, Product product);
    /// Destroys the scenes while every system is still there, and finishes the background writes.
    ~Engine();

    /// Runs frames, paced, until the game quits or its window is closed, and returns the exit status for the process.
    int Run();
    /// Runs one frame, as long as the time that has passed on the clock since the last.
    void Frame();

private:
    struct Systems;

    FrameClock& _clock;
    Window& _window;
    std::unique_ptr<Systems> _systems;
    std::optional<FrameClock::Moment> _lastFrame;
};

} // namespace QuillfenGames
