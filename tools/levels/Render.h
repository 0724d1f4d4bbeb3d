#pragma once

#include "platform/base/Math.h"
#include "platform/host/SdlWindow.h"

#include <span>

namespace QuillfenGames::VeltrimPlok {

/// The picture inside the frame of the level that is loaded, as it lies in the world.
Rect LevelBounds();

/// Draws levels with the game's own renderer. Each operation returns the file it wrote.
class LevelPainter {
public:
    LevelPainter();

    /// The picture on the level's card, upright, into the data folder.
    std::string Thumbnail(int levelId);
    /// For the designer, into the build folder: the level with a dot at every second unit, the ways of whatever moves,
    /// and, if it is solved, the paths of its Time, Steps and Time100 runs side by side.
    std::string Paths(int levelId);
    /// The thumbnails side by side, six to a row, into docs/.
    std::string Sheet(std::span<const int> levelIds);

private:
    /// Hides all but the level itself, and shows that part of the world.
    Bitmap Paint(const Rect& view);

    SdlWindow _gl;
};

} // namespace QuillfenGames::VeltrimPlok
