#pragma once

#include "platform/canvas/controls/Slider.h"

namespace QuillfenGames::VeltrimPlok {

/// Binds sliders, any of which may be left out, to the three volumes, and stores every change.
class AudioVolume final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetMasterVolume(float volume);
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);

private:
    void OnEnabled() override;
    void Start() override;

    Ref<Slider> _masterVolumeSlider, _soundVolumeSlider, _musicVolumeSlider;
};

/// Brings back the stored volumes.
class LoadAudioVolumeFromStore final : public Component {
    void Start() override;
};

} // namespace QuillfenGames::VeltrimPlok
