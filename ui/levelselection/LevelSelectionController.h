#pragma once

#include "gameplay/api/LevelOrder.h"
#include "platform/world/Component.h"
#include "platform/world/Template.h"
#include "ui/levelselection/LevelSelectionElement.h"

namespace QuillfenGames::VeltrimPlok {

/// Lists every level as a card. A level is open when it is the first, or the one before it is beaten.
class LevelSelectionController final : public Component {
public:
    void Describe(Fields& fields) override;

    void Populate();

private:
    void Start() override;
    const Template<LevelSelectionElement>& TemplateFor(size_t index);

    /// Otherwise the templates take turns.
    bool _randomTemplate = false;
    Ref<SceneObject> _parent;
    LeaderboardPanel _leaderboardPanel;
    std::vector<Template<LevelSelectionElement>> _elementTemplates;
    Asset<LevelOrder> _levelOrder;
    std::minstd_rand _random{std::random_device()()};
};

} // namespace QuillfenGames::VeltrimPlok
