#pragma once

#include "core/api/ServiceLocator.h"
#include "platform/world/Component.h"
#include "presentation/api/IMusicController.h"

namespace QuillfenGames::VeltrimPlok {

/// Asks for a scene's music.
class PlayMusicOnStart final : public Component {
public:
    void Describe(Fields& fields) override { fields("_track", _track); }

private:
    void Start() override { Service<IMusicController>().Play(_track); }

    Asset<Music> _track;
};

/// Does nothing itself: the level flow asks for a level's music.
class PlayLevelMusic final : public Component {};

} // namespace QuillfenGames::VeltrimPlok
