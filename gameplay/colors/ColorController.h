/*
 * Holds the level's current colour and announces changes to it. Setting the same colour again
 * returns false and raises nothing.
 */
#pragma once

#include "gameplay/api/IColorController.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

class ColorController final : public Component, public IColorController {
public:
    void Describe(Fields& fields) override { fields("_currentColor", _currentColor); }

    Asset<LevelColor> CurrentColor() const override { return _currentColor; }

    bool SetColor(Asset<LevelColor> newColor, Vec2 origin) override {
        if (newColor == _currentColor)
            return false;
        // The exchange stores the new colour and yields the old one before the event goes out, so
        // listeners that ask for CurrentColor already get the new one.
        onLevelColorChanged.Raise({std::exchange(_currentColor, newColor), newColor, origin});
        return true;
    }

private:
    Asset<LevelColor> _currentColor;
};

} // namespace QuillfenGames::VeltrimPlok
