#include "platform/base/Lifetime.h"

#include "platform/base/TypeName.h"

#include <vector>

namespace QuillfenGames {
namespace {

/// A slot's generation goes up when its object dies, which outdates every Lifetime handed out for it.
struct Slots {
    std::vector<uint32_t> Generations{1}; // slot 0 is Lifetime::Forever
    std::vector<uint32_t> Free;
};

Slots& AllSlots() {
    // Never destroyed: objects with static storage may end in any order.
    static auto* slots = new Slots;
    return *slots;
}

} // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.Free.empty()) {
        slots.Free.push_back(static_cast<uint32_t>(slots.Generations.size()));
        slots.Generations.push_back(1);
        Lifetime::s_generations = slots.Generations.data();
    }
    const uint32_t slot = slots.Free.back();
    slots.Free.pop_back();
    _life = {slot, slots.Generations[slot]};
}

Tracked::~Tracked() {
    Slots& slots = AllSlots();
    // A slot whose counter has run out is retired.
    if (++slots.Generations[_life._slot] != 0)
        slots.Free.push_back(_life._slot);
}

std::string Tracked::ToString() const {
    return SimpleTypeName(typeid(*this));
}

} // namespace QuillfenGames
