#pragma once

#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace QuillfenGames::Testing {

/// Collects what is logged while it lives. An error that the test has not taken fails the test.
class LogCapture : public Tracked {
public:
    LogCapture() {
        Log::onEntry.Add(this, [this](const Log::Entry& entry) { Of(entry.Level).push_back(entry.Message); });
    }

    ~LogCapture() override {
        for (const std::string& error : TakeErrors())
            ADD_FAILURE() << "Unexpected error in the log: " << error;
    }

    std::vector<std::string> TakeInformation() { return std::exchange(Of(Log::Level::Information), {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(Of(Log::Level::Warning), {}); }
    std::vector<std::string> TakeErrors() { return std::exchange(Of(Log::Level::Error), {}); }

private:
    std::vector<std::string>& Of(Log::Level level) { return _messages.at(static_cast<size_t>(level)); }

    std::array<std::vector<std::string>, 3> _messages;
};

} // namespace QuillfenGames::Testing
