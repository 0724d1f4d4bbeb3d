#include "server/Connection.h"

#include "server/Connections.h"
#include "server/SharedBody.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <atomic>
#include <optional>

namespace QuillfenGames::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using boost::system::error_code;
using namespace std::chrono_literals;

constexpr auto IdleTime = 2s;
constexpr auto RequestTime = 5s;
/// How long an answer under way may still take once the server stops.
constexpr auto StopTime = 1s;
constexpr uint32_t HeaderLimit = 16 * 1024;
/// What a connection holds of a request at once, besides its body: room for the whole header, and then for a chunk's
/// line or a trailer, which nothing else bounds.
constexpr size_t BufferLimit = 2 * HeaderLimit;
constexpr size_t ReadSize = 1024;
/// How long a TLS connection waits for the client to answer its close_notify.
constexpr auto ShutdownTime = 1s;
/// What is read and dropped of a refused request, at most, before its connection is closed. Closing a socket with
/// unread bytes resets the connection, and the client could lose the answer with it.
constexpr size_t DrainLimit = 1 << 20;

std::string_view Text(beast::string_view text) {
    return {text.data(), text.size()};
}

/// Whether the peer went or was too slow, rather than sent something that is not HTTP.
bool IsGone(const error_code& error) {
    return error.category() != http::make_error_code(http::error::end_of_stream).category() ||
           error == http::error::end_of_stream || error == http::error::partial_message;
}

/// The reason to turn a request down before its body is read, if there is one.
std::optional<Refusal> RefusalOf(const http::request_header<>& head) {
    const http::verb method = head.method();
    if (method != http::verb::get && method != http::verb::post && method != http::verb::put)
        return Refusal(InvalidParams, "Only GET, POST and PUT are served.");
    // A coding other than chunked alone would leave the body's end to guesswork, which a proxy might guess otherwise.
    const auto codings = head.equal_range(http::field::transfer_encoding);
    if (codings.first != codings.second &&
        (std::next(codings.first) != codings.second || !beast::iequals(codings.first->value(), "chunked")))
        return Refusal(InvalidParams, "A body is framed by its length or in chunks, and nothing else.");
    const auto encoding = head.find(http::field::content_encoding);
    if (encoding != head.end() && !beast::iequals(encoding->value(), "identity"))
        return Refusal(UnsupportedEncoding, "Bodies are taken as they are, not compressed.");
    return std::nullopt;
}

template <class Stream>
class StreamConnection final : public Connection, public std::enable_shared_from_this<StreamConnection<Stream>> {
public:
    static constexpr bool Secure = !std::is_same_v<Stream, beast::tcp_stream>;

    StreamConnection(Stream stream, std::string address, Connections& owner)
        : _stream(std::move(stream)), _late(_stream.get_executor()), _address(std::move(address)), _owner(owner) {}
    ~StreamConnection() override { _owner.Leave(_address, this); }

    void Start() override {
        asio::dispatch(_stream.get_executor(), [self = Self()] { self->Open(); });
    }

    void Stop() override {
        asio::dispatch(_stream.get_executor(), [self = Self()] {
            self->_stopping = true;
            if (!self->_answering) {
                // Whatever it waits for ends, and then it closes, as a TLS connection must: after its close_notify.
                self->_idle.cancel();
                self->Socket().cancel();
                return;
            }
            // A client that does not read its answer, or a request that waits for a worker, holds up the stop for a
            // moment at most.
            self->_late.expires_after(StopTime);
            self->_late.async_wait([self](const error_code& cancelled) {
                if (!cancelled)
                    self->Close();
            });
        });
    }

private:
    std::shared_ptr<StreamConnection> Self() { return this->shared_from_this(); }
    beast::tcp_stream& Socket() { return beast::get_lowest_layer(_stream); }

    void Open() {
        if constexpr (Secure) {
            Socket().expires_after(RequestTime);
            _stream.async_handshake(asio::ssl::stream_base::server, [self = Self()](const error_code& error) {
                if (error)
                    return self->Close();
                self->_secured = true;
                self->AwaitRequest();
            });
        } else {
            AwaitRequest();
        }
    }

    void AwaitRequest() {
        if (_stopping)
            return Close();
        if (_buffer.size() > 0)
            return ReadHeader();
        // A timer of its own, rather than the socket's, which would close the socket before a TLS connection could
        // say that it ends.
        Socket().expires_never();
        _idle.expires_after(IdleTime);
        _idle.async_wait([self = Self()](const error_code& error) {
            if (!error)
                self->Socket().cancel();
        });
        _stream.async_read_some(_buffer.prepare(ReadSize), [self = Self()](const error_code& error, size_t count) {
            self->_idle.cancel();
            if (error)
                return self->Close();
            self->_buffer.commit(count);
            self->ReadHeader();
        });
    }

    void ReadHeader() {
        Socket().expires_after(RequestTime);
        _deadline = Workers::Clock::now() + RequestTime;
        _parser.emplace();
        _parser->header_limit(HeaderLimit);
        _parser->body_limit(MaxBodySize);
        http::async_read_header(_stream, _buffer, *_parser,
                                [self = Self()](const error_code& error, size_t) { self->OnHeader(error); });
    }

    void OnHeader(const error_code& error) {
        if (error)
            return Fail(error);
        _target = Text(_parser->get().target());
        if (const std::optional<Refusal> refusal = RefusalOf(_parser->get()))
            return Refuse(*refusal);
        if (!beast::iequals(_parser->get()[http::field::expect], "100-continue"))
            return ReadBody();
        _continue.version(_parser->get().version());
        _continue.result(http::status::continue_);
        http::async_write(_stream, _continue, [self = Self()](const error_code& failure, size_t) {
            if (failure)
                return self->Close();
            self->ReadBody();
        });
    }

    void ReadBody() {
        if (_parser->is_done())
            return Answer();
        http::async_read(_stream, _buffer, *_parser, [self = Self()](const error_code& error, size_t) {
            if (error)
                return self->Fail(error);
            self->Answer();
        });
    }

    void Fail(const error_code& error) {
        if (IsGone(error))
            Close();
        else if (error == http::error::body_limit)
            Refuse({BodyTooLarge, "The body is larger than 1 MiB."});
        else if (error == http::error::buffer_overflow)
            Refuse({InvalidParams, "A chunk's line or a trailer is longer than the server reads."});
        else
            Refuse({InvalidParams, "The request is not HTTP that the server reads."});
    }

    void Answer() {
        http::request<http::string_body> message = _parser->release();
        const std::string_view target = Text(message.target());
        Request request{.Method = std::string(Text(message.method_string())),
                        .Path = std::string(target.substr(0, target.find('?'))),
                        .Body = message.method() == http::verb::get ? "" : std::move(message.body()),
                        .Authorization = std::string(Text(message[http::field::authorization])),
                        .SessionTicket = std::string(Text(message["X-Authorization"])),
                        .EntityToken = std::string(Text(message["X-EntityToken"]))};
        _answering = true;
        // Whichever comes first, a worker or the request's deadline, claims the request: a request whose time runs
        // out while it waits is not run, and its connection closes without an answer, as a late client's does.
        _claimed = false;
        _late.expires_at(_deadline);
        _late.async_wait([self = Self()](const error_code& cancelled) {
            if (!cancelled && !self->_claimed.exchange(true))
                self->Close();
        });
        const bool keepAlive = message.keep_alive();
        const unsigned version = message.version();
        const std::string path = request.Path;
        // The work guard keeps the connection's threads running until the answer is back with them.
        Workers::Job job{
            .Deadline = _deadline,
            .Run =
                [self = Self(), request = std::move(request), keepAlive, version,
                 guard = asio::make_work_guard(_stream.get_executor())] {
                    if (self->_claimed.exchange(true))
                        return;
                    Response response = self->_owner.Handle(request);
                    // Counted from here, so that answers which wait for the connection's thread count too.
                    AnswerBudget::Share share = self->Budgeted(response, request.Path);
                    asio::post(self->_stream.get_executor(), [self, response = std::move(response),
                                                              share = std::move(share), keepAlive, version]() mutable {
                        if (!self->_stopping)
                            self->_late.cancel();
                        self->Send(std::move(response), version, keepAlive, std::move(share));
                    });
                },
            .Abandon = [self = Self()] { asio::post(self->_stream.get_executor(), [self] { self->Close(); }); }};
        if (!_owner.Workers().Hand(_address, std::move(job))) {
            _late.cancel();
            Send(Service::Refuse(path, Refusal(ServiceUnavailable, "The server is busy. Try again in a moment.")),
                 version, keepAlive);
        }
    }

    void Refuse(const Refusal& refusal) {
        _answering = true;
        const http::request_header<>& head = _parser->get();
        Send(Service::Refuse(Text(head.target()), refusal), head.version() == 10 ? 10 : 11, false);
    }

    /// The answer's bytes, held in the budget while it waits to be read; a large answer that does not fit now becomes a
    /// 503 instead. Any thread may call it.
    AnswerBudget::Share Budgeted(Response& response, std::string_view path) {
        AnswerBudget& budget = _owner.Answers();
        if (std::optional<AnswerBudget::Share> share =
                budget.Take(_address, response.SharedBody ? 0 : response.Body.size()))
            return std::move(*share);
        response = Service::Refuse(
            path, {ServiceUnavailable, "The server has too many answers waiting to be read. Try again in a moment."});
        return std::move(budget.Take(_address, response.Body.size()).value());
    }

    /// Sends the answer by the request's deadline, or drops it with its connection. Without a share of the budget, it
    /// takes one first.
    void Send(Response response, unsigned version, bool keepAlive, std::optional<AnswerBudget::Share> share = {}) {
        _share = share ? std::move(*share) : Budgeted(response, _target);
        _response = {};
        _response.version(version);
        _response.result(response.Status);
        _response.set(http::field::content_type, response.ContentType);
        if (response.Status == ServiceUnavailable.Status)
            _response.set(http::field::retry_after, "1");
        _response.body() = response.SharedBody ? std::move(response.SharedBody)
                                               : std::make_shared<const std::string>(std::move(response.Body));
        _response.keep_alive(keepAlive && !_stopping);
        if (_response.keep_alive())
            _response.set(http::field::keep_alive, "timeout=2");
        _response.prepare_payload();
        http::async_write(_stream, _response, [self = Self()](const error_code& error, size_t) {
            self->_answering = false;
            self->_response.body() = nullptr;
            self->_share = {};
            if (error)
                return self->Close();
            if (!self->_response.keep_alive())
                return self->Drain();
            self->AwaitRequest();
        });
    }

    /// Ends the connection gracefully: the client reads the answer, and then the end.
    void Drain() {
        // TLS says that it ends on its own, and reads what came meanwhile.
        if constexpr (Secure)
            return Close();
        error_code ignored;
        Socket().socket().shutdown(asio::socket_base::shutdown_send, ignored);
        _buffer.clear();
        Discard();
    }

    void Discard() {
        Socket().async_read_some(_buffer.prepare(ReadSize), [self = Self()](const error_code& error, size_t count) {
            self->_drained += count;
            if (error || self->_drained > DrainLimit)
                return self->Close();
            self->Discard();
        });
    }

    /// A TLS connection says that it ends first, if it still can, and waits a moment for the client to say so too.
    void Close() {
        _idle.cancel();
        _late.cancel();
        if constexpr (Secure) {
            if (_secured && !_closing && Socket().socket().is_open()) {
                _closing = true;
                Socket().expires_after(ShutdownTime);
                return _stream.async_shutdown([self = Self()](const error_code&) { self->Close(); });
            }
        }
        error_code ignored;
        Socket().socket().shutdown(asio::socket_base::shutdown_both, ignored);
        Socket().close();
    }

    Stream _stream;
    /// The deadline of a request while it is with the workers, and the end of the moment that a stop leaves.
    asio::steady_timer _late;
    Workers::Clock::time_point _deadline;
    std::atomic<bool> _claimed = false;
    std::string _address;
    Connections& _owner;
    asio::steady_timer _idle{_stream.get_executor()};
    beast::flat_buffer _buffer{BufferLimit};
    std::optional<http::request_parser<http::string_body>> _parser;
    std::string _target;
    http::response<http::empty_body> _continue;
    http::response<SharedBody> _response;
    AnswerBudget::Share _share;
    size_t _drained = 0;
    bool _answering = false;
    bool _stopping = false;
    bool _secured = false;
    bool _closing = false;
};

} // namespace

std::shared_ptr<Connection> Connection::Make(asio::ip::tcp::socket socket, asio::ssl::context* tls, std::string address,
                                             Connections& owner) {
    if (tls)
        return std::make_shared<StreamConnection<beast::ssl_stream<beast::tcp_stream>>>(
            beast::ssl_stream<beast::tcp_stream>(beast::tcp_stream(std::move(socket)), *tls), std::move(address),
            owner);
    return std::make_shared<StreamConnection<beast::tcp_stream>>(beast::tcp_stream(std::move(socket)),
                                                                 std::move(address), owner);
}

} // namespace QuillfenGames::Server
