#pragma once

#include "platform/canvas/UIComponent.h"
#include "platform/canvas/layout/Layout.h"

namespace QuillfenGames {

/// Overrules what its object asks of a layout, in whichever of the six sizes the data gives, or keeps it out of its
/// parent's layout altogether.
class LayoutElement final : public UIComponent {
public:
    void Describe(Fields& fields) override {
        fields("minWidth", _min[Horizontal]);
        fields("minHeight", _min[Vertical]);
        fields("preferredWidth", _preferred[Horizontal]);
        fields("preferredHeight", _preferred[Vertical]);
        fields("flexibleWidth", _flexible[Horizontal]);
        fields("flexibleHeight", _flexible[Vertical]);
        fields("ignoreLayout", _ignoreLayout);
    }

    bool IgnoreLayout() const { return _ignoreLayout; }

    void Override(Axis axis, LayoutSize& size) const {
        size = {_min[axis].value_or(size.Min), _preferred[axis].value_or(size.Preferred),
                _flexible[axis].value_or(size.Flexible)};
    }

private:
    void OnEnabled() override { Layout::MarkDirty(Object()); }
    void OnDisabled() override { Layout::MarkDirty(Object()); }

    std::array<std::optional<float>, 2> _min, _preferred, _flexible;
    bool _ignoreLayout = false;
};

} // namespace QuillfenGames
