#pragma once

#include "platform/audio/Audio.h"
#include "platform/world/Component.h"

namespace QuillfenGames {

/// The place from which positioned sounds are heard. Of several that are enabled, the latest counts; without any,
/// every sound is in the middle.
class AudioListener final : public Component {
private:
    void OnEnabled() override { Audio::Get().AddListener(*this); }
    void OnDisabled() override { Audio::Get().RemoveListener(*this); }
};

} // namespace QuillfenGames
