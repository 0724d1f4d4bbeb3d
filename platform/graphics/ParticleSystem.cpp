/*
 * Works out a burst of particles once, when enabled, and from then on derives each pose from the
 * burst's age alone. Draw therefore changes no state, and skipped frames do not alter the motion.
 * WorldBounds uses the same Travel as Draw, so a change to the motion must keep the two in step.
 */
#include "platform/graphics/ParticleSystem.h"

#include "platform/time/Time.h"

#include <random>

namespace QuillfenGames {

void ReadField(const Node& node, ParticleSystem::Range& range, FieldScope scope) {
    Vec2 ends;
    ReadField(node, ends, scope);
    if (ends.x > ends.y)
        node.Fail("expected the smaller number first");
    range = {ends.x, ends.y};
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", _sprite);
    fields("colors", _colors);
    fields("count", _count);
    fields("seed", _seed);
    fields("startLifetime", _startLifetime);
    fields("speed", _speed);
    fields("size", _size);
    fields("spin", _spin);
    fields("drag", _drag);
}

Rect ParticleSystem::WorldBounds() const {
    // The farthest flight plus the sprite's whole diagonal, so that it fits at any angle. At speed
    // 5 for 1 second without drag, a 1 by 1 sprite at size 0.3 gives 5 + 0.42.
    const float reach = _speed.Max * Travel(_startLifetime.Max) + _size.Max * glm::length(_sprite->Bounds().Size());
    return Object().LocalToWorld().Bounds(Rect::Around(Vec2(0), Vec2(2 * reach)));
}

void ParticleSystem::Draw(DrawList& list) {
    const auto age = static_cast<float>(Time::Now() - _burstTime);
    const float travel = Travel(age);
    for (size_t i = 0; i < _particles.size(); ++i) {
        const Particle& particle = _particles[i];
        // This also keeps a lifetime of 0 from reaching the division below.
        if (age >= particle.Lifetime)
            continue;
        const float spent = age / particle.Lifetime;
        const Affine pose = Affine::From(particle.Velocity * travel, particle.Angle + particle.Spin * age,
                                         Vec2(particle.Size * (1 - spent * spent * spent)));
        const Color color = _colors.empty() ? Color() : _colors[i % _colors.size()];
        _sprite->Draw(list, Object().LocalToWorld() * pose, _sprite->Bounds(), color * MaterialColor());
    }
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    std::mt19937 random(_seed);
    // Both ends can be reached, as the remainder runs from 0 to 65535. The order of the picks
    // below is part of what a seed means: changing it changes the burst.
    const auto pick = [&](Range range) { return Lerp(range.Min, range.Max, random() % 65536 / 65535.0f); };

    _burstTime = Time::Now();
    _particles.clear();
    for (int i = 0; i < _count; ++i) {
        // Each has a sector of its own: a few wholly random directions would look lopsided.
        const Vec2 direction = Direction((i + pick({0, 1})) * 360 / _count);
        _particles.push_back(
            {direction * pick(_speed), pick(_startLifetime), pick(_size), pick({0, 360}), pick(_spin)});
    }
}

float ParticleSystem::Travel(float seconds) const {
    // The integral of e^(-drag * t): with a drag of 2, one second gives (1 - 0.135) / 2 = 0.43,
    // and no time gives more than 0.5.
    return _drag > 0 ? (1 - std::exp(-_drag * seconds)) / _drag : seconds;
}

} // namespace QuillfenGames
