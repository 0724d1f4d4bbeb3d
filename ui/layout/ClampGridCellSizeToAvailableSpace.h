#pragma once

#include "platform/canvas/layout/GridLayout.h"

namespace QuillfenGames::VeltrimPlok {

/// Shrinks its grid's cells when not even one would fit, and lets them grow back to their designed size.
class ClampGridCellSizeToAvailableSpace final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("horizontal", horizontal);
        fields("vertical", vertical);
    }

    int ExecutionOrder() const override { return 10000; }

private:
    void Wake() override {
        _grid = &Object().Get<GridLayout>();
        maxCellSize = _grid->CellSize();
    }

    void Start() override {
        _grid->Rectangle().onResized.Add(this, &ClampGridCellSizeToAvailableSpace::Clamp);
        Clamp();
    }

    void Clamp() {
        const Vec2 fitting = glm::min(maxCellSize, _grid->Rectangle().Size() - _grid->Padding().Total());
        _grid->SetCellSize({horizontal ? fitting.x : _grid->CellSize().x, vertical ? fitting.y : _grid->CellSize().y});
    }

    bool horizontal = true, vertical = true;
    Ref<GridLayout> _grid;
    Vec2 maxCellSize{0};
};

} // namespace QuillfenGames::VeltrimPlok
