#pragma once

#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"

namespace QuillfenGames {

/// One burst of sprites that fly out from the object when it is enabled, slow down and shrink away, on game time.
/// The same `seed` gives the same burst.
class ParticleSystem final : public Renderer {
public:
    /// In data: [min, max], or one number.
    struct Range {
        float Min = 0;
        float Max = 0;
    };

    void Describe(Fields& fields) override;

    /// In seconds.
    Range StartLifetime() const { return _startLifetime; }

    Rect WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec2 Velocity;
        float Lifetime, Size, Angle, Spin;
    };

    void OnEnabled() override;

    /// How far a particle gets in that time for each unit of its speed.
    float Travel(float seconds) const;

    Asset<Sprite> _sprite = Assets::Load<Sprite>("Circle");
    /// The particles take them in turn.
    std::vector<Color> _colors;
    int _count = 16;
    int _seed = 1;
    Range _startLifetime{0.5f, 1};
    Range _speed{2, 5};
    /// Times the sprite's own size.
    Range _size{0.1f, 0.3f};
    /// Degrees a second.
    Range _spin;
    /// Speed falls as e^(-drag * seconds).
    float _drag = 0;

    std::vector<Particle> _particles;
    double _burstTime = 0;
};

void ReadField(const Node& node, ParticleSystem::Range& range, FieldScope scope);

} // namespace QuillfenGames
