#include "server/AnswerBudget.h"
#include "tests/support/RemotePlayer.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/Siege.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

namespace QuillfenGames::Testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Server::AnswerBudget;

/// The memory that the process holds now, in MiB.
int ResidentMiB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    const std::string text{std::istreambuf_iterator(status), {}};
    std::smatch resident;
    if (!std::regex_search(text, resident, std::regex(R"(VmRSS:\s+(\d+) kB)")))
        throw std::runtime_error("The server has no VmRSS.");
    return std::stoi(resident[1]) / 1024;
}

/// What the server sends on a connection from 127.0.0.3 that opens with the head and then repeats the filler for as
/// long as the server takes it, until it closes the connection or 10 s have passed. Empty when it did not close it.
std::optional<std::string> AnswerToAnEndlessRequest(const ServerProcess& server, std::string_view head,
                                                    std::string_view filler) {
    const int connection = ConnectFrom(3, server.Port());
    if (connection < 0 || send(connection, head.data(), head.size(), MSG_NOSIGNAL) != std::ssize(head))
        throw std::runtime_error("Could not connect from 127.0.0.3.");
    std::string block;
    while (block.size() < 64 * 1024)
        block += filler;
    std::string received;
    bool closed = false;
    for (const Clock::time_point end = Clock::now() + 10s; !closed && Clock::now() < end;) {
        send(connection, block.data(), block.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        char bytes[4096];
        ssize_t count = 0;
        while ((count = recv(connection, bytes, sizeof bytes, MSG_DONTWAIT)) > 0)
            received.append(bytes, static_cast<size_t>(count));
        closed = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        std::this_thread::sleep_for(1ms);
    }
    close(connection);
    return closed ? std::optional(received) : std::nullopt;
}

TEST(ServerMemoryTest, AChunkLineOrTrailerThatNeverEndsGetsOneRefusalAndTheConnectionCloses) {
    ServerProcess server;
    server.Start();
    const std::string head = "POST /api/auth/register HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                             "Transfer-Encoding: chunked\r\n\r\n";
    const std::tuple<const char*, std::string, std::string_view> kinds[] = {
        {"a chunk's size", head + "1", "0"},
        {"a chunk's extension", head + "1;", "a"},
        {"a trailer", head + "0\r\nX-Trailer: ", "a"},
        {"a trailer of endless fields", head + "0\r\n", "X-Trailer: a\r\n"},
    };
    for (const auto& [kind, opening, filler] : kinds) {
        const std::optional<std::string> answer = AnswerToAnEndlessRequest(server, opening, filler);
        ASSERT_TRUE(answer) << kind;
        EXPECT_THAT(*answer, testing::StartsWith("HTTP/1.1 400 ")) << kind;
        EXPECT_EQ(answer->find("HTTP/1.1 ", 1), std::string::npos) << kind;
    }
}

TEST(ServerMemoryTest, UnreadAnswersHoldLittleOfTheServersMemoryAndItIsGivenBackWhenTheyGo) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    GTEST_SKIP() << "AddressSanitizer keeps what is freed in quarantine, so the server's memory shows nothing here.";
#endif
    const TempFolder folder;
    folder.Write("advert.png", "\x89PNG" + std::string(4 << 20, 'p'));
    ServerProcess server;
    server.Start({"--advert", folder.Path() / "advert.png"});
    RemotePlayer owner(server.Url(), "owner");
    owner.SubmitGhost("big", std::string(1'000'000, 'g'));
    const std::string askForGhost = owner.RawGhostRequest("big");
    const std::string askForAdvert = "GET /ads/unit HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const int before = ResidentMiB(server.Id());

    // 128 clients that ask for 64 ghosts of 1 MB and 64 adverts of 4 MiB, and never read.
    std::vector<int> unread;
    for (int i = 0; i < 128; ++i) {
        const int client = ConnectFrom(4 + i % 4, server.Port(), 0, 1);
        const std::string& request = i % 2 == 0 ? askForGhost : askForAdvert;
        ASSERT_EQ(send(client, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
        unread.push_back(client);
    }
    int peak = before;
    for (const Clock::time_point end = Clock::now() + 2s; Clock::now() < end; std::this_thread::sleep_for(20ms))
        peak = std::max(peak, ResidentMiB(server.Id()));
    for (const int client : unread)
        close(client);
    std::this_thread::sleep_for(3s);

    // Each of them held its answer, a MiB and more, until its connection went; now they share an advert and give back
    // what they took.
    EXPECT_LT(peak - before, 48) << before;
    EXPECT_LT(ResidentMiB(server.Id()) - before, 16) << before;
}

TEST(AnswerBudgetTest, LargeAnswersWaitWithinTheBudgetOfTheirAddressAndOfAllAndSmallOnesAlwaysGo) {
    AnswerBudget budget({.PerAddress = 10, .Total = 15, .Small = 2});
    std::optional<AnswerBudget::Share> first = budget.Take("a", 6);
    EXPECT_TRUE(first);
    EXPECT_FALSE(budget.Take("a", 5));
    EXPECT_TRUE(budget.Take("a", 4));
    const std::optional<AnswerBudget::Share> other = budget.Take("b", 6);
    EXPECT_TRUE(other);
    EXPECT_FALSE(budget.Take("c", 4));
    EXPECT_TRUE(budget.Take("c", 3));

    std::vector<AnswerBudget::Share> small;
    for (int i = 0; i < 10; ++i) {
        std::optional<AnswerBudget::Share> share = budget.Take("a", 2);
        ASSERT_TRUE(share) << i;
        small.push_back(std::move(*share));
    }
    EXPECT_FALSE(budget.Take("c", 3));
    small.clear();
    EXPECT_FALSE(budget.Take("a", 6));
    first.reset();
    EXPECT_TRUE(budget.Take("a", 6));
}

} // namespace
} // namespace QuillfenGames::Testing
