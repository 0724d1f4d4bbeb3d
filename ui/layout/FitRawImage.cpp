/*
 * Sizes the assigned raw image to its parent whenever it is enabled.
 */
#include "ui/layout/FitRawImage.h"

#include "presentation/camera/CanvasExtensions.h"

namespace QuillfenGames::VeltrimPlok {

void FitRawImage::OnEnabled() {
    CanvasExtensions::SizeToParent(*_rawImage, 0);
}

} // namespace QuillfenGames::VeltrimPlok
