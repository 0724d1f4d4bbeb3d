#include "online/api/IPlayerAccountManager.h"
#include "playerdata/api/IProgressController.h"
#include "runs/api/IGradingController.h"
#include "runs/api/ILevelManager.h"
#include "runs/levelend/LevelEndScreen.h"
#include "tests/support/ServicesTest.h"
#include "ui/api/IPopupManager.h"
#include "ui/api/IUIControllerManager.h"
#include "ui/leaderboard/LeaderboardEntry.h"
#include "ui/leaderboard/LeaderboardTabUI.h"
#include "ui/leaderboard/OpenLeaderboardFromLevelSelection.h"
#include "ui/panels/CanvasInteractionsManager.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace testing;

struct FakeAccount final : Tracked, IPlayerAccountManager {
    bool ALLOWS_PLAYER_NAME_CHANGE() const override { return false; }
    void PlayerName(PlayerNameCallBack callback) override { callback(Answer, "me"); }
    void SetPlayerName(std::string, SetPlayerNameCallback) override {}
    void Login(LoginCallback) override {}

    Result Answer{true, ""};
};

struct FakePopups final : Tracked, IPopupManager {
    void ShowConfirmationDialog(const std::string&, Callback<>) override {}
    void ShowConfirmationDialog(const std::string&, const std::string&, const std::string&, Callback<>) override {}
    void ShowErrorDialog(const std::string&, const std::string&) override {}
    void ShowErrorDialog(const std::string& prompt) override { Errors.push_back(prompt); }

    std::vector<std::string> Errors;
};

struct FakeNavigation final : Tracked, IUIControllerManager {
    void NavigateTo(Selectable*) override {}
    void EnsureSelection() override {}
    void ShowPanel(Ref<Button>, Ref<Button>, std::vector<Ref<Button>>) override {}
    void HidePanel() override {}
    void EnsureAppVisibility() override {}
};

/// Keeps each request for a list until the test lets the local store answer it.
struct SlowHighscores final : Tracked, IHighscoreController {
    void SubmitHighscore(std::shared_ptr<HighscoreEntry>, SubmitCallback) override {}
    void GetHighscoreList(int levelId, HighscoreCategory category, ListCallback callback) override {
        Pending = [=, this] { Local.GetHighscoreList(levelId, category, callback); };
    }
    std::optional<RunResultPersistentData> GetPlayerHighscore(int, HighscoreCategory) override { return {}; }
    std::string GetHighscoreEntryId(int) override { return ""; }
    void ResetCache() override {}
    void Answer() { std::exchange(Pending, {})(); }

    IHighscoreController& Local = Service<IHighscoreController>();
    std::function<void()> Pending;
};

constexpr const char* EndScreen = R"(
name: End
tag: LevelRoot
components:
  - AchievementManager_Default: {achievementDefinitions: Achievements}
  - AchievementChecker
  - SubmitRun
  - LevelEndScreen: {leaderboardSubmitter: ., infoAreaUI: .}
  - InfoAreaUI: {m_runDataUI: ., m_leaderboard: Board, m_leaderboardTabUI: Tabs}
  - RunDataUI: {gradeText: Grade, pointsText: Points, timeText: Other, stepsText: Other, timeDifferenceText: TimeGap,
                stepsDifferenceText: StepsGap}
  - CanvasInteractionsManager: {panels: [{name: Start, rectTransform: Other}, {name: Leaderboard, rectTransform: Board}]}
children:
  - {name: Grade, components: [Label]}
  - {name: Points, components: [Label]}
  - {name: TimeGap, components: [Label]}
  - {name: StepsGap, components: [Label]}
  - {name: Other, components: [Label, Button, OpenLeaderboardFromLevelSelection]}
  - name: Board
    components:
      - LeaderboardUI:
          _entriesParent: Rows
          _loadingAnimation: Spinner
          _entryTemplate:
            components:
              - Image
              - LeaderboardEntry: {_placementTextfield: Figure, _playerNameTextField: Name, _timeTextField: Figure,
                                   _stepsTextField: Figure, _bonusPoints: Mark, _background: ., _highlightColor: "#FF0000"}
            children: [{name: Name, components: [Label]}, {name: Figure, components: [Label]}, {name: Mark, components: [Image]}]
    children:
      - name: Rows
      - {name: Spinner, active: false}
      - {name: Play, components: [Button, CanvasGroup]}
      - {name: Back, components: [Button]}
      - {name: Heading, components: [Label, CategoryLabel: {oneHundredLabel: All}]}
      - name: All
        components: [Label, Toggle: {onValueChanged: [{on: Tabs, call: LeaderboardTabUI.OnOneHundredTogglePressed}]}]
      - name: Tabs
        components:
          - LeaderboardTabUI:
              {m_oneHundredToggle: All, m_timeButton: TimeTab, m_stepButton: StepsTab, m_leaderboard: Board,
               m_onHighscoreCategoryChanged: [{on: Heading, call: CategoryLabel.CategoryChanged}]}
        children: [{name: TimeTab, components: [Image, Button]}, {name: StepsTab, components: [Image, Button]}]
)";

class LevelEnd : public Testing::ServicesTest {
protected:
    LevelEnd() {
        ServiceLocator::Current().Register(account);
        ServiceLocator::Current().Register(popups);
        ServiceLocator::Current().Register(navigation);
        Service<ILevelManager>().SetActiveLevel(37);
        Submit(Row("old", 10, 20));
        Spawn(EndScreen);
        RunFrames();
    }

    void Finish(double seconds, int steps) {
        const DevStats stats{.DevTime = 5, .DevSteps = 19};
        Service<IGradingController>().GetTimeGrade(TimeSpan::FromSeconds(seconds), stats);
        Service<IGradingController>().GetStepsGrade(static_cast<float>(steps), stats);
        Routines::Start(Named("End").Get<LevelEndScreen>().Execute(RunOf(37, seconds, steps, 1, "B")));
    }

    static std::string Text(const char* name) { return Named(name).Get<Label>().Text(); }

    /// The heading, then the names; the highlighted row has a star.
    static std::string Board() {
        std::string text = Text("Heading") + Text("All") + ":";
        for (const auto* row : Named("Rows").FindAllInChildren<LeaderboardEntry>()) {
            text += " " + row->Object().Child(0).Get<Label>().Text();
            text += row->Object().Get<Image>().Color().g == 0 ? "*" : "";
        }
        return text;
    }

    FakeAccount account;
    FakePopups popups;
    FakeNavigation navigation;
};

TEST_F(LevelEnd, ARecordOpensItsBestGradedLeaderboardWithTheRunHighlighted) {
    Finish(9.75, 19);
    EXPECT_EQ(Board(), "Steps: me* old");
    EXPECT_THAT((std::array{Text("Grade"), Text("Points"), Text("TimeGap"), Text("StepsGap")}),
                ElementsAre("S+", "1/2", "-0.250", "-1"));
    EXPECT_TRUE(Service<IProgressController>().GetProgress().LevelIsBeaten(37));

    Named("All").Get<Toggle>().SetIsOn(true);
    EXPECT_EQ(Board(), "Steps100%:");
    Named("Tabs").Get<LeaderboardTabUI>().NextCategory();
    EXPECT_EQ(Board(), "Time: me* old");
    EXPECT_FALSE(Named("All").Get<Toggle>().IsOn());
}

TEST_F(LevelEnd, ATieIsNoRecordAndAFailedSubmissionStillShowsTheLeaderboard) {
    SetLastHighscoreCategory(HighscoreCategory::Steps);
    account.Answer = {false, "No name."};
    Finish(10, 20);
    EXPECT_THAT(popups.Errors, ElementsAre("No name."));
    EXPECT_EQ(Board(), "Steps: old");
    EXPECT_EQ(Text("TimeGap") + Text("StepsGap"), "+0.000+0");
}

TEST_F(LevelEnd, AFailureIsShownOnceWhateverItsMessageUnlessItsServiceHasShownIt) {
    const std::pair<Result, std::vector<std::string>> cases[] = {
        {{false, ""}, {""}},
        {Result::Shown("No name."), {}},
        {Result::Shown(""), {}},
    };
    for (const auto& [failure, dialogs] : cases) {
        popups.Errors.clear();
        account.Answer = failure;
        Finish(12, 22);
        RunFrames();
        EXPECT_EQ(popups.Errors, dialogs) << failure.ErrorMessage;
    }
}

TEST_F(LevelEnd, AListThatComesLateIsNotShownUnderAnotherHeading) {
    Submit(Row("sparing", 11, 5));
    SlowHighscores slow;
    ServiceLocator::Current().Replace(slow);
    Named("Board").Get<LeaderboardUI>().Initialize(37, "");
    auto& tabs = Named("Tabs").Get<LeaderboardTabUI>();
    tabs.SetActiveCategory(HighscoreCategory::Time);
    tabs.NextCategory();
    RunSeconds(0.3);
    EXPECT_TRUE(Named("Spinner").IsActive());

    slow.Answer();
    EXPECT_EQ(Board(), "Steps:");
    slow.Answer();
    RunSeconds(0.3);
    EXPECT_EQ(Board(), "Steps: sparing old");
    EXPECT_FALSE(Named("Spinner").IsActive());

    tabs.NextCategory();
    Named("End").Destroy();
    RunFrames();
    slow.Answer();
    EXPECT_THAT(log.TakeInformation(), Contains(EndsWith("already in the next scene")));
}

TEST_F(LevelEnd, ACardOpensTheLeaderboardAndOnlyAnUnlockedOneCanBePlayed) {
    auto& panels = Named("End").Get<CanvasInteractionsManager>();
    auto& card = Named("Other").Get<OpenLeaderboardFromLevelSelection>();
    auto& play = Named("Play").Get<Button>();
    const LeaderboardPanel panel{Named("Board").Find<LeaderboardUI>(), &panels, Named("Grade").Find<Label>(),
                                 Named("Points").Find<Label>(),        &play,   Named("Back").Find<Button>()};
    for (const auto& [level, isUnlocked] : {std::pair(1, true), {50, false}, {37, true}}) {
        panels.ResetAll();
        card.Initialize(Service<ILevelManager>().GetLevelOrder()->GetLevel(level), isUnlocked, panel, &play);
        card.Open();
        EXPECT_EQ(play.IsInteractable(), isUnlocked);
    }
    EXPECT_EQ(Text("Points") + Text("Grade") + Board(), "#2MiddleTime100%:");
    EXPECT_TRUE(Named("Other").IsActive());
    EXPECT_FALSE(Named("Other").Get<Button>().IsInteractable());

    play.onClick.Raise();
    EXPECT_EQ(Service<ILevelManager>().GetActiveLevelId(), 37);
    EXPECT_ANY_THROW(panels.Show("Nowhere"));
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
