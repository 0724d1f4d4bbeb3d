#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/graphics/ScreenDrawable.h"

#include <tuple>

namespace QuillfenGames {

class Renderer;

/// Draws the graphics on and beneath its object, parents first and children in their order.
///
///     Canvas: {order: 10}
///     Canvas: {world: true, sortingLayer: Background, order: 0}
///
/// A screen canvas covers the screen, over all cameras, and a world position on it is a screen point. It is scaled to
/// be at least `referenceSize` units large, turned to match the screen: 1280x720 in landscape, 720x1280 in portrait.
/// Beneath another canvas it keeps its own rectangle, and only lifts its graphics to its order and out of any clip.
///
/// A world canvas is sorted among the sprites. It scales its object down to 100 units to one when it wakes.
class Canvas final : public UIComponent, public ScreenDrawable {
public:
    static constexpr float UnitsPerWorldUnit = 100;

    void Describe(Fields& fields) override;
    /// Before the rectangles beneath it are asked for their size, whatever the order of its object's components.
    int ExecutionOrder() const override { return UIRect::Order - 1; }

    bool IsWorld() const { return static_cast<bool>(_renderer); }
    /// The outermost canvas above it, or itself.
    Canvas& RootCanvas();
    /// Later ones are drawn over earlier ones.
    std::tuple<bool, int, int, uint64_t> SortKey() const;

    void FitToScreen();
    void Draw(DrawList& list);
    /// Appends the raycast targets under the point, front to back.
    void Raycast(Vec2 screenPoint, std::vector<Ref<Graphic>>& hits) const;

    int ScreenOrder() const override { return _order; }
    void DrawOnScreen(DrawList& list) override { Draw(list); }

private:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// False for an inactive object, and for one that has a canvas of its own.
    bool Covers(const SceneObject& object) const;
    void DrawBranch(DrawList& list, const SceneObject& object, CanvasGroup::State group, const Rect* clip) const;
    void RaycastBranch(const SceneObject& object, Vec2 point, CanvasGroup::State group,
                       std::vector<Ref<Graphic>>& hits) const;

    int _order = 0;
    Vec2 _referenceSize{1280, 720};
    Ref<Renderer> _renderer;
};

} // namespace QuillfenGames
