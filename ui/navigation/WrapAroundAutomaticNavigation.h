#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Links the two ends of the list of controls beneath it, so that pressing onward at one reaches the other.
class WrapAroundAutomaticNavigation final : public Component {
public:
    void Describe(Fields& fields) override { fields("vertical", vertical); }

private:
    void Start() override { Routines::Start(_SetUpOnceLaidOut()); }
    Routine _SetUpOnceLaidOut();

    bool vertical = true;
};

} // namespace QuillfenGames::VeltrimPlok
