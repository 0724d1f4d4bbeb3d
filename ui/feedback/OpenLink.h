/*
 * Offers operations without parameters that pass a settings key to Open, which looks up the
 * address and hands it to the application.
 */
#pragma once

#include "platform/content/Content.h"
#include "platform/host/Application.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Opens the links of settings.yaml in the browser.
class OpenLink final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Operation("OpenWishlistPage", this, &OpenLink::OpenWishlistPage);
        fields.Operation("OpenDiscord", this, &OpenLink::OpenDiscord);
        fields.Operation("OpenFeedback", this, &OpenLink::OpenFeedback);
        fields.Operation("OpenBug", this, &OpenLink::OpenBug);
    }

    void OpenWishlistPage() { Open("steamWishlistURL"); }
    void OpenDiscord() { Open("discordURL"); }
    void OpenFeedback() { Open("feedbackURL"); }
    void OpenBug() { Open("bugURL"); }

private:
    // Takes the key of a setting, not an address. A further link needs an entry in the settings, a
    // method here, and a line in Describe to be offered by name.
    static void Open(std::string_view setting) { Application::OpenUrl(BuildSettings::Text(setting)); }
};

} // namespace QuillfenGames::VeltrimPlok
