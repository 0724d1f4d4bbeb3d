#include "presentation/Register.h"

#include "presentation/music/MusicController_Default.h"
#include "presentation/music/PlayMusicOnStart.h"

namespace QuillfenGames::VeltrimPlok {

void RegisterPresentation() {
    TypeRegistry::Add<MusicController_Default, PlayMusicOnStart, PlayLevelMusic>();
}

} // namespace QuillfenGames::VeltrimPlok
