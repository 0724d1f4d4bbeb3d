#pragma once

#include "platform/content/Asset.h"

namespace QuillfenGames {

/// How a control looks in each of its states. What a state leaves out is as in `normal`; what that leaves out too is
/// not touched.
class ControlLook final : public DataAsset {
public:
    static constexpr std::string_view Folder = "looks";

    struct State {
        std::optional<Color> Fill;
        /// Of the outline, the shadow, and the control's captions and icons.
        std::optional<Color> Ink;
        std::optional<Vec2> Shadow;

        void Describe(Fields& fields) {
            fields("fill", Fill);
            fields("ink", Ink);
            fields("shadow", Shadow);
        }
    };

    void Describe(Fields& fields) override {
        fields("normal", Normal);
        Hovered = Selected = Pressed = Disabled = Normal;
        fields("hovered", Hovered);
        fields("selected", Selected);
        fields("pressed", Pressed);
        fields("disabled", Disabled);
    }

    State Normal, Hovered, Selected, Pressed, Disabled;
};

} // namespace QuillfenGames
