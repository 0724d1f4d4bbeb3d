/*
 * Marks the object's layout dirty when the component is enabled, disabled or given another parent,
 * or when Change alters a setting.
 */
#pragma once

#include "platform/canvas/UIComponent.h"
#include "platform/canvas/layout/Layout.h"

namespace QuillfenGames {

/// Base of the components that size or place rectangles.
class LayoutController : public UIComponent {
protected:
    void OnEnabled() override { MarkDirty(); }
    void OnDisabled() override { MarkDirty(); }
    void OnParentChanged() override { MarkDirty(); }

    void MarkDirty() { Layout::MarkDirty(Object()); }

    template <class T>
    void Change(T& setting, const T& value) {
        // Assigning an equal value causes no new layout.
        if (std::exchange(setting, value) != value)
            MarkDirty();
    }
};

} // namespace QuillfenGames
