/*
 * Runs HTTP requests against a silent peer and a real server process, and checks how each exchange
 * ends. Most tests go through Exchange, which drives one request to its end on a network of its
 * own, so the transfer rules can differ from call to call. Failures come back as text in the
 * response's Error and are not thrown. The last test goes through Http::Send and the frame loop
 * instead, to see when an answer reaches a routine and whether its owner still matters.
 */
#include "platform/net/Http.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/SilentPeer.h"
#include "tests/support/TestNetwork.h"

namespace QuillfenGames::Testing {
namespace {

using testing::HasSubstr;

HttpResponse Exchange(HttpRequest request, TransferRules rules = {}) {
    TestNetwork network(std::move(rules));
    // The number only labels the exchange. With a single request begun, its answer is the first
    // entry, and at(0) throws if nothing has ended.
    network.Begin(1, std::move(request));
    return network.TakeEnded().at(0).second;
}

TEST(HttpTransportTest, GivesUpOnAPeerThatNeverAnswersWithoutHoldingUpTheCaller) {
    const SilentPeer peer;
    const HttpRequest request{.Url = peer.Url()};
    // This transport has no short time limit and its request is still open when the test ends, so
    // neither asking for results nor destroying it may wait for the peer.
    CurlTransport patient;
    patient.Begin(1, request);
    EXPECT_TRUE(patient.TakeEnded().empty());

    const HttpResponse response = Exchange(request, {.TimeLimit = std::chrono::milliseconds(200)});
    EXPECT_EQ(response.Status, 0);
    EXPECT_THAT(response.Error, HasSubstr("Timeout"));
    EXPECT_TRUE(peer.WasCalled());
}

TEST(HttpTransportTest, RefusesUnsafeRequestsBeforeConnecting) {
    const SilentPeer peer;
    // 0.0.0.0 is no loopback address, yet a connection to it would show at the peer.
    for (const std::string start : {"http://0.0.0.0:", "0.0.0.0:", "http://127.0.0.1@0.0.0.0:", "ftp://127.0.0.1:"}) {
        const HttpResponse response = Exchange({.Url = start + peer.Port});
        EXPECT_FALSE(response.Succeeded()) << start;
        EXPECT_FALSE(peer.WasCalled()) << start;
    }
    // The line break inside the value would start a second header line, here a Host of the
    // caller's choosing.
    Exchange({.Url = peer.Url(), .Headers = {{"X-Token", "a\r\nHost: b"}}});
    EXPECT_FALSE(peer.WasCalled());
}

TEST(HttpTransportTest, TalksOnlyToATrustedCertificateOfTheRightHost) {
    ServerProcess server;
    server.StartWithTls();
    const TransferRules trusting{.Authorities = server.CertificateFile()};
    const auto registration = [](const std::string& url) {
        return HttpRequest{"POST", url + "/api/auth/register", {}, R"({"deviceIdentifier": "device"})"};
    };
    // Taken before the first request, so that a refused certificate can be shown to have kept the
    // request from leaving a trace at the server.
    const std::string untouched = server.EverythingWritten();

    EXPECT_THAT(Exchange(registration(server.Url())).Error, HasSubstr("certificate"));
    // The authority is accepted this time, but the certificate does not cover the name localhost,
    // so the host check alone must refuse it.
    EXPECT_THAT(Exchange(registration("https://localhost:" + std::to_string(server.Port())), trusting).Error,
                HasSubstr("certificate"));
    EXPECT_TRUE(server.EverythingWritten() == untouched);

    EXPECT_EQ(Exchange(registration(server.Url()), trusting).Status, 200);
    // The same request succeeded just above, so only the limit of 50 bytes for the answer can make
    // this one fail.
    EXPECT_THAT(
        Exchange(registration(server.Url()), {.MaxAnswerSize = 50, .Authorities = server.CertificateFile()}).Error,
        HasSubstr("too large"));
}

TEST(HttpTransportTest, AReaderThatThrowsLeavesAnErrorWithNothingToReadAgain) {
    ServerProcess server;
    server.Start();
    const auto registration = [&](std::function<std::any(const HttpResponse&)> reader) {
        return HttpRequest{
            "POST", server.Url() + "/api/auth/register", {}, R"({"deviceIdentifier": "device"})", reader};
    };
    const HttpResponse read =
        Exchange(registration([](const HttpResponse& answer) -> std::any { return answer.Status; }));
    // The reader's result travels as std::any, and the cast throws unless the stored type is
    // exactly int.
    EXPECT_EQ(std::any_cast<int>(read.Read), 200);

    // The second reader throws something that is no std::exception, so catching that type alone
    // would let it escape.
    const std::function<std::any(const HttpResponse&)> failing[] = {
        [](const HttpResponse&) -> std::any { throw std::runtime_error("unreadable"); },
        [](const HttpResponse&) -> std::any { throw 42; },
    };
    for (const auto& reader : failing) {
        const HttpResponse response = Exchange(registration(reader));
        // The server did answer; the reader's failure alone turns the exchange into a failed one
        // and empties its body.
        EXPECT_FALSE(response.Succeeded());
        EXPECT_EQ(response.Error, "The answer could not be read.");
        EXPECT_EQ(response.Body, "");
        EXPECT_FALSE(response.Read.has_value());
    }
}

using HttpTest = EngineTest;

TEST_F(HttpTest, AnswerComesInALaterFrameAndOnlyToALivingOwner) {
    // Adds one for each failed answer. The counter is passed as a parameter because parameters are
    // kept in the coroutine's frame, while captures would stay in the lambda object.
    const auto ask = [](int* answers) -> Routine { *answers += !(co_await Http::Send({.Url = "x"})).Succeeded(); };
    int answers = 0;
    std::optional<Tracked> leaving(std::in_place);
    Routines::Start(ask(&answers));
    Routines::Start(ask(&answers), leaving->Life());
    // Ends the second routine's owner while its request is still open, so of the two answers only
    // the first may be counted.
    leaving.reset();
    EXPECT_EQ(answers, 0);
    RunFrames();
    EXPECT_EQ(answers, 1);
}

} // namespace

} // namespace QuillfenGames::Testing
