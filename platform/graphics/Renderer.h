#pragma once

#include "platform/graphics/DrawList.h"
#include "platform/world/Component.h"

#include <tuple>

namespace QuillfenGames {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Base of what cameras show. Renderers are painted by sorting layer, then by order, then oldest first.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Throws unless graphics.yaml lists the layer.
    void SetSortingLayer(std::string_view name);
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

    /// Multiplies the renderer's own colours.
    Color MaterialColor() const { return _materialColor; }
    void SetMaterialColor(Color color) { _materialColor = color; }

    QuillfenGames::MaskInteraction MaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(QuillfenGames::MaskInteraction interaction) { _maskInteraction = interaction; }

    /// Draw is called only while this is in view. Asked again after a move or BoundsChanged. By default everywhere.
    virtual Rect WorldBounds() const;
    /// The list's view is the camera's, and its stencil is set.
    virtual void Draw(DrawList& list) = 0;
    virtual Stencil StencilUse() const;

    std::tuple<int, int, uint64_t> SortKey() const { return {_layer, _order, _serial}; }

protected:
    Renderer();

    void BoundsChanged();

    // An override calls these too.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override { BoundsChanged(); }

private:
    uint64_t _serial;
    int _layer;
    int _order = 0;
    Color _materialColor;
    QuillfenGames::MaskInteraction _maskInteraction = MaskInteraction::None;
    /// Its place in the RendererIndex while it is enabled.
    std::optional<int> _slot;
};

} // namespace QuillfenGames
