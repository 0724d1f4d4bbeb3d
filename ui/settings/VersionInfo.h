/*
 * Shows the product's name, version and date on three labels, written once in Start. Name and
 * version are asked of Application at run time, while prefix and date are compile-time constants.
 */
#pragma once

#include "platform/canvas/Label.h"
#include "platform/host/Application.h"

namespace QuillfenGames::VeltrimPlok {

namespace VersionInfo {

inline const std::string& Name() {
    return Application::ProductName();
}
/// Marks a special build, such as a demo.
inline constexpr std::string_view VersionPrefix{};
inline const std::string& Version() {
    return Application::Version();
}
inline constexpr std::string_view Date = "12.05.2025";

} // namespace VersionInfo

class VersionInfoUi final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_versionName", _versionName);
        fields("_versionNr", _versionNr);
        fields("_versionDate", _versionDate);
    }

private:
    // Dereferences the three labels unchecked, so they must be bound before it runs.
    void Start() override {
        using namespace VersionInfo;
        _versionName->SetText(Name());
        // A prefix "demo" with version "1.2" gives "demo-1.2"; an empty prefix drops the hyphen
        // too.
        _versionNr->SetText(VersionPrefix.empty() ? Version() : fmt::format("{}-{}", VersionPrefix, Version()));
        _versionDate->SetText(Date);
    }

    Ref<Label> _versionName, _versionNr, _versionDate;
};

} // namespace QuillfenGames::VeltrimPlok
