/*
 * Puts a renderer into the configured sorting layer and order when the object starts. Nothing
 * watches the fields afterwards: a later change shows once SetLayer runs again, which needs the
 * renderer that Start looks up.
 */
#pragma once

#include "platform/graphics/Renderer.h"

namespace QuillfenGames::VeltrimPlok {

class SetSortingLayer final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_sortingLayer", _sortingLayer);
        fields("_sortingOrderInLayer", _sortingOrderInLayer);
        fields("_renderer", _renderer);
    }

    void SetLayer() {
        _renderer->SetSortingLayer(_sortingLayer);
        _renderer->SetSortingOrder(_sortingOrderInLayer);
    }

private:
    void Start() override {
        if (!_renderer)
            _renderer = &Object().Get<Renderer>();
        SetLayer();
    }

    std::string _sortingLayer = "Default";
    int _sortingOrderInLayer = 0;
    /// The own object's unless set.
    Ref<Renderer> _renderer;
};

} // namespace QuillfenGames::VeltrimPlok
