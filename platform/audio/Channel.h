#pragma once

#include "platform/base/Ref.h"

namespace QuillfenGames {

class Playback;

/// A weak handle to a playing sound or piece. Once that has ended, or if there never was one, every operation is
/// harmless: nothing plays, nothing loops and the position is 0.
class Channel {
public:
    Channel() = default;
    explicit Channel(Playback& playback);

    /// Whether anything was started, ended by now or not.
    explicit operator bool() const { return _id != 0; }
    /// Handles of different playings stay different after they have ended.
    bool operator==(const Channel& other) const { return _id == other._id; }

    bool IsPlaying() const;
    void Stop() const;

    bool Loops() const;
    void SetLoops(bool loops) const;

    int SamplePosition() const;
    /// A position at or past the clip's end stops it.
    void SetSamplePosition(int position) const;

private:
    Ref<Playback> _playback;
    unsigned _id = 0;
};

} // namespace QuillfenGames
