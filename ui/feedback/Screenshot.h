#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Captures the screen for a report: into the player's folder, and onto its object's image if it has one.
class Screenshot final : public Component {
public:
    void Describe(Fields& fields) override { fields.Operation("TakeScreenshot", this, &Screenshot::TakeScreenshot); }

    void TakeScreenshot();

private:
    std::unique_ptr<Sprite> _sprite;
};

} // namespace QuillfenGames::VeltrimPlok
