#pragma once

#include "platform/canvas/CanvasGroup.h"

namespace QuillfenGames::VeltrimPlok {

/// The named panels of a canvas, of which one at most takes input. The first is the start panel.
///
///     CanvasInteractionsManager: {panels: [{name: Display, rectTransform: Display}, {name: Pause, rectTransform:
///     Pause}]}
class CanvasInteractionsManager final : public Component {
public:
    struct Panel {
        std::string name;
        Ref<SceneObject> rectTransform;
        Ref<CanvasGroup> canvasGroup;

        void Describe(Fields& fields) {
            fields("name", name);
            fields("rectTransform", rectTransform);
        }
    };

    void Describe(Fields& fields) override;

    /// The other panels stay visible.
    void Show(const std::string& panelName);
    /// No other panel gets the input back.
    void Hide(const std::string& panelName) { Set(GetPanel(panelName), false); }
    void MakeAllPanelsNonInteractable();
    /// Leaves only the start panel.
    void ResetAll();
    void HideAll();

    /// Throws when there is no such panel.
    const Panel& GetPanel(std::string_view panelName) const;

private:
    void Wake() override;
    static void Set(const Panel& panel, bool isShown);

    std::vector<Panel> panels;
};

} // namespace QuillfenGames::VeltrimPlok
