/*
 * Carries volumes between the sliders, the audio system and the store. A slider's change goes to a
 * setter, which applies the value and then stores it. On enabling, the sliders are filled from the
 * audio system, not from the store, so stored volumes show only once LoadAudioVolumeFromStore has
 * applied them.
 */
#include "presentation/sounds/AudioVolume.h"

#include "gameplay/api/Constants.h"
#include "platform/audio/Audio.h"
#include "platform/storage/KeyValueStore.h"

namespace QuillfenGames::VeltrimPlok {

void AudioVolume::Describe(Fields& fields) {
    fields("_masterVolumeSlider", _masterVolumeSlider);
    fields("_soundVolumeSlider", _soundVolumeSlider);
    fields("_musicVolumeSlider", _musicVolumeSlider);
}

void AudioVolume::SetMasterVolume(float volume) {
    Audio::SetMasterVolume(volume);
    KeyValueStore::SetFloat(Constants::MASTERVOLUME_STORE_KEY, volume);
}

void AudioVolume::SetSoundVolume(float volume) {
    Audio::SetSoundVolume(volume);
    KeyValueStore::SetFloat(Constants::SOUNDVOLUME_STORE_KEY, volume);
}

void AudioVolume::SetMusicVolume(float volume) {
    Audio::SetMusicVolume(volume);
    KeyValueStore::SetFloat(Constants::MUSICVOLUME_STORE_KEY, volume);
}

void AudioVolume::OnEnabled() {
    // Read again at each enabling, so changes made elsewhere in the meantime show up.
    if (_masterVolumeSlider)
        _masterVolumeSlider->SetValue(Audio::MasterVolume());
    if (_soundVolumeSlider)
        _soundVolumeSlider->SetValue(Audio::SoundVolume());
    if (_musicVolumeSlider)
        _musicVolumeSlider->SetValue(Audio::MusicVolume());
}

void AudioVolume::Start() {
    // A slider that is left out gets no listener, but its setter still works when called directly.
    if (_masterVolumeSlider)
        _masterVolumeSlider->onValueChanged.Add(this, &AudioVolume::SetMasterVolume);
    if (_soundVolumeSlider)
        _soundVolumeSlider->onValueChanged.Add(this, &AudioVolume::SetSoundVolume);
    if (_musicVolumeSlider)
        _musicVolumeSlider->onValueChanged.Add(this, &AudioVolume::SetMusicVolume);
}

void LoadAudioVolumeFromStore::Start() {
    // 1 is the fallback for a volume that has not been stored yet.
    Audio::SetMasterVolume(KeyValueStore::GetFloat(Constants::MASTERVOLUME_STORE_KEY, 1));
    Audio::SetMusicVolume(KeyValueStore::GetFloat(Constants::MUSICVOLUME_STORE_KEY, 1));
    Audio::SetSoundVolume(KeyValueStore::GetFloat(Constants::SOUNDVOLUME_STORE_KEY, 1));
}

} // namespace QuillfenGames::VeltrimPlok
