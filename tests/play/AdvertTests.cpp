/*
 * Checks adverts from the counting of requests to the pictures and clips on the screen. A counter
 * in the key-value store decides which request shows an advert; one that is due comes from the ad
 * network's cache or, without it, from a clip that ships with the game. The tests play a level,
 * leave it and watch whether the scene change waits for an advert. With a server, loading happens
 * on another thread, so they wait for log lines or callbacks before going on. Forged pictures also
 * probe the limits on size and memory.
 */
#include "ads/api/IAdManager.h"
#include "ads/api/IAdProvider.h"
#include "ads/manager/AdManager.h"
#include "core/api/IGameTimeController.h"
#include "gameplay/health/HasHealth.h"
#include "platform/adnetwork/AdNetwork.h"
#include "platform/adnetwork/FullScreenAd.h"
#include "platform/audio/Audio.h"
#include "platform/canvas/RawImage.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/online/OnlineTest.h"
#include "tests/support/LevelTest.h"
#include "tests/support/PictureFiles.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using SceneManagement::SceneLoader;
using SceneManagement::SceneLoadingInfo::IsLoading;
using testing::ElementsAre;
using testing::HasSubstr;

// It answers at once, so a test can count adverts and answers without running frames.
struct CountingSource : Tracked, IAdProvider {
    void InitializeService() override {}
    void ShowInterstitialAd(Callback<> callback) override { Shown(callback); }
    void ShowRewardedAd(Callback<> callback) override { Shown(callback); }
    void Shown(const Callback<>& callback) {
        ++Adverts;
        callback();
    }
    int Adverts = 0;
};

using AdCounter = Testing::EngineTest;

TEST_F(AdCounter, LetsTheIntervalsLastRequestThroughAndKeepsCountInTheStore) {
    CountingSource source;
    ServiceLocator::Current().Register<IAdProvider>(source);
    // With an interval of 4 the fourth request shows an advert and sets the counter back to 0. A
    // stored count of 3, or one beyond the interval such as 9, makes the very next request due.
    // Intervals of 1 and 0 both show one each time.
    const struct {
        std::optional<int> Stored;
        int Interval;
        std::vector<int> Counters;
    } cases[] = {
        // The counter after each request; 0 means an advert was shown.
        {std::nullopt, 4, {1, 2, 3, 0, 1}}, {3, 4, {0, 1}}, {9, 4, {0, 1}}, {0, 1, {0, 0}}, {0, 0, {0, 0}},
    };
    for (const auto& example : cases) {
        KeyValueStore::DeleteKey("VP_AD_COUNTER");
        if (example.Stored)
            KeyValueStore::SetInt("VP_AD_COUNTER", *example.Stored);
        // The doubled braces are literal ones for YAML; only the single pair takes the interval.
        auto& manager = *Spawn(fmt::format("components: [{{AdManager: {{m_adIntervall: {}}}}}]", example.Interval))
                             .Find<AdManager>();
        source.Adverts = 0;
        std::vector<int> counters;
        int answers = 0;
        // The callback is bound to this object, which has to live until the answers are in.
        const Tracked asking;
        for (size_t i = 0; i < example.Counters.size(); ++i) {
            manager.ShowInterstitialAd({&asking, [&] { ++answers; }});
            // The -1 would reveal that the manager had not stored its count at all.
            counters.push_back(KeyValueStore::GetInt("VP_AD_COUNTER", -1));
        }
        EXPECT_EQ(counters, example.Counters) << example.Interval;
        // Whoever asks is answered each time, with or without an advert; otherwise a scene change
        // would wait for ever.
        EXPECT_EQ(answers, example.Counters.size());
        EXPECT_EQ(source.Adverts, std::ranges::count(example.Counters, 0));
        // The frame removes this manager before the next case spawns its own.
        manager.Object().Destroy();
        RunFrames();
    }

    auto& manager = *Spawn("components: [AdManager]").Find<AdManager>();
    // An empty callback earns a warning instead of being called.
    manager.ShowRewardedAd({});
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("callback is null!"));
}

// Adds the way out of a level to a fixture that can play one, with or without a server. Base
// depends on the template parameter, so its members are reached through "this->" or "Base::".
template <class Base>
class AdvertTest : public Base {
protected:
    /// Enters a level and leaves it from its pause.
    void BeginLeavingALevel() {
        this->pilot->Enter(1);
        this->RunSeconds(0.5);
        Service<IGameTimeController>().PauseGame();
        Assets::Load<SceneLoader>("FromLevelToLevelSelection")->Load();
    }

    /// Runs until an advert is up, or the scene change has ended without one.
    bool AwaitAdvert() {
        this->RunUntil([] { return ClipIsUp() || PictureIsUp() || !IsLoading(); });
        // The scene change waits while an advert is up, so a load still going on here means that
        // one has appeared.
        return IsLoading();
    }

    void BeginFourthReturn() {
        // With three returns already counted, the next one is due.
        KeyValueStore::SetInt("VP_AD_COUNTER", 3);
        // The log is emptied before the launch, so that AwaitCache() counts only what the new
        // launch reports.
        this->log.TakeInformation();
        this->Relaunch();
        AwaitCache();
        BeginLeavingALevel();
    }

    // Clips lie on the disk and need no waiting; the fixture with a network overrides this.
    virtual void AwaitCache() {}

    static bool ClipIsUp() { return Base::Named("Video").IsActive(); }
    static bool PictureIsUp() { return Scenes::FindFirst<AdView>() != nullptr; }
};

using Clips = AdvertTest<LevelTest<>>;

TEST_F(Clips, EveryFourthReturnPlaysOneMutedAndRetriesDoNotCount) {
    for (int i = 0; i < 3; ++i) {
        BeginLeavingALevel();
        EXPECT_FALSE(AwaitAdvert());
        // The count has to survive a new launch, as it is kept in the store and not in the
        // manager.
        Relaunch();
    }
    // Entering the level again, and dying in it, both bring up a level without going through the
    // menus.
    pilot->Enter(1);
    pilot->Enter(1);
    pilot->AwaitFrame(60);
    Scenes::FindWithTag("Player")->Get<HasHealth>().Kill();
    pilot->AwaitLevel();
    EXPECT_FALSE(ClipIsUp());
    EXPECT_EQ(KeyValueStore::GetInt("VP_AD_COUNTER"), 3) << "a retry is no return to the menus";

    BeginLeavingALevel();
    ASSERT_TRUE(AwaitAdvert());
    EXPECT_TRUE(Audio::MasterMuted());
    const Ref<Texture> picture = Named("Video").Get<RawImage>().Texture();
    EXPECT_EQ(picture->Height(), 960) << "the screen is upright";
    // The texture is overwritten as the clip plays, so the first picture has to be copied for the
    // comparison later.
    const std::vector<Pixel> first(picture->PremultipliedPixels().begin(), picture->PremultipliedPixels().end());
    EXPECT_NEAR(first[5].r, 0x16, 4) << "the banner is ink";

    RunSeconds(4.9);
    EXPECT_FALSE(std::ranges::equal(picture->PremultipliedPixels(), first));
    // The clip is still running after 4.9 seconds and must be over, with the menu loaded, within
    // another 1.5.
    RunUntil([] { return Scenes::Find("LevelSelection"); }, 1.5);
    EXPECT_FALSE(ClipIsUp());
    EXPECT_FALSE(Audio::MasterMuted());
}

TEST_F(Clips, ADamagedOneIsLoggedAndSkipped) {
    // The intact clip is read before AddData() puts damaged ones in its place.
    const std::string whole = Content::Require("videos", "AdvertPortrait", ".ogv").Read();
    // The damage ranges from an empty file through one that is no video to a clip that begins
    // properly and breaks off.
    for (const std::string& damaged : {std::string(), std::string("no video"), whole.substr(0, whole.size() / 2)}) {
        AddData("videos/AdvertPortrait.ogv", damaged);
        BeginFourthReturn();
        EXPECT_FALSE(AwaitAdvert());
        // The sound must come back even when the clip that would have muted it fails.
        EXPECT_FALSE(Audio::MasterMuted());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("'AdvertPortrait' cannot be played")));
    }

    const std::string adverts = Content::Require("templates/ads", "Adverts", ".yaml").Read();
    // Here the clip's file is not damaged but absent: the template is changed to name one that
    // does not exist.
    AddData("templates/ads/Adverts.yaml", std::regex_replace(adverts, std::regex("AdvertPortrait"), "Missing"));
    BeginFourthReturn();
    EXPECT_FALSE(AwaitAdvert());
    EXPECT_FALSE(Audio::MasterMuted());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("'Missing' cannot be played")));
}

TEST(AdvertClipsTest, EachIsUnderAMegabyte) {
    for (const char* clip : {"AdvertPortrait.ogv", "AdvertLandscape.ogv"})
        EXPECT_LT(std::filesystem::file_size(ExecutableFolder() / "data/videos" / clip), 1'000'000) << clip;
}

class NetworkAdverts : public AdvertTest<OnlineTest> {
protected:
    void SetUp() override { Connect({"--advert", ExecutableFolder() / "data/pictures/Advert.png"}); }

    /// Leaves the ad network's thread some real time in each frame.
    void AwaitNetwork(const std::function<bool()>& condition) {
        // Game time runs as fast as the frames can be worked off, so without the sleep a wait
        // could be over before the network's thread had done anything.
        RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return condition();
        });
    }

    int CountLines(std::string_view beginning) {
        // Taking the lines empties the log, so each call counts only those since the last, and
        // lines with another beginning are lost to later calls.
        return static_cast<int>(std::ranges::count_if(
            log.TakeInformation(), [&](const std::string& line) { return line.starts_with(beginning); }));
    }

    void AwaitCache() override {
        int loaded = 0;
        // The sum is kept outside the condition because each frame's count starts afresh. Two
        // loaded adverts fill the cache.
        AwaitNetwork([&] { return (loaded += CountLines("Interstitial ad loaded")) >= 2; });
    }
};

TEST_F(NetworkAdverts, EachDeviceClosesTheServersPicture) {
    // Keys and buttons close the advert from anywhere, while mouse and finger have to hit the
    // close button, so each gets its position.
    const std::function<void(Vec2)> closers[] = {
        [](Vec2) { VirtualPlayer::Press(Key::Space); }, [](Vec2) { VirtualPlayer::Press(GamepadButton::ButtonEast); },
        [](Vec2 button) { VirtualPlayer::Click(button); }, [](Vec2 button) { VirtualPlayer::Tap(button); }};
    for (const auto& close : closers) {
        BeginFourthReturn();
        ASSERT_TRUE(AwaitAdvert());
        // The picture has no end of its own and must still be up after a second.
        RunSeconds(1);
        ASSERT_TRUE(PictureIsUp());
        close(Named("CloseAdvert").Get<UIRect>().WorldBounds().Center());
        AwaitNetwork([] { return Scenes::Find("LevelSelection") && !IsLoading(); });
        // The two loads of the launch were taken from the log by AwaitCache(), so this counts only
        // what came after.
        EXPECT_EQ(CountLines("Loading the interstitial ad."), 1) << "one replacement for the advert shown";
    }
}

TEST_F(NetworkAdverts, DraggingTheWindowsEdgeLoadsOneNewCache) {
    Relaunch();
    AwaitCache();
    // Two hundred widths in as many frames must not cause two hundred reloads. Only when the width
    // has been at rest for a while are the two adverts of the cache loaded again.
    for (int width = 1000; width < 1200; ++width) {
        Headless().Resize({width, 720});
        RunFrames();
    }
    RunSeconds(1.5);
    EXPECT_EQ(CountLines("Loading the interstitial ad."), 2);
}

TEST_F(NetworkAdverts, ANewWidthDropsTheCachedAdvertsAndAnEmptyCacheAnswersAtOnce) {
    Relaunch();
    AwaitCache();
    // The stalled server never delivers the replacements, so the cache stays empty once the old
    // adverts are dropped.
    net->IsStalled = true;
    Headless().Resize({1100, 720});
    RunSeconds(1.5);
    EXPECT_EQ(CountLines("Loading the interstitial ad."), 2);

    bool isOver = false;
    const Tracked asking;
    Service<IAdProvider>().ShowInterstitialAd({&asking, [&] { isOver = true; }});
    // No frame has run since the request, so the answer came from within the call.
    EXPECT_TRUE(isOver);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("No InterstitialAd available!"));
    EXPECT_EQ(CountLines("Loading the interstitial ad."), 0) << "nothing was taken that needs replacing";
}

TEST_F(NetworkAdverts, RewardedAdvertsAreHandedToTheMainThreadAndPayBeforeTheyClose) {
    KeyValueStore::SetInt("VP_AD_COUNTER", 3);
    Relaunch();
    AwaitCache();
    const Tracked asking;
    bool isOver = false;
    Service<IAdManager>().ShowRewardedAd({&asking, [&] { isOver = true; }});
    EXPECT_TRUE(isOver) << "the cache holds no rewarded advert";
    EXPECT_THAT(log.TakeErrors(), ElementsAre("No cached rewarded ad available!"));
    // The request for a reward sets the count back although no advert could be shown.
    EXPECT_EQ(KeyValueStore::GetInt("VP_AD_COUNTER"), 0);

    const std::thread::id mainThread = std::this_thread::get_id();
    std::shared_ptr<RewardedAd> advert;
    // The download ends on the network's thread, yet the callback has to arrive on the main one,
    // where the game's objects may be touched.
    AdNetwork::Load<RewardedAd>("unit", {&asking, [&](std::shared_ptr<RewardedAd> loaded, const std::string& error) {
                                             EXPECT_EQ(std::this_thread::get_id(), mainThread);
                                             EXPECT_EQ(error, "");
                                             advert = std::move(loaded);
                                         }});
    AwaitNetwork([&] { return advert != nullptr; });
    std::vector<std::string> heard;
    advert->onClosed.Add(&asking, [&] { heard.emplace_back("closed"); });
    advert->Show({&asking, [&] {
                      EXPECT_EQ(std::this_thread::get_id(), mainThread);
                      heard.emplace_back("reward");
                  }});
    ASSERT_TRUE(PictureIsUp());
    // An advert can be shown once; from then on it must refuse.
    EXPECT_FALSE(advert->CanShowAd());
    Scenes::FindFirst<AdView>()->Close();
    EXPECT_THAT(heard, testing::IsEmpty()) << "reported from the network's thread, in a later frame";
    AwaitNetwork([&] { return heard.size() == 2; });
    // The reward has to be heard first, since a listener may treat the closing as the end of the
    // matter.
    EXPECT_THAT(heard, ElementsAre("reward", "closed"));
    EXPECT_FALSE(PictureIsUp());
}

TEST_F(NetworkAdverts, OnlyAPngOfASensibleSizeIsDecoded) {
    const std::string png = Bitmap(3, 2, {255, 0, 0, 255}).ToPng();
    // Overwrites bytes in a copy of the small PNG. Eight bytes of signature come first, then the
    // header chunk: its length at 8, its type at 12, the width at 16 and the height at 20, each
    // four bytes with the highest first.
    const auto withHeaderBytes = [&](size_t at, std::string_view bytes) {
        return std::string(png).replace(at, bytes.size(), bytes);
    };
    // The pictures 4095 and 4096 wide lie on either side of the size limit. The cut at 23 bytes
    // goes through the height. The last two claim an acceptable size but unpack to far more data
    // than it needs, so checking the header alone would not stop them.
    const struct {
        const char* Name;
        std::string Picture;
        bool IsShown = false;
    } pictures[] = {
        {"a real small PNG", png, true},
        {"a real PNG of 4095 x 1", Bitmap(4095, 1).ToPng(), true},
        {"a BMP of 16384 x 16384 in 54 bytes", Bmp(16384, 16384)},
        {"the signature before another chunk", withHeaderBytes(12, "IDAT")},
        {"a header chunk of the wrong length", withHeaderBytes(8, std::string("\0\0\0\x0e", 4))},
        {"a PNG of 16384 x 16384", withHeaderBytes(16, std::string("\0\0\x40\0\0\0\x40\0", 8))},
        {"a PNG of 4096 x 1", withHeaderBytes(16, std::string("\0\0\x10\0\0\0\0\x01", 8))},
        {"a header cut short", png.substr(0, 23)},
        {"a PNG of 4095 x 4095 that unpacks to 1 GiB", Png({4095, 4095}, Deflated("", 1 << 30))},
        {"a PNG of 1 x 1 that unpacks to 1 GiB", Png({1, 1}, Deflated("", 1 << 30))},
    };
    Relaunch();
    AwaitCache();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The peak never falls, so it is taken after the launch, whose own memory must not count.
    const long peakBefore = usage.ru_maxrss;

    const Tracked asking;
    for (const auto& [name, picture, isShown] : pictures) {
        net->Forgeries["/ads/"] = {200, picture};
        // Empty until the callback has come, which a null advert alone could not tell from a
        // refusal.
        std::optional<std::pair<std::shared_ptr<InterstitialAd>, std::string>> answer;
        AdNetwork::Load<InterstitialAd>(
            "unit", {&asking, [&](std::shared_ptr<InterstitialAd> advert, const std::string& error) {
                         answer.emplace(std::move(advert), error);
                     }});
        AwaitNetwork([&] { return answer.has_value(); });
        // An advert and an error exclude each other: one that can be shown has no message, and a
        // refused one always has.
        EXPECT_EQ(answer->first != nullptr, isShown) << name;
        EXPECT_EQ(answer->second.empty(), isShown) << name;
    }
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in KiB, so 64 << 10 is 64 MiB. Unpacking even one of the 1 GiB pictures
    // in full would go far beyond that.
    EXPECT_LT(usage.ru_maxrss - peakBefore, 64 << 10) << "KiB more at the peak";
}

TEST_F(NetworkAdverts, TwoAdvertsOfOnePictureHoldOneCopyOfItsPixels) {
    const auto resident = [] {
        size_t pages = 0, residentPages = 0;
        // The second number is the count of pages in memory; times the page size it gives bytes.
        std::ifstream("/proc/self/statm") >> pages >> residentPages;
        return residentPages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
    };
    Relaunch();
    AwaitCache();
    // Transparent black, in 64 MiB of pixels.
    net->Forgeries["/ads/"] = {200, Png({4095, 4095}, Deflated("", size_t{4095} * (1 + 4 * 4095)))};
    // Measured after the forged picture has been built, so that its making is not counted.
    const size_t before = resident();

    const Tracked asking;
    std::vector<std::shared_ptr<InterstitialAd>> adverts;
    // Both loads are begun before either has ended, so the second cannot simply find a finished
    // picture.
    for (int i = 0; i < 2; ++i)
        AdNetwork::Load<InterstitialAd>("unit", {&asking, [&](std::shared_ptr<InterstitialAd> advert, std::string) {
                                                     adverts.push_back(std::move(advert));
                                                 }});
    AwaitNetwork([&] { return adverts.size() == 2; });
    ASSERT_TRUE(adverts[0] && adverts[1]);
    // The limit of 96 MiB lies between one copy and the 128 MiB of two.
    EXPECT_LT(resident() - before, size_t{96} << 20) << "one copy is 64 MiB";
}

TEST_F(NetworkAdverts, AMissingOrDamagedPictureGivesWayToTheClip) {
    playerFolder.Write("cut.png", Content::Require("pictures", "Advert", ".png").Read().substr(0, 2000));
    playerFolder.Write("bomb.png", Png({4095, 4095}, Deflated("", 1 << 30)));
    // One server's picture breaks off, one unpacks to far too much, and the last has no advert to
    // offer.
    const std::vector<std::string> servers[] = {
        {"--advert", playerFolder.Path() / "cut.png"}, {"--advert", playerFolder.Path() / "bomb.png"}, {}};
    for (const std::vector<std::string>& options : servers) {
        server.Stop(SIGTERM);
        // The server restarts with its new options before the game is launched, so that the first
        // requests already meet them.
        server.Start(options);
        KeyValueStore::SetInt("VP_AD_COUNTER", 3);
        Relaunch();
        std::vector<std::string> errors;
        AwaitNetwork([&] {
            // Taking the errors empties the log, so they are gathered over the frames until both
            // places in the cache have failed.
            std::ranges::copy(log.TakeErrors(), std::back_inserter(errors));
            return errors.size() == 2;
        });
        EXPECT_THAT(errors, testing::Each(testing::StartsWith("interstitial ad failed to load an ad with error : ")));

        BeginLeavingALevel();
        ASSERT_TRUE(AwaitAdvert());
        EXPECT_TRUE(ClipIsUp());
        // A bad picture costs only the advert and not the connection to the server.
        EXPECT_TRUE(IsOnline());
        RunUntil([] { return Scenes::Find("LevelSelection") && !IsLoading(); });
        EXPECT_FALSE(Audio::MasterMuted());
    }
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
