/*
 * Copies the three stored volumes into the audio system when it starts, using 1 for a volume that
 * the store does not hold.
 */
#pragma once

#include "gameplay/api/Constants.h"
#include "platform/audio/Audio.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

class LoadAudioVolumeFromStore final : public Component {
    void Start() override {
        Audio::SetMasterVolume(KeyValueStore::GetFloat(Constants::MASTERVOLUME_STORE_KEY, 1));
        Audio::SetMusicVolume(KeyValueStore::GetFloat(Constants::MUSICVOLUME_STORE_KEY, 1));
        Audio::SetSoundVolume(KeyValueStore::GetFloat(Constants::SOUNDVOLUME_STORE_KEY, 1));
    }
};

} // namespace QuillfenGames::VeltrimPlok
