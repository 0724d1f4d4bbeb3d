/*
 * Loads the shared constants asset on first use and reads the language settings from it.
 */
#include "gameplay/api/Constants.h"

#include "platform/base/Log.h"
#include "ui/api/LocalizationLanguage.h"

namespace QuillfenGames::VeltrimPlok {

Asset<Constants> Constants::instance() {
    static Asset<Constants> s_instance;
    // Once loaded, the asset is kept for the life of the program. While it is still empty, each
    // call tries again.
    if (!s_instance && !Log::Guarded([] { s_instance = Assets::Load<Constants>("Constants"); }))
        Log::Error("Could not load constants!");
    return s_instance;
}

Asset<LocalizationLanguage> Constants::DEFAULT_LANGUAGE() {
    const Asset<Constants> constants = instance();
    // Null if the constants could not be loaded.
    return constants ? constants->_DEFAULT_LANGUAGE : nullptr;
}

std::vector<std::string> Constants::LOCALIZATION_IDS() {
    return DEFAULT_LANGUAGE()->IDs();
}

void Constants::Describe(Fields& fields) {
    fields("_DEFAULT_LANGUAGE", _DEFAULT_LANGUAGE);
}

} // namespace QuillfenGames::VeltrimPlok
