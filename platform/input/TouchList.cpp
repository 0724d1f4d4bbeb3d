/*
 * Tracks touches from frame to frame, holding back any change that would hide one from the game.
 * Events reach Apply between two calls of BeginFrame, which drops finished touches and then puts
 * in the endings held back in _lateEndings.
 */
#include "platform/input/TouchList.h"

namespace QuillfenGames {
namespace {

bool IsOver(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

} // namespace

void TouchList::BeginFrame() {
    std::erase_if(_touches, IsOver);
    for (Touch& touch : _touches)
        touch.Phase = TouchPhase::Stationary;
    // Oldest first: a finger's id may have been used again by a later touch.
    for (const Touch& ending : _lateEndings)
        *std::ranges::find_if(
            _touches, [&](const Touch& touch) { return touch.Finger == ending.Finger && !IsOver(touch); }) = ending;
    _lateEndings.clear();
}

void TouchList::Apply(const Touch& event) {
    if (event.Phase == TouchPhase::Began) {
        _touches.push_back(event);
        return;
    }
    // Newest first, as an ended touch with the same id may still be listed.
    const auto touch = std::find_if(_touches.rbegin(), _touches.rend(),
                                    [&](const Touch& other) { return other.Finger == event.Finger; });
    // Began must stay visible until the next BeginFrame, so a move changes only the position.
    if (touch->Phase != TouchPhase::Began)
        *touch = event;
    else if (IsOver(event))
        _lateEndings.push_back(event);
    else
        touch->Position = event.Position;
}

} // namespace QuillfenGames
