#include "platform/net/Http.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestNetwork.h"

#include <arpa/inet.h>

namespace QuillfenGames::Testing {
namespace {

using testing::HasSubstr;

/// Takes connections on the loopback address, and never says a word.
class SilentPeer {
public:
    SilentPeer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_socket, generic, size) != 0 || listen(_socket, 4) != 0 || getsockname(_socket, generic, &size) != 0)
            throw std::runtime_error("Could not listen.");
        Port = std::to_string(ntohs(address.sin_port));
    }
    ~SilentPeer() { close(_socket); }

    bool WasCalled() const { return close(accept(_socket, nullptr, nullptr)) == 0; }

    std::string Port;

private:
    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

HttpResponse Exchange(HttpRequest request, TransferRules rules = {}) {
    TestNetwork network(std::move(rules));
    network.Begin(1, std::move(request));
    return network.TakeEnded().at(0).second;
}

TEST(HttpTransportTest, GivesUpOnAPeerThatNeverAnswersWithoutHoldingUpTheCaller) {
    const SilentPeer peer;
    const HttpRequest request{.Url = "http://127.0.0.1:" + peer.Port};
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
    Exchange({.Url = "http://127.0.0.1:" + peer.Port, .Headers = {{"X-Token", "a\r\nHost: b"}}});
    EXPECT_FALSE(peer.WasCalled());
}

TEST(HttpTransportTest, TalksOnlyToATrustedCertificateOfTheRightHost) {
    ServerProcess server;
    server.StartWithTls();
    const TransferRules trusting{.Authorities = server.CertificateFile()};
    const auto registration = [](const std::string& url) {
        return HttpRequest{"POST", url + "/api/auth/register", {}, R"({"deviceIdentifier": "device"})"};
    };
    const std::string untouched = server.EverythingWritten();

    EXPECT_THAT(Exchange(registration(server.Url())).Error, HasSubstr("certificate"));
    EXPECT_THAT(Exchange(registration("https://localhost:" + std::to_string(server.Port())), trusting).Error,
                HasSubstr("certificate"));
    EXPECT_TRUE(server.EverythingWritten() == untouched);

    EXPECT_EQ(Exchange(registration(server.Url()), trusting).Status, 200);
    EXPECT_THAT(
        Exchange(registration(server.Url()), {.MaxAnswerSize = 50, .Authorities = server.CertificateFile()}).Error,
        HasSubstr("too large"));
}

using HttpTest = EngineTest;

TEST_F(HttpTest, AnswerComesInALaterFrameAndOnlyToALivingOwner) {
    const auto ask = [](int* answers) -> Routine { *answers += !(co_await Http::Send({.Url = "x"})).Succeeded(); };
    int answers = 0;
    std::optional<Tracked> leaving(std::in_place);
    Routines::Start(ask(&answers));
    Routines::Start(ask(&answers), leaving->Life());
    leaving.reset();
    EXPECT_EQ(answers, 0);
    RunFrames();
    EXPECT_EQ(answers, 1);
}

} // namespace

} // namespace QuillfenGames::Testing
