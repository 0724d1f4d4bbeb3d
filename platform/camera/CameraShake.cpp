/*
 * Swings the camera along a fading sine on each axis. Shake copies the chosen preset and notes the
 * start time, and Offset works out the displacement from those two alone, so nothing has to be
 * stepped each frame.
 */
#include "platform/camera/CameraShake.h"

#include "platform/time/Time.h"

#include <numbers>

namespace QuillfenGames {

void ShakePreset::Describe(Fields& fields) {
    fields("Duration", Duration);
    fields("Strength", Strength);
    fields("Frequency", Frequency);
}

void CameraShake::Describe(Fields& fields) {
    fields("_presets", _presets);
    fields.Operation("Shake", this, &CameraShake::Shake);
}

void CameraShake::Shake(int preset) {
    if (preset < 0 || preset >= std::ssize(_presets))
        return Log::Error(*this, "There is no shake preset {}.", preset);
    _playing = _presets[preset];
    _startTime = Time::Now();
}

// The two axes swing at rates in an irrational ratio, so the path never repeats and passes for random.
Vec2 CameraShake::Offset() const {
    const auto elapsed = static_cast<float>(Time::Now() - _startTime);
    if (!_playing || !IsEnabled() || elapsed >= _playing->Duration)
        return Vec2(0);
    // Falls from 1 to 0 and is squared below: halfway through, a quarter of the strength is left,
    // and the end comes without a jump.
    const float left = 1 - elapsed / _playing->Duration;
    const float phase = 2 * std::numbers::pi_v<float> * _playing->Frequency * elapsed;
    return _playing->Strength * Vec2(std::sin(phase), std::sin(phase / std::numbers::sqrt2_v<float>)) * (left * left);
}

} // namespace QuillfenGames
