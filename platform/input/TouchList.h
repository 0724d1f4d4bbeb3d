#pragma once

#include "platform/input/DeviceEvent.h"

#include <span>
#include <vector>

namespace QuillfenGames {

/// The fingers as one frame sees them, oldest first. Each shows as Began for one frame and as Ended or Canceled for
/// one frame, so a finger that lands and lifts between two frames stays in the list for two.
class TouchList {
public:
    std::span<const Touch> Touches() const { return _touches; }

    void BeginFrame();
    /// Apart from Began, the event must be that of a finger that is down.
    void Apply(const Touch& event);

private:
    std::vector<Touch> _touches;
    std::vector<Touch> _lateEndings;
};

} // namespace QuillfenGames
