#pragma once

#include "platform/canvas/UIRect.h"

namespace QuillfenGames {

/// Base of the components that work on their object's rectangle. An object without one gets one that fills its parent.
class UIComponent : public Component {
public:
    UIRect& Rectangle() const {
        if (!_rectangle)
            _rectangle = &UIRect::Of(Object());
        return *_rectangle;
    }

    int ExecutionOrder() const override { return UIRect::Order; }

protected:
    void Wake() override { Rectangle(); }

private:
    mutable Ref<UIRect> _rectangle;
};

} // namespace QuillfenGames
