#pragma once

#include "runs/api/RunRecording.h"
#include "runs/api/RunResultPersistentData.h"

#include <memory>

namespace QuillfenGames::VeltrimPlok {

/// A ghost: a recording with the result of its run. In one read from a file, either may be missing.
struct HighscoreRunRecording {
    std::shared_ptr<const RunRecording> Recording;
    std::optional<RunResultPersistentData> RunData;

    bool IsWhole() const { return Recording && RunData; }
    void Members(JsonFields& fields);
};

} // namespace QuillfenGames::VeltrimPlok
