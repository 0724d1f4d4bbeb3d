#pragma once

#include "core/api/IGameService.h"
#include "platform/audio/AudioAsset.h"

namespace QuillfenGames::VeltrimPlok {

/// The game's music. A new track never cuts in: the current one goes to its outro on the next bar and plays that out.
class IMusicController : public GameService<IMusicController> {
public:
    /// Also while its outro plays.
    virtual Asset<Music> CurrentTrack() const = 0;

    /// Plays the track at once, or queues it behind the outro in place of any other. Without a track nothing changes.
    virtual void Play(Asset<Music> track) = 0;

    /// Ends the current track through its outro.
    virtual void PlayOutro() = 0;
};

} // namespace QuillfenGames::VeltrimPlok
