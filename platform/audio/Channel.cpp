/*
 * Forwards each operation to the playback only while that is playing, and otherwise does nothing
 * or gives a neutral answer.
 */
#include "platform/audio/Channel.h"

#include "platform/audio/Playback.h"

namespace QuillfenGames {
namespace {

unsigned s_lastId = 0;

} // namespace

// Counting up before use makes the first id 1, which leaves 0 to mean that nothing was started.
Channel::Channel(Playback& playback) : _playback(&playback), _id(++s_lastId) {}

bool Channel::IsPlaying() const {
    return _playback && _playback->IsPlaying();
}

void Channel::Stop() const {
    if (IsPlaying())
        _playback->Stop();
}

bool Channel::Loops() const {
    return IsPlaying() && _playback->Loops();
}

void Channel::SetLoops(bool loops) const {
    if (IsPlaying())
        _playback->SetLoops(loops);
}

int Channel::SamplePosition() const {
    return IsPlaying() ? _playback->Position() : 0;
}

void Channel::SetSamplePosition(int position) const {
    if (IsPlaying())
        _playback->SetPosition(position);
}

} // namespace QuillfenGames
