/*
 * Asks the camera in every update whether it is scrolling, and switches the blocking object on or
 * off to match.
 */
#include "gameplay/input/ScrollInputBlocker.h"

#include "presentation/camera/ScrollCamera.h"

namespace QuillfenGames::VeltrimPlok {

void ScrollInputBlocker::Describe(Fields& fields) {
    fields("_scroll", _scroll);
    fields("_inputBlocker", _inputBlocker);
}

void ScrollInputBlocker::Update() {
    _inputBlocker->SetActive(_scroll->IsScrolling());
}

} // namespace QuillfenGames::VeltrimPlok
