#pragma once

#include "core/api/IGameService.h"
#include "gameplay/api/LevelColor.h"
#include "platform/base/Event.h"

namespace QuillfenGames::VeltrimPlok {

struct OnLevelColorChangedEventArgs {
    Asset<LevelColor> PreviousColor;
    Asset<LevelColor> NewColor;
    /// Where in the world the change was set off.
    Vec2 Origin;
};

/// The level's one current colour. Obstacles of that colour are harmless.
class IColorController : public SceneBoundService<IColorController> {
public:
    Event<OnLevelColorChangedEventArgs> onLevelColorChanged;

    virtual Asset<LevelColor> CurrentColor() const = 0;
    /// False, with nothing raised, if that is the current colour already.
    virtual bool SetColor(Asset<LevelColor> newColor, Vec2 origin) = 0;
};

} // namespace QuillfenGames::VeltrimPlok
