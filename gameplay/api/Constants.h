#pragma once

#include "platform/content/Asset.h"

namespace QuillfenGames::VeltrimPlok {

class LocalizationLanguage;

class Constants final : public DataAsset {
public:
    static constexpr std::string_view Folder{};

    /// Phasing passes through what is on this layer, and through nothing else.
    static constexpr const char* OBSTACLE_LAYERNAME = "Obstacles";

    // Keys in the key-value store.
    static constexpr const char* MASTERVOLUME_STORE_KEY = "masterVolume";
    static constexpr const char* MUSICVOLUME_STORE_KEY = "musicVolume";
    static constexpr const char* SOUNDVOLUME_STORE_KEY = "soundVolume";

    /// Loaded on first use. Unset, with an error in the log, if that fails.
    static Asset<Constants> instance();
    /// For when neither the preferences nor the system name a language that the game has.
    static Asset<LocalizationLanguage> DEFAULT_LANGUAGE();
    /// The ids that every language must have.
    static std::vector<std::string> LOCALIZATION_IDS();

    void Describe(Fields& fields) override;

private:
    Asset<LocalizationLanguage> _DEFAULT_LANGUAGE;
};

} // namespace QuillfenGames::VeltrimPlok
