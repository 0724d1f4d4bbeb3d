#pragma once

#include "platform/audio/Channel.h"
#include "platform/world/Component.h"
#include "presentation/api/IMusicController.h"

namespace QuillfenGames::VeltrimPlok {

/// Its waits are on game time, so a change of track stands still during a pause while the music plays on.
class MusicController_Default final : public Component, public IMusicController {
public:
    Asset<Music> CurrentTrack() const override { return _currentTrack; }
    void Play(Asset<Music> track) override;
    void PlayOutro() override;

    void InitializeService() {}

private:
    void Wake() override;
    void OnDestroyed() override;

    void PlayInternal(Asset<Music> track);
    Routine _PlayOutroOnNextBeat();
    Routine _PlayOutroImmediate();

    Asset<Music> _currentTrack;
    Channel _currentChannel;
    Asset<Music> _nextTrack;
    RoutineHandle _outroRoutine;
};

} // namespace QuillfenGames::VeltrimPlok
