#pragma once

#include "server/Messages.h"
#include "server/store/Store.h"

#include <mutex>

namespace QuillfenGames::Server {

/// Answers requests, wherever they came from. Any thread may call it.
class Service {
public:
    /// The advert is the content of a PNG file, or empty.
    explicit Service(const std::filesystem::path& database, std::string advert = {})
        : _store(database),
          _advert(advert.empty() ? nullptr : std::make_shared<const std::string>(std::move(advert))) {}

    /// Never throws. A request takes effect whole, and before it is answered, or not at all.
    Response Handle(const Request& request, Moment now);

    /// The answer in the form of whichever of the two peers the path belongs to.
    static Response Refuse(std::string_view path, const Refusal& refusal);

private:
    Response Dispatch(const Request& request, Moment now);

    std::mutex _storeMutex;
    Store _store;
    std::shared_ptr<const std::string> _advert;
};

} // namespace QuillfenGames::Server
