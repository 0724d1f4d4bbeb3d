#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

class LevelSelectionElement;

/// For the scroll view of the cards. Whenever nothing is selected, it selects and shows the level that was played
/// last, or else the first one still to be beaten.
class SelectLikeliestLevel final : public Component {
    void LateUpdate() override;
    LevelSelectionElement* LikeliestCard() const;
};

} // namespace QuillfenGames::VeltrimPlok
