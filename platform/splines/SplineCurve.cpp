#include "platform/splines/SplineCurve.h"

namespace QuillfenGames {
namespace {

constexpr int StepsPerSegment = 64;

} // namespace

SplineCurve::SplineCurve(std::vector<Vec2> points, bool closed, float tension)
    : _points(std::move(points)), _closed(closed), _tension(Clamp01(tension)) {
    _points.erase(std::unique(_points.begin(), _points.end()), _points.end());
    if (_closed && _points.size() > 1 && _points.front() == _points.back())
        _points.pop_back();
    if (_points.size() < 2)
        return;

    const int segments = static_cast<int>(_points.size()) - (_closed ? 0 : 1);
    _distances.push_back(0);
    Vec2 previous = _points.front();
    for (int segment = 0; segment < segments; ++segment) {
        for (int step = 1; step <= StepsPerSegment; ++step) {
            const Vec2 position = At(segment, static_cast<float>(step) / StepsPerSegment).Position;
            _distances.push_back(_distances.back() + glm::distance(previous, position));
            previous = position;
        }
    }
}

SplineCurve::Sample SplineCurve::Evaluate(float progress) const {
    if (Length() == 0)
        return {_points.empty() ? Vec2(0) : _points.front(), Vec2(0)};

    const float distance = Clamp01(progress) * Length();
    const auto end = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const int step = static_cast<int>(end - _distances.begin()) - 1;
    const float stepLength = *end - _distances[step];
    const float within = stepLength > 0 ? (distance - _distances[step]) / stepLength : 0;
    const Sample sample = At(step / StepsPerSegment, (step % StepsPerSegment + within) / StepsPerSegment);
    return {sample.Position, Normalized(sample.Tangent) * Length()};
}

// A cubic Hermite segment, written as the straight line plus a bend that vanishes at both ends. The curve passes each
// point along the line between its neighbours, as fast as the segment is long, which keeps a short segment between
// two long ones from looping. Tension scales the bend.
SplineCurve::Sample SplineCurve::At(int segment, float t) const {
    const Vec2 from = Point(segment), to = Point(segment + 1), chord = to - from;
    const auto bendAt = [&](int index) {
        return (Normalized(Point(index + 1) - Point(index - 1)) * glm::length(chord) - chord) * (1 - _tension);
    };
    const Vec2 leaving = bendAt(segment), arriving = bendAt(segment + 1);
    const float s = 1 - t;
    return {from + chord * t + (leaving * s - arriving * t) * (s * t),
            chord + leaving * (s * (s - 2 * t)) + arriving * (t * (t - 2 * s))};
}

Vec2 SplineCurve::Point(int index) const {
    const int count = static_cast<int>(_points.size());
    return _points[_closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

} // namespace QuillfenGames
