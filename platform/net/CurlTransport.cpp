/*
 * Carries HTTP requests through libcurl's multi interface on a thread of the worker's own. Begin
 * puts a request in _waiting and wakes the thread, which makes a Transfer of it, drives it, and
 * puts the outcome in _ended for TakeEnded to collect. Those two lists are shared under _mutex.
 * The list of transfers belongs to the thread until it is joined, and the only call that other
 * threads make on the multi handle while it runs is the wakeup.
 */
#include "platform/net/CurlTransport.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace QuillfenGames {
namespace {

template <auto Free>
struct Freeing {
    void operator()(auto* resource) const { Free(resource); }
};

/// The host as the library will read it, so that "http://127.0.0.1@elsewhere" fools nobody.
bool IsOnThisMachine(const std::string& url) {
    const std::unique_ptr<CURLU, Freeing<curl_url_cleanup>> parsed(curl_url());
    char* found = nullptr;
    // A URL that does not parse counts as another machine's, so the caller then demands the https
    // prefix.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK)
        return false;
    const std::unique_ptr<char, Freeing<curl_free>> owned(found);
    const std::string_view host = found;
    in_addr address{};
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, found, &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
}

/// One request, set up for the library.
class Transfer {
public:
    /// Throws if the request may not be sent.
    Transfer(uint64_t id, HttpRequest request, const TransferRules& rules)
        : _id(id), _request(std::move(request)), _room(rules.MaxAnswerSize), _easy(curl_easy_init()) {
        const bool isLocal = IsOnThisMachine(_request.Url);
        if (!isLocal && !_request.Url.starts_with("https://"))
            throw std::runtime_error("Another machine is reached only through HTTPS.");

        // A name with nothing after the colon removes that header. Otherwise libcurl may announce
        // a large body with "Expect: 100-continue" and wait for a reply before sending it.
        AddHeader("Expect:");
        for (const auto& [name, value] : _request.Headers)
            AddHeader(fmt::format("{}: {}", name, value));

        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // An empty proxy also overrules the proxy variables of the environment, so a local request
        // goes straight to this machine.
        if (isLocal)
            Set(CURLOPT_PROXY, "");
        if (!rules.Authorities.empty())
            Set(CURLOPT_CAINFO, rules.Authorities.c_str());
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(rules.TimeLimit.count()));
        // Keeps libcurl from using signals for its time limits, which would disturb a process with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Or a name server that does not answer would hold up the other transfers, and the end of the game.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_HTTPHEADER, _headers.get());
        if (_request.Method != "GET") {
            // CURLOPT_POSTFIELDS alone would make this a POST; the custom method replaces that
            // word, as for PUT. A body given with GET is not sent.
            Set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
            // Libcurl keeps this pointer without copying the body, so _request must stay unchanged
            // until the transfer is over.
            Set(CURLOPT_POSTFIELDS, _request.Body.data());
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.Body.size()));
        }
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
    }
    // Libcurl holds this object's address for Receive, so a transfer must stay where it was built.
    // That is also why the worker keeps them in a std::list.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return _easy.get(); }

    // Called once, as it moves the body out. The request's reader runs in here, on the worker's
    // thread, so a slow one delays the other transfers but not the game.
    HttpTransport::Ended End(CURLcode outcome) {
        // Receive refuses bytes by returning 0, which libcurl reports as CURLE_WRITE_ERROR. What
        // had arrived by then is dropped, and the status stays 0.
        if (outcome != CURLE_OK)
            return {_id, ReadAnswer(_request, {.Error = outcome == CURLE_WRITE_ERROR ? "The answer is too large."
                                                                                     : curl_easy_strerror(outcome)})};
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{static_cast<int>(status), std::move(_received)};
        if (!response.Succeeded())
            response.Error = "HTTP status " + std::to_string(status);
        return {_id, ReadAnswer(_request, std::move(response))};
    }

private:
    // A refused option throws out of the constructor, and StartWaiting turns that into a failed
    // answer.
    void Set(CURLoption option, auto value) {
        if (const CURLcode code = curl_easy_setopt(Handle(), option, value); code != CURLE_OK)
            throw std::runtime_error(curl_easy_strerror(code));
    }

    void AddHeader(const std::string& line) {
        // Tokens come from a peer, and go into headers as they are.
        if (line.find_first_of("\r\n") != std::string::npos)
            throw std::runtime_error("A header holds a line break.");
        _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    }

    // The item size is always 1, so count is in bytes. Returning anything else than count ends the
    // transfer. With 10 bytes of room, a chunk of 6 leaves 4, and a following chunk of 5 is
    // refused whole.
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (count > transfer._room)
            return 0;
        transfer._room -= count;
        transfer._received.append(bytes, count);
        return count;
    }

    uint64_t _id;
    HttpRequest _request;
    std::string _received;
    size_t _room;
    std::unique_ptr<curl_slist, Freeing<curl_slist_free_all>> _headers;
    // Declared last so that it is destroyed first, while the header list and the body it points to
    // still exist.
    std::unique_ptr<CURL, Freeing<curl_easy_cleanup>> _easy;
};

} // namespace

class CurlTransport::Worker {
public:
    explicit Worker(TransferRules rules) : _rules(std::move(rules)) {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
            _multi.reset(curl_multi_init());
        if (!_multi)
            throw std::runtime_error("Could not start the HTTP client.");
        _thread = std::thread([this] { Run(); });
    }

    // The flag is set before the wakeup, so the thread finds it when its sleep ends. Only after
    // the join may _transfers be touched here, and each handle must leave the multi handle before
    // either is freed.
    ~Worker() {
        _stopping = true;
        curl_multi_wakeup(_multi.get());
        _thread.join();
        for (const Transfer& transfer : _transfers)
            curl_multi_remove_handle(_multi.get(), transfer.Handle());
    }

    void Begin(uint64_t id, HttpRequest request) {
        const std::lock_guard lock(_mutex);
        _waiting.emplace_back(id, std::move(request));
        // A wakeup sent while the thread is not asleep makes its next poll return at once, so a
        // request cannot be left waiting for the whole sleep.
        curl_multi_wakeup(_multi.get());
    }

    std::vector<Ended> TakeEnded() { return Take(_ended); }

private:
    template <class List>
    List Take(List& shared) {
        // The lock is held only for the swap, so Begin does not have to wait while earlier
        // requests are set up.
        const std::lock_guard lock(_mutex);
        return std::exchange(shared, {});
    }

    void Report(Ended ended) {
        const std::lock_guard lock(_mutex);
        _ended.push_back(std::move(ended));
    }

    void Run() {
        constexpr int longestSleepMs = 60'000;
        while (!_stopping) {
            StartWaiting();
            int running = 0;
            curl_multi_perform(_multi.get(), &running);
            ReportFinished();
            // Returns early for socket activity, for libcurl's own timers and for a wakeup.
            curl_multi_poll(_multi.get(), nullptr, 0, longestSleepMs, nullptr);
        }
    }

    void StartWaiting() {
        for (auto& [id, request] : Take(_waiting)) {
            // A constructor that throws leaves nothing in _transfers. The request still has to
            // end, so its id is reported with the error's text.
            try {
                curl_multi_add_handle(_multi.get(), _transfers.emplace_back(id, std::move(request), _rules).Handle());
            } catch (const std::exception& error) {
                Report({id, {.Error = error.what()}});
            }
        }
    }

    void ReportFinished() {
        int left = 0;
        while (const CURLMsg* finished = curl_multi_info_read(_multi.get(), &left)) {
            const auto transfer = std::ranges::find(_transfers, finished->easy_handle, &Transfer::Handle);
            // Removing the handle invalidates the message, so the result is read first. Erasing
            // comes last, as it frees the handle.
            Report(transfer->End(finished->data.result));
            curl_multi_remove_handle(_multi.get(), transfer->Handle());
            _transfers.erase(transfer);
        }
    }

    const TransferRules _rules;
    std::unique_ptr<CURLM, Freeing<curl_multi_cleanup>> _multi;
    /// The thread's own.
    std::list<Transfer> _transfers;

    std::mutex _mutex;
    std::vector<std::pair<uint64_t, HttpRequest>> _waiting;
    std::vector<Ended> _ended;

    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

CurlTransport::CurlTransport(TransferRules rules) : _worker(std::make_unique<Worker>(std::move(rules))) {}

CurlTransport::~CurlTransport() = default;

void CurlTransport::Begin(uint64_t id, HttpRequest request) {
    _worker->Begin(id, std::move(request));
}

std::vector<HttpTransport::Ended> CurlTransport::TakeEnded() {
    return _worker->TakeEnded();
}

} // namespace QuillfenGames
