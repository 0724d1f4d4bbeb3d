#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace QuillfenGames::Server {

/// The bytes of answers that wait to be sent, in all and for each address, so that clients which ask and never read
/// cannot make the server hold more than this. Any thread may call it.
class AnswerBudget {
public:
    struct Limits {
        /// A game asks for a few ghosts and an advert at once, and friends may share an address.
        size_t PerAddress = 16 << 20;
        size_t Total = 64 << 20;
        /// Answers up to this size always go: they cost no more than the connection's own read buffer, which the
        /// limits on connections already bound, and every answer that changes something is this small.
        size_t Small = 32 << 10;
    };

    /// What one answer holds of the budget, given back when it goes.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept { *this = std::move(other); }
        Share& operator=(Share&& other) noexcept;
        ~Share() { Return(); }

        /// Made by Take, once the bytes are counted.
        Share(AnswerBudget* budget, std::string address, size_t bytes)
            : _budget(budget), _address(std::move(address)), _bytes(bytes) {}

    private:
        void Return();

        AnswerBudget* _budget = nullptr;
        std::string _address;
        size_t _bytes = 0;
    };

    explicit AnswerBudget(Limits limits) : _limits(limits) {}
    AnswerBudget(const AnswerBudget&) = delete;
    AnswerBudget& operator=(const AnswerBudget&) = delete;

    /// A share of the bytes for an answer to the address, or none if a large answer does not fit now.
    std::optional<Share> Take(const std::string& address, size_t bytes);

private:
    void Give(const std::string& address, size_t bytes);

    Limits _limits;
    std::mutex _mutex;
    size_t _total = 0;
    std::map<std::string, size_t> _perAddress;
};

} // namespace QuillfenGames::Server
