/*
 * Plays one sound when the pointer enters the object and another when it is clicked, both through
 * one gate that drops a sound coming too soon after the last.
 */
#pragma once

#include "platform/audio/Audio.h"
#include "platform/canvas/events/Handlers.h"
#include "platform/time/Time.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// The sounds of the pointer entering and clicking its object: ten a second at most.
class UISounds final : public Component, public IPointerEnterHandler, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override {
        fields("_hoverSound", _hoverSound);
        fields("_clickSound", _clickSound);
    }

private:
    static constexpr double ShortestGap = 0.1;

    void OnPointerEnter(const PointerEvent&) override { Play(_hoverSound); }
    void OnPointerClick(const PointerEvent&) override { Play(_clickSound); }

    void Play(const Asset<Sound>& sound) {
        // Hover and click share one timestamp, so a click 0.05 s after a hover sound stays silent.
        // An unset sound returns before the time is noted.
        if (!sound || Time::RealNow() - lastTimeWePlayedASound <= ShortestGap)
            return;
        Audio::Play(sound);
        lastTimeWePlayedASound = Time::RealNow();
    }

    Asset<Sound> _hoverSound, _clickSound;
    // Makes the first gap infinite, so that the first sound passes.
    double lastTimeWePlayedASound = -std::numeric_limits<double>::infinity();
};

} // namespace QuillfenGames::VeltrimPlok
