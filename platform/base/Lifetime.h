#pragma once

#include <cstdint>
#include <string>

namespace QuillfenGames {

/// Tells whether a Tracked object still exists. Eight bytes, free to copy, safe to keep for ever.
class Lifetime {
public:
    /// Belongs to nothing and is never alive.
    Lifetime() = default;

    /// For work that belongs to the process rather than to an object.
    static Lifetime Forever() { return {0, 1}; }

    bool IsAlive() const { return _generation != 0 && (_slot == 0 || s_generations[_slot] == _generation); }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    Lifetime(uint32_t slot, uint32_t generation) : _slot(slot), _generation(generation) {}

    static inline const uint32_t* s_generations = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// Base of whatever a Ref may point to, or may own event handlers, routines and tweens. Main thread only.
class Tracked {
public:
    Tracked();
    /// A copy is a new object with a lifetime of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Lifetime Life() const { return _life; }

    /// How the log names this object.
    virtual std::string ToString() const;

private:
    Lifetime _life;
};

} // namespace QuillfenGames
