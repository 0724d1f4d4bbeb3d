/*
 * Counts waiting bytes in total and per address under one mutex. Take adds them and returns a
 * Share, which gives them back through Give when it ends or is reassigned. A Share points at its
 * budget, which must outlive it.
 */
#include "server/AnswerBudget.h"

namespace QuillfenGames::Server {

AnswerBudget::Share& AnswerBudget::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        Return();
        // Emptying the other share keeps its destructor from giving the same bytes back twice.
        _budget = std::exchange(other._budget, nullptr);
        _address = std::move(other._address);
        _bytes = std::exchange(other._bytes, 0);
    }
    return *this;
}

void AnswerBudget::Share::Return() {
    if (_budget)
        std::exchange(_budget, nullptr)->Give(_address, _bytes);
}

std::optional<AnswerBudget::Share> AnswerBudget::Take(const std::string& address, size_t bytes) {
    const std::scoped_lock lock(_mutex);
    size_t& held = _perAddress[address];
    // Small answers skip the limits but are still counted: by default, an address that holds 16
    // MiB can take 32 KiB more, but not 33.
    if (bytes > _limits.Small && (held + bytes > _limits.PerAddress || _total + bytes > _limits.Total)) {
        if (held == 0)
            _perAddress.erase(address);
        return std::nullopt;
    }
    held += bytes;
    _total += bytes;
    return Share(this, address, bytes);
}

void AnswerBudget::Give(const std::string& address, size_t bytes) {
    const std::scoped_lock lock(_mutex);
    _total -= bytes;
    if (const auto held = _perAddress.find(address); held != _perAddress.end() && (held->second -= bytes) == 0)
        _perAddress.erase(held);
}

} // namespace QuillfenGames::Server
