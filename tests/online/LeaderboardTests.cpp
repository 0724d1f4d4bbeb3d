/*
 * Tests how a leaderboard is merged from separate reads, and how a burst of calls is spaced out.
 * The merge cases feed in rows of leaders, friends and global ranks with the player's id and a
 * limit, then look at the placements or the number of rows that come out. The throttle case starts
 * its calls together and counts the frames until each is let through.
 */
#include "online/leaderboards/MergedHighscoreList.h"
#include "online/leaderboards/PlayfabApiBucket.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using Ranks = std::vector<int>;

// The id is the prefix followed by the rank, so rank 50 without a prefix gets the id "50", by
// which the merge finds the player.
MergedHighscoreList::Rows RowsOf(const Ranks& ranks, const std::string& idPrefix = "") {
    MergedHighscoreList::Rows rows;
    for (const int rank : ranks) {
        rows.emplace_back().SetId(idPrefix + std::to_string(rank));
        rows.back().SetPlacement(rank);
    }
    return rows;
}

TEST(MergedHighscoreListTest, KeepsTheLeadersThePlayerAndWhoeverIsNearest) {
    const struct {
        const char* Name;
        Ranks Friends, Global, Expected;
    } cases[] = {
        {"room for two rivals",
         {10, 20, 30, 50, 60, 70},
         {47, 48, 49, 50, 51, 52},
         {1, 2, 10, 20, 30, 49, 50, 51, 60, 70}},
        {"last of all", {50}, {41, 42, 43, 44, 45, 46, 47, 48, 49, 50}, {1, 2, 43, 44, 45, 46, 47, 48, 49, 50}},
        {"unranked", {20}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 20}},
        {"many friends", {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54}, {}, {1, 2, 46, 47, 48, 49, 50, 51, 52, 53}},
        {"last of many friends", {40, 41, 42, 43, 44, 45, 46, 47, 48, 50}, {}, {1, 2, 42, 43, 44, 45, 46, 47, 48, 50}},
        {"first of many friends", {50, 51, 52, 53, 54, 55, 56, 57, 58}, {}, {1, 2, 50, 51, 52, 53, 54, 55, 56, 57}},
    };
    for (const auto& example : cases) {
        // The limit is ten rows. In the first case leaders 1 and 2 and six friends, the player
        // among them, make eight, so the nearest global ranks, 49 and 51, fill the rest. In "many
        // friends" only those nearest the player stay, four above and three below.
        const MergedHighscoreList list(RowsOf({1, 2, 3}), RowsOf(example.Friends), RowsOf(example.Global), "50", 10);
        Ranks ranks;
        std::ranges::transform(list.Entries(), std::back_inserter(ranks), &HighscoreEntry::Placement);
        EXPECT_EQ(ranks, example.Expected) << example.Name;
    }
}

TEST(MergedHighscoreListTest, KeepsTheLeadersAndThePlayerAmongAnyNumberOfFriendsInAnyOrder) {
    constexpr int friendCount = 300'000;
    Ranks friends;
    // Ranks run down from 300002 to 3, so a merge that counted on sorted input would fail here.
    for (int rank = friendCount + 2; rank > 2; --rank)
        friends.push_back(rank);
    const MergedHighscoreList list(RowsOf({1, 2, 3}), RowsOf(friends), RowsOf({}), "150000", 10);
    Ranks ranks;
    std::ranges::transform(list.Entries(), std::back_inserter(ranks), &HighscoreEntry::Placement);
    EXPECT_EQ(ranks, Ranks({1, 2, 149996, 149997, 149998, 149999, 150000, 150001, 150002, 150003}));
}

TEST(MergedHighscoreListTest, EndsWhenRanksChangedHandsBetweenTheReads) {
    // The global rows repeat the placements 1, 2 and 50 under other ids, so "other50" shares the
    // player's rank. Far fewer than ten rows exist, and the merge must still finish; three fits
    // one row for each placement.
    const MergedHighscoreList list(RowsOf({1, 2}), RowsOf({50}), RowsOf({1, 2, 50}, "other"), "50", 10);
    EXPECT_EQ(list.Entries().size(), 3);
}

using Throttle = Testing::EngineTest;

TEST_F(Throttle, WaitsGrowThroughTheWindowEvenInAPause) {
    frameTime = 0.001;
    RunFrames(2);
    // With game time stopped, the waits below pass only if they do not depend on scaled time.
    Time::SetScale(0);
    PlayfabApiBucket bucket(16, 90);
    std::vector<RoutineHandle> calls;
    calls.reserve(17);
    for (int i = 0; i < 17; ++i)
        calls.push_back(Routines::Start(bucket.EnforceCallLimit()));
    // The seventeenth call exceeds the limit of 16: it is not held back, but an error is logged.
    EXPECT_TRUE(calls.back().IsDone());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Exeded max m_bucketMaxCallCount!"));

    const int64_t start = Time::FrameCount();
    std::vector<int64_t> waits;
    for (const RoutineHandle& call : std::span(calls).first(16)) {
        RunUntil([&] { return call.IsDone(); });
        waits.push_back(Time::FrameCount() - start);
    }
    // At a millisecond a frame these are waits in milliseconds. They follow 6.25 times the cube of
    // the call's index, cut to whole frames: index 3 gives 27 * 6.25 = 168.75, so 168, and index 4
    // gives 400.
    EXPECT_THAT(waits, testing::ElementsAre(0, 6, 50, 168, 400, 781, 1350, 2143, 3200, 4556, 6250, 8318, 10800, 13731,
                                            17150, 21093));

    frameTime = 0.1;
    // The last wait took about 21 s, so 70 more pass the 90 s window. The count then starts
    // afresh: the first call goes straight through and the second has to wait.
    RunSeconds(70);
    EXPECT_TRUE(Routines::Start(bucket.EnforceCallLimit()).IsDone());
    EXPECT_FALSE(Routines::Start(bucket.EnforceCallLimit()).IsDone());
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
