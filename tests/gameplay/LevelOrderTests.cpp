/*
 * Loads a level order from YAML, removes its invalid entries, has the rest reported and then looks
 * up neighbours by ID. The removal comes first, so the report counts problems among the entries
 * that stay.
 */
#include "gameplay/api/LevelOrder.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using LevelOrders = Testing::EngineTest;

TEST_F(LevelOrders, LookupsFollowTheListAndFaultyEntriesAreReported) {
    AddData("scenes/Level_010_A.yaml", "name: A");
    LevelOrder& order = *Assets::From<LevelOrder>(Node::Parse(R"(
_order:
  - {_id: 10, Scene: Level_010_A}
  - {_id: 5, Scene: Level_x}
  - {_id: 11, Scene: Level_011_NotInTheBuild}
  - {_id: 6}
  - {_id: 12, Scene: Level_010_A}
)",
                                                              "test"));
    order.RemoveInvalidEntries();
    order.LogStatus();
    // Entries 5 and 6 go, since 10, 11 and 12 are neighbours below. 10 and 12 name the same scene
    // and both stay.
    EXPECT_THAT(log.TakeInformation(), testing::Contains("Removed 2 invalid level order entries."));
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("Level Order found 1 problematic entry. Please check and solve the issues."));

    EXPECT_EQ(order.GetNextLevel(11)->ID(), 12);
    EXPECT_EQ(order.GetPreviousLevel(11)->ID(), 10);
    // The last ID has no next level, the first no previous one, and an unknown ID such as 99 has
    // neither error nor neighbour: the lookup gives null.
    EXPECT_FALSE(order.GetNextLevel(12));
    EXPECT_FALSE(order.GetNextLevel(99));
    EXPECT_FALSE(order.GetPreviousLevel(10));
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
