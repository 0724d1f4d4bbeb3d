#pragma once

#include "platform/base/System.h"

#include <cstdint>

namespace QuillfenGames {

/// Game time follows the time scale and stands still in a pause; real time does not.
enum class Clock { Game, Real };

/// The frame's clocks, in seconds. Every reading within one frame is the same.
class Time : public System<Time> {
public:
    static constexpr double PhysicsStep = 1.0 / 120;
    static constexpr double LongestFrame = 0.1;

    static float Delta(Clock clock = Clock::Game) { return Get().Of(clock).Delta; }
    static double Now(Clock clock = Clock::Game) { return Get().Of(clock).Now; }
    static float RealDelta() { return Delta(Clock::Real); }
    static double RealNow() { return Now(Clock::Real); }
    static int64_t FrameCount() { return Get()._frameCount; }

    static float Scale() { return Get()._scale; }
    /// Counts from the next frame on.
    static void SetScale(float scale);

    static int TargetFrameRate() { return Get()._targetFrameRate; }
    /// 0 or less: as fast as the machine can.
    static void SetTargetFrameRate(int framesPerSecond) { Get()._targetFrameRate = framesPerSecond; }

    void BeginFrame(double elapsed);
    /// Uses up one physics step's worth of game time, if that much is owed.
    bool TakePhysicsStep();

private:
    struct Reading {
        double Now = 0;
        float Delta = 0;
    };

    const Reading& Of(Clock clock) const { return clock == Clock::Game ? _game : _real; }

    Reading _game, _real;
    double _owedToPhysics = 0;
    int64_t _frameCount = 0;
    float _scale = 1;
    int _targetFrameRate = 60;
};

} // namespace QuillfenGames
