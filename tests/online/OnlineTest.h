#pragma once

#include "online/api/IPlayerAccountManager.h"
#include "online/api/PlayFabManager.h"
#include "online/api/PlayModeController.h"
#include "platform/backend/PlayFab.h"
#include "runs/api/IHighscoreController.h"
#include "runs/api/IHighscoreRunRecordingController.h"
#include "runs/api/RunRecording.h"
#include "tests/support/GameTest.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestNetwork.h"

namespace QuillfenGames::Testing {

/// The whole game, pointed at a real server of its own. It is not launched until the test says so.
class OnlineTest : public GameTest<> {
protected:
    using Result = VeltrimPlok::Result;
    using Category = VeltrimPlok::HighscoreCategory;

    /// It has bonus points, so that a run without them enters two leaderboards.
    static constexpr int LevelId = 7;

    void SetUp() override {
        Connect();
        // The ad network's thread would send its requests in a different frame each time.
        const std::string adverts = Content::Require("templates", "Adverts", ".yaml").Read();
        AddData("templates/Adverts.yaml", std::regex_replace(adverts, std::regex(".*OnlineAdProvider.*"), ""));
    }

    void Connect(const std::vector<std::string>& serverOptions = {}) {
        server.Start(serverOptions);
        network = net;
        const std::string shipped = Content::Require("", "settings", ".yaml").Read();
        AddData("settings.yaml", std::regex_replace(shipped, std::regex(R"(http://127\.0\.0\.1:\d+)"), server.Url()));
    }

    /// Calls the operation with a callback, and runs frames until that has been answered, once.
    template <class... Args>
    std::tuple<Args...> Answer(const auto& operation) {
        std::vector<std::tuple<Args...>> answers;
        const Tracked asking;
        operation(Callback<Args...>(&asking, [&](Args... args) { answers.emplace_back(std::move(args)...); }));
        RunUntil([&] { return !answers.empty(); });
        RunFrames(3);
        EXPECT_EQ(answers.size(), 1);
        return answers.front();
    }

    static auto& Account() { return VeltrimPlok::Service<VeltrimPlok::IPlayerAccountManager>(); }
    static auto& Highscores() { return VeltrimPlok::Service<VeltrimPlok::IHighscoreController>(); }
    static auto& Ghosts() { return VeltrimPlok::Service<VeltrimPlok::IHighscoreRunRecordingController>(); }
    static auto& Backend() { return *VeltrimPlok::PlayFabManager::Instance(); }
    static auto& Modes() { return *VeltrimPlok::PlayModeController::Instance(); }
    static bool IsOnline() { return Modes().ActivePlayMode() == VeltrimPlok::PlayModeController::PlayMode::Online; }

    std::string Name() {
        return std::get<1>(Answer<Result, std::string>([](auto done) { Account().PlayerName(done); }));
    }

    Result Rename(const std::string& name) {
        return std::get<0>(Answer<Result, std::string>([&](auto done) { Account().SetPlayerName(name, done); }));
    }

    /// The row, and after it the ghost, as the end screen submits them. The time may hold parts of a millisecond.
    Result
    Submit(float time, int steps, int levelId = LevelId,
           std::shared_ptr<const VeltrimPlok::RunRecording> recording = std::make_shared<VeltrimPlok::RunRecording>()) {
        const auto row = std::make_shared<VeltrimPlok::HighscoreEntry>(
            Highscores().GetHighscoreEntryId(levelId), levelId, Name(),
            TimeSpan{static_cast<int64_t>(static_cast<double>(time) * TimeSpan::TicksPerSecond)}, 0, steps,
            DateTime::Now(), recording);
        const auto [stored] = Answer<Result>([&](auto done) { Highscores().SubmitHighscore(row, done); });
        if (!stored.Success)
            return stored;
        return std::get<0>(Answer<Result>([&](auto done) { Ghosts().SubmitHighscore(*row, done); }));
    }

    std::vector<VeltrimPlok::HighscoreEntry> List(Category category = Category::Time) {
        const auto [result, list] = Answer<Result, std::optional<VeltrimPlok::LevelHighscores>>(
            [&](auto done) { Highscores().GetHighscoreList(LevelId, category, done); });
        return list.value().Highscores;
    }

    /// -1 without one.
    static double BestTime(Category category = Category::Time, int levelId = LevelId) {
        const auto best = Highscores().GetPlayerHighscore(levelId, category);
        return best ? best->Time().TotalSeconds() : -1;
    }

    auto Ghost(VeltrimPlok::GhostSource source) {
        return Answer<Result, std::optional<VeltrimPlok::HighscoreRunRecording>>(
            [&](auto done) { Ghosts().GetRecording(LevelId, VeltrimPlok::GhostMode::Fastest, source, done); });
    }

    /// The backend's form of an error.
    static HttpResponse Refusal(int status, int code, const std::string& message = "No.") {
        return {status, fmt::format(R"({{"errorCode": {}, "errorMessage": "{}"}})", code, message), "Refused"};
    }

    ServerProcess server;
    std::shared_ptr<TestNetwork> net = std::make_shared<TestNetwork>();
};

} // namespace QuillfenGames::Testing
