/*
 * Records where the object has been and paints a ribbon through those points, oldest first and in
 * world coordinates. Each LateUpdate may append a point, then shortens the tail by age and reports
 * new bounds. Append rounds off gentle bends as points come in, so that Draw can simply join
 * neighbours with straight pieces and close both ends with half discs.
 */
#include "platform/graphics/TrailRenderer.h"

#include "platform/time/Time.h"

namespace QuillfenGames {
namespace {

constexpr size_t ExpectedPoints = 512;
constexpr float ShortestStep = 0.02f;
/// In degrees: steps that turn more than the first are rounded off; more than the second is a corner.
constexpr float SmoothTurn = 5;
constexpr float SharpTurn = 50;

float TurnBetween(Vec2 from, Vec2 to) {
    return AngleOf({glm::dot(from, to), Cross(from, to)});
}

Vec2 LeftOf(Vec2 direction) {
    return Normalized({-direction.y, direction.x});
}

} // namespace

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("time", _time);
    fields("startWidth", _startWidth);
    fields("endWidth", _endWidth);
    fields("startColor", _startColor);
    fields("endColor", _endColor);
}

Rect TrailRenderer::WorldBounds() const {
    // Starts from the object itself, so there is a box even before the first point.
    Vec2 min = Object().Position(), max = min;
    for (const Point& point : _points) {
        min = glm::min(min, point.Position);
        max = glm::max(max, point.Position);
    }
    const float radius = std::max(_startWidth, _endWidth) / 2;
    return Rect::FromCorners(min - radius, max + radius);
}

void TrailRenderer::Draw(DrawList& list) {
    if (_points.size() < 2)
        return;

    std::optional<uint32_t> previous;
    const auto extend = [&](const Point& point, Vec2 left) {
        const Vec2 offset = left * RadiusAt(point);
        const Color color = ColorAt(point);
        const uint32_t first = list.AddVertex({}, point.Position + offset, color);
        list.AddVertex({}, point.Position - offset, color);
        if (previous) {
            list.AddTriangle(*previous, *previous + 1, first);
            list.AddTriangle(*previous + 1, first + 1, first);
        }
        previous = first;
    };

    // The dot product of two unit normals is the cosine of the turn, so a turn under 50 degrees
    // gives more than about 0.64 and shares one averaged pair of vertices. A sharper one gets a
    // pair for each side, which also avoids normalizing a sum that is zero when the trail doubles
    // back.
    const float sharp = Direction(SharpTurn).x;
    Vec2 before = LeftOf(_points[1].Position - _points[0].Position);
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec2 after = i + 1 < _points.size() ? LeftOf(_points[i + 1].Position - _points[i].Position) : before;
        if (glm::dot(before, after) > sharp) {
            extend(_points[i], Normalized(before + after));
        } else {
            extend(_points[i], before);
            extend(_points[i], after);
        }
        before = after;
    }
    DrawCap(list, _points.front(), _points[1]);
    DrawCap(list, _points.back(), _points[_points.size() - 2]);
}

void TrailRenderer::OnEnabled() {
    Renderer::OnEnabled();
    // Otherwise the ribbon would stretch from where the object was last enabled to where it is
    // now.
    _points.clear();
    _points.reserve(ExpectedPoints);
}

void TrailRenderer::LateUpdate() {
    const Vec2 position = Object().Position();
    if (_points.empty() || glm::distance(_points.back().Position, position) >= ShortestStep)
        Append({position, Time::Now()});
    // Runs even when no point was added, so that the tail catches up with an object at rest.
    DropExpired();
    BoundsChanged();
}

/// A long step is filled in as a piece of a circle: one whose chords turn by an angle a bulges, at the share t of a
/// chord, by t (1 - t) a / 2 of the chord's length.
void TrailRenderer::Append(Point point) {
    if (_points.size() >= 2) {
        // A copy, because the push_back below may move the points.
        const Point last = _points.back();
        const Vec2 step = point.Position - last.Position;
        const Vec2 stepBefore = last.Position - _points[_points.size() - 2].Position;
        const float turn = TurnBetween(stepBefore, step);
        // Shares the turn out by length, as two chords of one circle do. Equal steps that turn by
        // 22 degrees give 22, hence 1 + 4 = 5 pieces and four points in between; a step three
        // times as long as the one before gives 33.
        const float angle = 2 * turn * glm::length(step) / (glm::length(step) + glm::length(stepBefore));
        const int pieces = std::abs(turn) < SharpTurn ? 1 + static_cast<int>(std::abs(angle) / SmoothTurn) : 1;
        for (int i = 1; i < pieces; ++i) {
            const float t = static_cast<float>(i) / pieces;
            const Vec2 bulge = Vec2(step.y, -step.x) * (t * (1 - t) * glm::radians(angle) / 2);
            _points.push_back({last.Position + step * t + bulge, Lerp(last.Time, point.Time, t)});
        }
    }
    _points.push_back(point);
}

/// The oldest point slides along its step, so that the tail shortens evenly rather than a step at a time.
void TrailRenderer::DropExpired() {
    const double oldest = Time::Now() - _time;
    while (_points.size() >= 2 && _points[0].Time < oldest) {
        Point &tail = _points[0], &next = _points[1];
        // With the limit at 9.5, a tail from 9 and a next point from 10 give 0.5, halfway. If the
        // next point has expired too, the tail lands on it and is erased below, and the loop goes
        // on from there.
        const float t = next.Time > oldest ? static_cast<float>((oldest - tail.Time) / (next.Time - tail.Time)) : 1;
        tail = {Lerp(tail.Position, next.Position, t), oldest};
        if (glm::distance(tail.Position, next.Position) < ShortestStep / 10)
            _points.erase(_points.begin());
    }
}

float TrailRenderer::Age(const Point& point) const {
    // Runs from 0 for a new point to 1 for an expired one; a trail without duration counts as
    // expired rather than dividing by zero.
    return _time > 0 ? Clamp01(static_cast<float>(Time::Now() - point.Time) / _time) : 1;
}

void TrailRenderer::DrawCap(DrawList& list, const Point& end, const Point& neighbour) const {
    // Turns the half disc's x axis away from the neighbour, so that it bulges outwards at either
    // end.
    const Affine space = Affine::From(end.Position, AngleOf(end.Position - neighbour.Position), Vec2(1));
    list.AddArc(space, {.Radius = RadiusAt(end), .From = -90, .To = 90}, ColorAt(end));
}

} // namespace QuillfenGames
