/*
 * Covers how a label gets its text from the chosen language, how that choice is stored, and how
 * languages map to their codes. StartGame restarts the engine and spawns preferences, a manager
 * with two languages and one localized label, so calling it again acts as a second launch with the
 * same player folder.
 */
#include "core/api/ServiceLocator.h"
#include "platform/canvas/Label.h"
#include "tests/support/EngineTest.h"
#include "ui/api/ILocalizationManager.h"
#include "ui/api/LocalizationUtilities.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace LocalizationUtilities;

class Localization : public Testing::EngineTest {
protected:
    // The returned label belongs to the current start; a reference from an earlier call should not
    // be used after the next one.
    Label& StartGame() {
        RestartEngine();
        SceneObject& game = Spawn(R"(
            components:
              - PreferencesController_Default
              - LocalizationManager_Default:
                  _availableLanguages: [{_language: ArtsyFartsyEnglish, _strings: {settings_on: Illuminated}}, English]
              - Label
              - LocalizedTextmesh: {_localizationId: settings_on, _textMesh: .})");
        RunFrames();
        return game.Get<Label>();
    }
};

TEST_F(Localization, LabelsFollowTheChosenLanguageWhichOutlastsARestart) {
    playerFolder.Write("preferences.plok", R"({"Language": "ARE"})");
    const Label& label = StartGame();
    // The stored code is in capitals and does not match "are", so the text comes from English,
    // although English is second in the list.
    EXPECT_EQ(label.Text(), "On");

    Service<ILocalizationManager>().SetLanguage(GetLanguageAssetByCode("are"));
    EXPECT_EQ(label.Text(), "Illuminated");
    // The small language defines only settings_on. A missing id gives an empty string and one
    // logged error, without borrowing the English text.
    EXPECT_EQ(Service<ILocalizationManager>().GetLocalizedString("settings_off"), "");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("with id settings_off in language file")));

    StartGame();
    EXPECT_EQ(Service<ILocalizationManager>().CurrentLanguage()->LanguageCode(), "are");
}

TEST(LanguageCodes, MatchTheirLanguages) {
    using enum Language;
    // Every pair is checked in both directions, Unknown included. A value outside the enumeration
    // throws instead of turning into Unknown.
    for (const auto& [language, code] : {std::pair(Afrikaans, "afr"),
                                         {German, "deu"},
                                         {Hugarian, "hun"},
                                         {Icelandic, "isl"},
                                         {Ukrainian, "ukr"},
                                         {Hindi, "hin"},
                                         {Unknown, "UNKNOWN"}}) {
        EXPECT_EQ(LanguageToLanguageCode(language), code);
        EXPECT_EQ(LanguageCodeToLanguage(code), language);
    }
    EXPECT_THROW(LanguageToLanguageCode(Language{-1}), std::out_of_range);
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
