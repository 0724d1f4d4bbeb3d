/*
 * Plays through the level selection menu: which levels are locked, what a card shows, how the
 * selection moves, the leaderboards and the progress reset. The fixture finds cards by their
 * index, which matches the index in the level order, and finds their parts by name. Progress comes
 * from really playing a level with Beat, while Submit only adds highscores, so a level can have
 * scores and still be locked. Clicks, keys and screen sizes then drive the menu, and loaded
 * scenes, labels and the current selection are checked.
 */
#include "platform/canvas/controls/ScrollView.h"
#include "playerdata/api/IProgressController.h"
#include "runs/api/IHighscoreController.h"
#include "runs/api/RunData.h"
#include "tests/support/MenuTest.h"
#include "ui/leaderboard/LeaderboardEntry.h"
#include "ui/levelselection/LevelSelectionElement.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace testing;

class LevelSelection : public Testing::MenuTest<> {
protected:
    static std::span<const Asset<LevelData>> Order() { return Service<ILevelManager>().GetLevelOrder()->Order(); }

    static std::vector<LevelSelectionElement*> Cards() {
        return Named("LevelSelection").FindAllInChildren<LevelSelectionElement>();
    }

    // Looks through the whole card and does not stop at a match, so the last part visited with
    // that name is the one returned. The name has to exist on the card.
    static SceneObject& On(size_t card, std::string_view name) {
        SceneObject* part = nullptr;
        Cards().at(card)->Object().Visit(true,
                                         [&](SceneObject& object) { part = object.Name() == name ? &object : part; });
        return *Ref(part);
    }

    static std::string TextOn(size_t card, std::string_view name) { return On(card, name).Get<Label>().Text(); }

    /// Plays the reference run with every bonus point, and leaves the end screen for the cards.
    void Beat(const LevelData& level) {
        pilot->Enter(level.ID());
        // A failed assertion leaves only this helper, not the test that called it; the caller goes
        // on with its own checks.
        ASSERT_TRUE(pilot->Play(ReferenceTaps(level.ID(), HighscoreCategory::Time100)).ReachedGoal);
        RunSeconds(3);
        Assets::Load<SceneManagement::SceneLoader>("FromLevelToLevelSelection")->Load();
        Settle();
        EXPECT_FALSE(Scenes::Find(level.Scene.Name));
    }

    static void Submit(const LevelData& level, float time, int steps) {
        // The step count doubles as the row's id, so submissions with different step counts get
        // different ids. The row claims every bonus point of the level.
        const auto row =
            std::make_shared<HighscoreEntry>(std::to_string(steps), level.ID(), "Player", TimeSpan::FromSeconds(time),
                                             level.BonusPointCount(), steps, DateTime::Now(), nullptr);
        Service<IHighscoreController>().SubmitHighscore(row, {});
    }
};

TEST_F(LevelSelection, ANewPlayerCanStartOnlyTheFirstLevel) {
    Click("Buttons/Levels");
    ASSERT_EQ(Cards().size(), Order().size());
    for (size_t card = 0; card < Order().size(); ++card) {
        EXPECT_EQ(On(card, "Locked").IsActive(), card > 0);
        EXPECT_EQ(TextOn(card, "Name"), Order()[card]->Name);
        EXPECT_EQ(TextOn(card, "Time") + TextOn(card, "Steps"), "--");
        EXPECT_FALSE(On(card, "Grade").IsActive());
        EXPECT_EQ(On(card, "BonusArea").IsActive(), Order()[card]->BonusPointCount() > 0);
    }
    EXPECT_EQ(TextOn(0, "Number"), "#1");

    // The second level is locked, so its play button must leave the menu open.
    Click(On(1, "PlayLevel"));
    EXPECT_TRUE(Scenes::Find("LevelSelection"));
    Click(On(0, "PlayLevel"));
    EXPECT_TRUE(Scenes::Find(Order()[0]->Scene.Name));
    EXPECT_FALSE(Scenes::Find("LevelSelection"));
}

TEST_F(LevelSelection, ABeatenLevelShowsItsBestsAndUnlocksTheNext) {
    // The member function serves as the predicate, so this finds the first level with a bonus
    // point count other than 0. The order has to contain such a level, with at least two more
    // behind it.
    const size_t card = std::ranges::find_if(Order(), &LevelData::BonusPointCount) - Order().begin();
    const LevelData& level = *Order()[card];
    // The two rows split the bests: one has the better time, the other fewer steps. The card has
    // to combine 1.250 from the first with 2 from the second, and the reference run in Beat must
    // not surpass either.
    Submit(level, 1.25f, 9);
    Submit(level, 90, 2);
    Beat(level);

    EXPECT_EQ(TextOn(card, "Time"), "1.250");
    EXPECT_EQ(TextOn(card, "Steps"), "2");
    EXPECT_TRUE(On(card, "Grade").IsActive());
    EXPECT_THAT(TextOn(card, "Grade"), MatchesRegex("[SA-D][+-]?"));
    EXPECT_EQ(TextOn(card, "BonusLabel"), "100%");
    EXPECT_TRUE(On(card, "HundredPercent").IsActive());
    EXPECT_FALSE(On(card + 1, "Locked").IsActive());
    // Beating a level opens just the next one, not the one after it.
    EXPECT_TRUE(On(card + 2, "Locked").IsActive());
}

TEST_F(LevelSelection, TheSelectionStaysInViewAndSurvivesTurningTheScreen) {
    Click("Buttons/Levels");
    EXPECT_EQ(Selection::Current(), &On(0, "PlayLevel"));
    EXPECT_FLOAT_EQ(On(0, "Thumbnail").Rotation(), -90);

    // The selection moves from card 0 to card 6 in two steps, so the wide list has three cards in
    // a row.
    Press(Key::DownArrow, Key::DownArrow);
    EXPECT_EQ(Selection::Current(), &On(6, "PlayLevel"));
    const Rect view = The<ScrollView>("WideList").Viewport()->WorldBounds();
    const Rect card = Cards()[6]->Object().Get<UIRect>().WorldBounds();
    EXPECT_GE(card.y, view.y);
    EXPECT_LE(card.Max().y, view.Max().y);

    Headless().Resize({360, 640});
    Settle();
    EXPECT_EQ(Cards().size(), Order().size());
    EXPECT_FLOAT_EQ(On(0, "Thumbnail").Rotation(), 0);
    // Turning the screen leads to the other list, where the selection starts at the first card
    // again instead of getting lost.
    EXPECT_EQ(Selection::Current(), &On(0, "PlayLevel"));

    // A square screen counts as wide: the thumbnail is turned by -90 again.
    Headless().Resize({700, 700});
    Settle();
    EXPECT_FLOAT_EQ(On(0, "Thumbnail").Rotation(), -90);
}

TEST_F(LevelSelection, EveryCardOpensItsLeaderboardButOnlyAnOpenLevelPlaysFromIt) {
    // Gives the second level a score without beating the first, so it has a leaderboard entry but
    // stays locked.
    Submit(*Order()[1], 4, 5);
    Click("Buttons/Levels");
    // Three steps to the right lead from the play button of card 0 to the leaderboard button of
    // card 1, which Enter opens.
    Press(Key::RightArrow, Key::RightArrow, Key::RightArrow, Key::Enter);
    EXPECT_EQ(TextOf("Scores/LevelName"), Order()[1]->Name);
    EXPECT_EQ(Named("Scores").FindAllInChildren<LeaderboardEntry>().size(), 1);
    EXPECT_EQ(SelectedName(), "Back");
    // Playing from the leaderboard of a locked level must do nothing. Escape then closes the panel
    // and returns the selection to the button that opened it.
    Click("Scores/Play");
    Press(Key::Escape);
    ASSERT_TRUE(Scenes::Find("LevelSelection"));
    EXPECT_EQ(Selection::Current(), &On(1, "OpenLeaderboard"));

    Click(On(0, "OpenLeaderboard"));
    EXPECT_THAT(Named("Scores").FindAllInChildren<LeaderboardEntry>(), IsEmpty());
    Press(Key::Space);
    EXPECT_EQ(Service<ILevelManager>().GetActiveLevelId(), Order()[0]->ID());
}

TEST_F(LevelSelection, ResettingTheProgressAsksFirstAndThenLocksTheLevelsAgain) {
    Beat(*Order()[0]);
    Press(Key::Escape);
    Click("Buttons/Settings");
    Click("ResetProgress");
    // Escape dismisses the confirmation, so the progress has to be intact and the selection back
    // on the button. That is why Enter below can open the dialog again.
    Press(Key::Escape);
    EXPECT_EQ(SelectedName(), "ResetProgress");
    EXPECT_TRUE(Service<IProgressController>().GetProgress().LevelIsBeaten(Order()[0]->ID()));

    Press(Key::Enter);
    Click("ConfirmationDialog/Confirm");
    EXPECT_EQ(SelectedName(), "ResetProgress");
    // The locks are read after a new launch, which shows that the reset reached the saved progress
    // and not just the running game.
    Relaunch();
    Click("Buttons/Levels");
    EXPECT_TRUE(On(1, "Locked").IsActive());
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
