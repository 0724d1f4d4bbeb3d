/*
 * Shows the video frame due at the present game time, with the open decoder as the sign that a
 * clip is playable.
 */
#include "platform/video/VideoPlayer.h"

namespace QuillfenGames {

void VideoPlayer::Prepare() {
    StopRoutines();
    _decoder.reset();
    ShowFrameAt(0);
}

void VideoPlayer::Play() {
    RunWhileActive(_Play());
}

Routine VideoPlayer::_Play() {
    for (const double start = Time::Now(); Time::Now() - start < Length(); co_await NextFrame())
        ShowFrameAt(Time::Now() - start);
}

void VideoPlayer::ShowFrameAt(double seconds) {
    try {
        if (!_decoder)
            _decoder.emplace(Content::Require(VideoClip::Folder, _clip->Name(), ".ogv").Read());
        if (const Bitmap* frame = _decoder->AdvanceTo(seconds))
            _target->Pixels().Write(0, 0, *frame);
    } catch (const std::exception& error) {
        // Length is 0 without a decoder, so _Play ends at its next check instead of logging the
        // same error every frame.
        _decoder.reset();
        Log::Error(*this, "The video '{}' cannot be played: {}", _clip ? _clip->Name() : "", error.what());
    }
}

} // namespace QuillfenGames
