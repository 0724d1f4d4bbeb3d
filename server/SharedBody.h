#pragma once

// clang-format off
// Boost 1.74's Asio uses std::exchange without including <utility>, which C++20 with libstdc++ 12 no longer does for
// it: so it comes first, before anything that could include Asio.
#include <utility>
// clang-format on

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional.hpp>

#include <memory>
#include <string>

namespace QuillfenGames::Server {

/// A body that an answer refers to rather than holds, so that answers which send the same text share one read-only
/// copy of it, however many wait to be sent.
struct SharedBody {
    using value_type = std::shared_ptr<const std::string>;

    static std::uint64_t size(const value_type& body) { return body ? body->size() : 0; }

    class writer {
    public:
        using const_buffers_type = boost::asio::const_buffer;

        template <bool isRequest, class Fields>
        writer(const boost::beast::http::header<isRequest, Fields>&, const value_type& body) : _body(body) {}

        void init(boost::system::error_code& error) { error = {}; }

        boost::optional<std::pair<const_buffers_type, bool>> get(boost::system::error_code& error) {
            error = {};
            if (!_body || _body->empty())
                return boost::none;
            return std::pair{boost::asio::const_buffer(_body->data(), _body->size()), false};
        }

    private:
        const value_type& _body;
    };
};

} // namespace QuillfenGames::Server
