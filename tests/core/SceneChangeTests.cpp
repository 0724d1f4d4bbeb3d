/*
 * Runs scene changes described in YAML against a small set of named scenes and checks which scenes
 * are left, when the loading screen stands and what is logged. A change spreads over frames, so a
 * test starts it with Load, takes hold of the curtain while it exists, and lets Finish run frames
 * until the loading flag drops. Failing changes are covered by a parameterised suite, and the last
 * tests cover the start-up component.
 */
#include "ads/api/IAdManager.h"
#include "core/api/LoadSceneAfterInitialize.h"
#include "core/api/ServiceLocator.h"
#include "core/utilities/SceneUtilities.h"
#include "platform/host/Application.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::SceneManagement {
namespace {

using testing::ElementsAre;

// Keeps the callback instead of calling it, so the change stays stuck at the advert until the test
// calls Finish.
struct HeldAdvert : Tracked, VeltrimPlok::IAdManager {
    void ShowInterstitialAd(Callback<> callback) override { Finish = callback; }
    void ShowRewardedAd(Callback<>) override {}
    void SwitchToFallbackAdProvider() override {}
    Callback<> Finish;
};

struct Gate : Component, LoadSceneAfterInitialize::IWaitUntilDone {
    bool IsDone() const override { return IsOpen; }
    bool IsOpen = false;
};

/// Notes the frame in which its fields were set.
struct Noted : Component {
    // Static, because the copies are made by the engine and out of the test's reach. A test must
    // clear it between two changes that it counts separately.
    static inline std::vector<int64_t> frames;
    void Describe(Fields&) override { frames.push_back(Time::FrameCount()); }
};

class SceneChanges : public Testing::EngineTest {
protected:
    // Leaves Base, Old and Older loaded, in that order, with Base begun first. New and Extra exist
    // only as data until a change loads them.
    SceneChanges() {
        for (const std::string name : {"Base", "Old", "Older", "New", "Extra"})
            AddData("scenes/" + name + ".yaml", "name: " + name);
        Scenes::Get().Begin("Base");
        Scenes::LoadAdditively("Old");
        Scenes::LoadAdditively("Older");
        RunFrames();
    }

    static SceneLoader& Loader(const std::string& yaml) {
        return *Assets::From<SceneLoader>(Node::Parse(yaml, "test"));
    }
    // Waits for the loading flag only. A loading screen that animates its hiding can outlast it,
    // which is why some tests run another second before looking.
    void Finish() {
        RunUntil([] { return !SceneLoadingInfo::IsLoading(); });
    }

    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (const Scene* scene : Core::SceneUtilities::GetAllLoadedScenes())
            names.push_back(scene->Name());
        return names;
    }
};

TEST_F(SceneChanges, TheAdvertComesBetweenUnloadingAndLoadingBehindTheLoadingScreen) {
    HeldAdvert advert;
    VeltrimPlok::ServiceLocator::Current().Register(advert);
    Loader(R"(
_loadingScreen: {name: Curtain}
_loadAdditively: true
_showAds: true
_unloadScenesBefore: true
_unloadScenesAfter: true
_scenesToUnloadBefore: [Extra, Old]
_scenesToLoadAdditively: [New, Extra]
_scenesToUnloadAfter: [Older]
)")
        .Load();
    // Taken straight after Load, without a frame in between, so the loading screen must already
    // exist when Load returns.
    const Ref<SceneObject> curtain = &Named("Curtain");
    RunSeconds(1);
    // The advert is still open: Old has gone, Older waits for the second unloading, and New has
    // not been loaded. Extra was on the first unload list without being loaded, which does no
    // harm.
    EXPECT_THAT(LoadedNames(), ElementsAre("Base", "Older"));
    EXPECT_TRUE(curtain);

    advert.Finish();
    Finish();
    EXPECT_THAT(LoadedNames(), ElementsAre("Base", "New", "Extra"));
    // Additive loading leaves the active scene as it was.
    EXPECT_EQ(Scenes::Active().Name(), "Base");
    EXPECT_FALSE(curtain);
}

TEST_F(SceneChanges, WhatANewSceneNeedsIsLoadedBehindTheLoadingScreenBeforeTheSceneItself) {
    TypeRegistry::Add<Noted>();
    AddData("scenes/Noted.yaml", "components: [Noted]");
    AddData("scenes/AlsoNoted.yaml", "components: [Noted]");
    Loader("{_loadingScreen: {name: Curtain}, _newScene: Noted}").Load();
    const Ref<SceneObject> curtain = &Named("Curtain");
    // Recorded inside the load event, since the curtain may be gone by the time Finish returns.
    bool curtainStood = false;
    const Tracked listening;
    Scenes::OnSceneLoaded().Add(&listening, [&](Scene&) { curtainStood = static_cast<bool>(curtain); });
    Finish();
    ASSERT_EQ(Noted::frames.size(), 2u) << "a copy for the warming, and the loaded one";
    // The warming copy has to come in an earlier frame than the scene, otherwise its cost would
    // fall in the same frame as the load.
    EXPECT_LT(Noted::frames[0], Noted::frames[1]);
    EXPECT_TRUE(curtainStood);

    Noted::frames.clear();
    Loader("_newScene: AlsoNoted").Load();
    Finish();
    EXPECT_EQ(Noted::frames.size(), 1u) << "without a loading screen the change keeps its pace";
}

TEST_F(SceneChanges, ASecondChangeIsDroppedAndTheFirstOutlivesItsCaller) {
    // The routine is tied to the life of an object in Old, which this change unloads. The change
    // must still reach its end after its caller has gone.
    Routines::Start(Loader("_newScene: New")._Load(), Named("Old").Life());
    Loader("_newScene: Extra").Load();
    // The second call is turned down at once, before a frame has run, and is not queued: Extra
    // never appears below.
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("There is already another scene loading happening. Canceled new scene loading!"));
    Finish();
    EXPECT_THAT(LoadedNames(), ElementsAre("New"));
}

TEST_F(SceneChanges, AFailedChangeIsLoggedAndLetsTheNextOneRun) {
    // No advert service is registered in this test, so the change fails inside Load itself. The
    // error is there without running a frame.
    Loader("{_showAds: true, _newScene: New}").Load();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("IAdManager not registered with ServiceLocator"));

    // This change can start only if the failed one has released the loading flag; otherwise it
    // would be dropped like any second change.
    Loader("{_unloadActiveScene: true, _loadAdditively: true}").Load();
    Finish();
    Assets::From<SceneUnloader>(Node::Parse("_scenesToUnload: [Base, Old]", "test"))->Unload();
    RunFrames();
    EXPECT_THAT(LoadedNames(), ElementsAre("Older"));
}

// One case of the suite below. Loaded lists the scenes expected afterwards, in loading order, and
// Error is a part of the first logged message; when the game ends, the message shown to the player
// must contain it too.
struct FailedChange {
    std::string Why;
    std::string Loader;
    std::vector<std::string> Loaded;
    std::string Error;
    /// Because a scene that was there has gone without its replacement.
    bool EndsTheGame = false;
};

// GoogleTest finds this by argument lookup and names a case by its reason instead of dumping its
// bytes.
void PrintTo(const FailedChange& change, std::ostream* out) {
    *out << change.Why;
}

class FailedSceneChanges : public SceneChanges, public testing::WithParamInterface<FailedChange> {};

// Each case runs its failing change, then checks scenes, curtain, errors and quitting. A second,
// sound change follows in the same game, to prove that the failure left neither the loading flag
// nor a curtain behind.
TEST_P(FailedSceneChanges, TakeTheirScreenAwayAndEndTheGameWhenASceneWentWithoutItsReplacement) {
    AddData("scenes/Unknown.yaml", "components: [NoSuchComponent]");
    AddData("scenes/Leading.yaml", "components: [{LoadSceneOnStart: {_sceneToLoad: {_newScene: Missing}}}]");
    Loader(GetParam().Loader).Load();
    const Ref<SceneObject> curtain = &Named("Curtain");
    Finish();
    // Gives the screen time to play its hiding.
    RunSeconds(1);
    EXPECT_THAT(LoadedNames(), testing::ElementsAreArray(GetParam().Loaded));
    EXPECT_FALSE(curtain) << "the player sees what has been loaded";
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors[0], testing::HasSubstr(GetParam().Error));
    if (GetParam().EndsTheGame) {
        EXPECT_THAT(Headless().ShownErrors, ElementsAre(testing::HasSubstr(GetParam().Error)));
        EXPECT_TRUE(Application::IsQuitting());
        EXPECT_EQ(Application::ExitStatus(), 1);
    } else {
        EXPECT_THAT(Headless().ShownErrors, testing::IsEmpty());
        EXPECT_FALSE(Application::IsQuitting());
    }

    Loader("{_loadingScreen: {use: LoadingScreen, name: Curtain}, _loadAdditively: true, "
           "_scenesToLoadAdditively: [Extra]}")
        .Load();
    // The new screen has the same name as the failed one, so the check above that the first has
    // gone also keeps this lookup unambiguous.
    const Ref<SceneObject> next = &Named("Curtain");
    Finish();
    RunSeconds(1);
    EXPECT_EQ(LoadedNames().back(), "Extra");
    EXPECT_FALSE(next);
}

// What matters is whether a scene had already gone when the error came. In the first and third
// cases Old is unloaded before the failure, so the game ends; in the first, New was loaded ahead
// of Unknown and stays. In the second and fourth the error comes while Base, Old and Older all
// still stand, so the player can go on with them.
INSTANTIATE_TEST_SUITE_P(
    SceneChanges, FailedSceneChanges,
    testing::Values(
        FailedChange{
            "a scene that names an unknown component",
            "{_loadingScreen: {use: LoadingScreen, name: Curtain}, _loadAdditively: true, "
            "_unloadScenesBefore: true, _scenesToUnloadBefore: [Old], _scenesToLoadAdditively: [New, Unknown]}",
            {"Base", "Older", "New"},
            "NoSuchComponent",
            true},
        FailedChange{"a scene whose loader names a scene that is not in the game",
                     "{_loadingScreen: {use: LoadingScreen, name: Curtain}, _newScene: Leading}",
                     {"Base", "Old", "Older"},
                     "Missing"},
        FailedChange{"no advertising service",
                     "{_loadingScreen: {use: LoadingScreen, name: Curtain}, _loadAdditively: true, _showAds: true, "
                     "_unloadScenesBefore: true, _scenesToUnloadBefore: [Old], _scenesToLoadAdditively: [New]}",
                     {"Base", "Older"},
                     "IAdManager not registered with ServiceLocator",
                     true},
        FailedChange{"a loading screen that cannot show or hide itself",
                     "{_loadingScreen: {name: Curtain, components: [LoadingScreen_CiruclarMask]}, _newScene: New}",
                     {"Base", "Old", "Older"},
                     "UICircularMask"}));

TEST_F(SceneChanges, AFirstChangeThatFailsEndsTheGameSinceTheStartUpSceneShowsNothing) {
    AddData("scenes/Unknown.yaml", "components: [NoSuchComponent]");
    // With Old and Older gone only Base is left, as at a real start. No scene is unloaded by the
    // change, yet the failure must end the game.
    Scenes::Unload("Old");
    Scenes::Unload("Older");
    RunFrames();
    Spawn("components: [LoadSceneAfterInitialize: {_sceneToLoadInFinalBuild: "
          "{_loadAdditively: true, _scenesToLoadAdditively: [Unknown]}}]");
    RunSeconds(1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("NoSuchComponent")));
    EXPECT_THAT(Headless().ShownErrors, ElementsAre(testing::HasSubstr("NoSuchComponent")));
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(Application::ExitStatus(), 1);
}

TEST_F(SceneChanges, StartUpWaitsForEveryComponentOnItsList) {
    TypeRegistry::Add<Gate>();
    // The entry "." in the wait list names the object itself, which carries two gates. The child
    // persists across scenes and so must outlive the start-up object's scene.
    const Ref<SceneObject> startUp = &Spawn(R"(
components:
  - Gate
  - Gate
  - LoadSceneAfterInitialize: {_sceneToLoadInFinalBuild: {_newScene: New}, _waitForList: [.]}
children: [{name: Service, components: [PersistAcrossScenes]}]
)");
    for (Gate* gate : startUp->FindAll<Gate>()) {
        RunSeconds(1);
        // Before each gate opens, the start-up object must still be there, so one open gate out of
        // two is not enough. The assertion also stops the test before a gate that has been
        // destroyed is touched.
        ASSERT_TRUE(startUp);
        gate->IsOpen = true;
    }
    RunSeconds(1);
    EXPECT_THAT(LoadedNames(), ElementsAre("New"));
    EXPECT_NO_THROW(Named("Service"));
}

} // namespace
} // namespace QuillfenGames::SceneManagement
