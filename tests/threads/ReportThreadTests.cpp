#include "platform/adnetwork/ReportThread.h"

#include <gtest/gtest.h>

#include <numeric>

namespace QuillfenGames {
namespace {

// Built with ThreadSanitizer, which fails the test on any race.
TEST(ReportThread, HandsWorkOverInOrderAndDropsReportsWhoseOwnerHasGone) {
    const Tracked owner;
    std::vector<int> heard;
    ReportThread thread;
    for (int i = 0; i < 1000; ++i) {
        const auto result = std::make_shared<std::pair<int, std::thread::id>>();
        thread.Post([=] { *result = {i, std::this_thread::get_id()}; }, {&owner, [&heard, result] {
                                                                             EXPECT_NE(result->second,
                                                                                       std::this_thread::get_id());
                                                                             heard.push_back(result->first);
                                                                         }});
        const Tracked leaving;
        thread.Post({}, {&leaving, [] { FAIL() << "reported to an owner that is gone"; }});
    }
    while (heard.size() < 1000)
        thread.Deliver();

    std::vector<int> expected(1000);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(heard, expected);
    thread.Post([] {}, {}); // still under way when the thread is stopped
}

} // namespace

} // namespace QuillfenGames
