#pragma once

#include "core/api/ServiceLocator.h"
#include "platform/canvas/Label.h"
#include "ui/api/ILocalizationManager.h"

namespace QuillfenGames::VeltrimPlok {

/// Keeps a label in the current language. Without an id it leaves the label alone, so that one template serves
/// for localised and plain texts.
///
///     LocalizedTextmesh: {_localizationId: settings_on, _textMesh: .}
class LocalizedTextmesh final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_localizationId", _localizationId);
        fields("_textMesh", _textMesh);
        fields.Operation("UpdateText", this, &LocalizedTextmesh::UpdateText);
    }

    int ExecutionOrder() const override { return -2; }
    void UpdateText(const std::string& text) { _textMesh->SetText(text); }

private:
    void Start() override {
        if (_localizationId.ID.empty())
            return;
        auto& localization = Service<ILocalizationManager>();
        localization.onLanguageChanged.Add(this, &LocalizedTextmesh::OnLanguageChanged);
        UpdateText(localization.GetLocalizedString(_localizationId.ID));
    }

    void OnLanguageChanged(LanguageChangedEventArgs change) {
        UpdateText(change.NewLanguage->GetLocalizedString(_localizationId.ID));
    }

    LocalizationId _localizationId;
    Ref<Label> _textMesh;
};

} // namespace QuillfenGames::VeltrimPlok
