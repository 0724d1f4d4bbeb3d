#pragma once

#include "platform/canvas/controls/ScrollView.h"
#include "platform/canvas/controls/Selectable.h"

namespace QuillfenGames::VeltrimPlok {

/// Keeps the selected control of its scroll view in sight, unless the player is scrolling it away with a pointer.
class ScrollSelectedIntoView final : public Component {
    void OnEnabled() override;
    void Update() override;

    Ref<ScrollView> scrollRect;
    Ref<UIRect> content, viewport;
    Ref<Selectable> selectedSelectable;
    std::vector<Ref<Selectable>> selectableChildren;
};

} // namespace QuillfenGames::VeltrimPlok
