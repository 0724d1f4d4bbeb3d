#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames {

struct ShakePreset {
    /// In seconds of game time.
    float Duration = 0.4f;
    /// The furthest swing along each axis, in world units.
    Vec2 Strength{0.3f};
    /// Swings per second.
    float Frequency = 12;

    void Describe(Fields& fields);
};

/// Shakes the camera rig on its object. A preset gives the same motion every time.
class CameraShake final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the place of a shake that is running. An unknown preset is an error in the log.
    void Shake(int preset);

    /// How far the camera is thrown off in this frame.
    Vec2 Offset() const;

private:
    std::vector<ShakePreset> _presets;
    std::optional<ShakePreset> _playing;
    double _startTime = 0;
};

} // namespace QuillfenGames
