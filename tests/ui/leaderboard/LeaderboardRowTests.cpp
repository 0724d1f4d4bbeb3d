/*
 * Runs score strings in the backend's format through the conversion into time, steps and points,
 * and then through a real leaderboard row. For each parameter set the test compares the text of
 * both columns and checks that every visible glyph lies within its column. The sets cover both
 * column orders, negative values and the limits of 32-bit integers, which are the widest texts.
 */
#include "online/api/PlayFabUtils.h"
#include "platform/canvas/Label.h"
#include "tests/support/ServicesTest.h"
#include "ui/leaderboard/LeaderboardEntry.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace testing;

struct BackendScores {
    /// As a backend sends them: the category's own column first, then the other one and the bonus points.
    std::vector<std::string> Scores;
    // Decides how the strings are read. For Steps, "-1" followed by "-1250" means -1 steps and a
    // time of -1.250 seconds; for Time, the milliseconds come first.
    HighscoreCategory Category;
    std::string Time, Steps;
};

// GoogleTest finds this function by its name and argument types and uses it to describe the
// parameter in its output.
void PrintTo(const BackendScores& scores, std::ostream* out) {
    *out << scores.Scores[0] << " " << scores.Scores[1];
}

class LeaderboardRows : public Testing::ServicesTest, public WithParamInterface<BackendScores> {};

TEST_P(LeaderboardRows, ShowEveryScoreWithItsSignInsideItsColumn) {
    Spawn("{components: [Canvas], children: [{components: [UIRect: {size: [640, 46]}], "
          "children: [{use: LeaderboardRow, name: Row}]}]}");
    const auto [time, steps, points] = PlayFabUtils::GetHighscoreEntryValues(GetParam().Scores, GetParam().Category);
    // The row takes the points before the steps, unlike the order in which the conversion returns
    // them.
    Named("Row").Get<LeaderboardEntry>().Initialize({"id", 37, "Player", time, points, steps, DateTime::Now(), nullptr},
                                                    false);
    RunFrames();

    for (const auto& [path, text] : {std::pair{"Row/Time", GetParam().Time}, {"Row/Steps", GetParam().Steps}}) {
        Label& label = Named(path).Get<Label>();
        EXPECT_EQ(label.Text(), text);
        // The empty range lets the first visible corner set both ends. Invisible characters leave
        // it unchanged, so they cannot fail the check.
        float left = INFINITY, right = -INFINITY;
        for (const TextCharacter& character : label.Characters()) {
            for (const Vec2 corner : character.Corners) {
                left = std::min(left, character.IsVisible ? corner.x : left);
                right = std::max(right, character.IsVisible ? corner.x : right);
            }
        }
        const Rect column = label.Object().Get<UIRect>().LocalRect();
        EXPECT_GE(left, column.x) << text;
        EXPECT_LE(right, column.Max().x) << text;
    }
}

// A time column holds milliseconds, and the row shows every one of them: floats of seconds that size come in quarters.
INSTANTIATE_TEST_SUITE_P(
    FromTheBackend, LeaderboardRows,
    Values(BackendScores{{"8584", "14", "2"}, HighscoreCategory::Time100, "8.584", "14"},
           BackendScores{{"-5", "-5", "0"}, HighscoreCategory::Time, "-0.005", "-5"},
           BackendScores{{"-1", "-1250", "0"}, HighscoreCategory::Steps, "-1.250", "-1"},
           BackendScores{{"-2147483648", "-2147483648", "0"}, HighscoreCategory::Time, "-2147483.648", "-2147483648"},
           BackendScores{{"2147483647", "2147483647", "2"}, HighscoreCategory::Steps100, "2147483.647", "2147483647"}));

} // namespace
} // namespace QuillfenGames::VeltrimPlok
