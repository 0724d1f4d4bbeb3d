#pragma once

#include "platform/graphics/Renderer.h"

namespace QuillfenGames {

/// A ribbon with round ends along the way that its object has come in the last `time` seconds of game time.
/// It starts at the object and ends at its oldest point. Widths are in world units.
class TrailRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;

    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }

    Rect WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    struct Point {
        Vec2 Position;
        double Time;
    };

    void OnEnabled() override;
    void LateUpdate() override;

    void Append(Point point);
    void DropExpired();
    /// From 0 for a point made now to 1 for one about to go.
    float Age(const Point& point) const;
    float RadiusAt(const Point& point) const { return Lerp(_startWidth, _endWidth, Age(point)) / 2; }
    Color ColorAt(const Point& point) const { return Lerp(_startColor, _endColor, Age(point)) * MaterialColor(); }
    void DrawCap(DrawList& list, const Point& end, const Point& neighbour) const;

    float _time = 0.5f;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor;
    Color _endColor;
    /// Oldest first.
    std::vector<Point> _points;
};

} // namespace QuillfenGames
