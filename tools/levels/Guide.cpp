/*
 * Builds a table of estimated distances to the goal, one entry for each combination of grid cell,
 * colour and set of bonus points still missing. The constructor numbers the wanted items, sizes
 * the table and fills it once by searching backwards from the goal. Remaining then only looks up
 * entries, so the search can ask it for any state at little cost. The numbers are estimates:
 * moving obstacles are ignored, and crossing a resting one is made expensive instead of
 * impossible.
 */
#include "tools/levels/Guide.h"

#include <queue>

namespace QuillfenGames::VeltrimPlok {
namespace {

using Kind = LevelModel::Kind;

constexpr float NoWay = 1000;

// With 600 positions this tests frames 0, 30 and so on up to 570; an item at rest has a single
// position, so only frame 0 is tested.
bool Reaches(Vec2 point, const LevelModel::Item& item) {
    // Something that moves is looked for in a few of its places.
    for (size_t frame = 0; frame < std::min<size_t>(item.Positions.size(), 600); frame += 30) {
        if (glm::distance(point, item.Positions[frame]) < item.Radius + 0.5f)
            return true;
    }
    return false;
}

} // namespace

Guide::Guide(const LevelModel& model, uint32_t wanted) : _model(model), _size(glm::ceil(model.Bounds().Size() / Cell)) {
    for (size_t i = 0; i < model.Items().size(); ++i) {
        if (wanted >> i & 1)
            _wanted.push_back(i);
    }
    if (_wanted.size() > 7)
        throw std::runtime_error("The solver collects 7 bonus points at most.");
    // The first index past the last set of missing points is also the table's size. Two wanted
    // points give the sets 0 to 3, so the index of set 4 is taken.
    _remaining.assign(IndexOf({0, 0, 1 << _wanted.size()}), NoWay);
    Spread();
}

float Guide::Remaining(const LevelModel::State& state) const {
    // Packs the untaken items into the low bits, in the order of _wanted. If items 2 and 5 are
    // wanted and 2 is taken, only bit 1 is set and missing is 2.
    int missing = 0;
    for (size_t i = 0; i < _wanted.size(); ++i)
        missing |= static_cast<int>(~state.Taken >> _wanted[i] & 1) << i;
    const auto at = [&](Vec2 point) {
        const glm::ivec2 cell =
            glm::clamp(glm::ivec2((point - _model.Bounds().Min()) / Cell), glm::ivec2(0), _size - 1);
        return _remaining[IndexOf({cell.y * _size.x + cell.x, state.Color, missing})];
    };
    // Either end may become the pivot, so the estimate is the mean of both.
    return (at(state.Pivot) + at(state.FreeEnd())) / 2;
}

/// Dijkstra's algorithm, backwards from the goal.
void Guide::Spread() {
    const int cells = _size.x * _size.y;
    std::vector<float> costs;
    std::vector<std::vector<size_t>> itemsAt(cells);
    for (int cell = 0; cell < cells; ++cell) {
        for (int color = 0; color < _model.ColorCount(); ++color)
            costs.push_back(CostOfCrossing(CenterOf(cell), color));
        for (size_t i = 0; i < _model.Items().size(); ++i) {
            if (Reaches(CenterOf(cell), _model.Items()[i]))
                itemsAt[cell].push_back(i);
        }
    }

    using Entry = std::pair<float, Place>;
    const auto further = [](const Entry& a, const Entry& b) { return a.first > b.first; };
    std::priority_queue<Entry, std::vector<Entry>, decltype(further)> open(further);
    // Records an improvement at once and queues it. Distances of NoWay or more never get in, as
    // the table starts out at that value.
    const auto offer = [&](Place place, float distance) {
        if (float& known = _remaining[IndexOf(place)]; distance < known)
            open.emplace(known = distance, place);
    };

    for (int cell = 0; cell < cells; ++cell) {
        const bool atGoal =
            std::ranges::any_of(itemsAt[cell], [&](size_t i) { return _model.Items()[i].Kind == Kind::Goal; });
        for (int color = 0; atGoal && color < _model.ColorCount(); ++color)
            offer({cell, color, 0}, 0);
    }
    while (!open.empty()) {
        const auto [distance, place] = open.top();
        open.pop();
        // The queue cannot update an entry, so a place that was improved later is still in it with
        // its older, longer distance; that one is skipped.
        if (distance > _remaining[IndexOf(place)])
            continue;

        const glm::ivec2 here(place.Cell % _size.x, place.Cell / _size.x);
        // A step is charged by the cell nearer the goal, the one a run would be entering.
        const float cost = costs[place.Cell * _model.ColorCount() + place.Color];
        for (int y = std::max(here.y - 1, 0); y <= std::min(here.y + 1, _size.y - 1); ++y) {
            for (int x = std::max(here.x - 1, 0); x <= std::min(here.x + 1, _size.x - 1); ++x)
                offer({y * _size.x + x, place.Color, place.Missing},
                      distance + cost * Cell * glm::distance(Vec2(here), Vec2(x, y)));
        }
        for (const size_t i : itemsAt[place.Cell]) {
            const auto& nextColor = _model.Items()[i].NextColor;
            // Going backwards, a colour change leads from the colour after it to every colour that
            // turns into it.
            for (int before = 0; before < std::ssize(nextColor); ++before) {
                if (nextColor[before] == place.Color)
                    offer({place.Cell, before, place.Missing}, distance + 1);
            }
            // Before the pickup the point was still missing, so its bit is added here, not
            // removed.
            if (const auto bonus = std::ranges::find(_wanted, i); bonus != _wanted.end())
                offer({place.Cell, place.Color, place.Missing | 1 << (bonus - _wanted.begin())}, distance + 1);
        }
    }
}

float Guide::CostOfCrossing(Vec2 point, int color) const {
    const float room = _model.Room(point, color);
    if (room > 0.3f)
        return room > 1.2f ? 1 : 1.5f;
    // Within reach of the power-up that lets it, the character may well cross an obstacle.
    const auto helps = [&](const LevelModel::Item& item) {
        return (item.Kind == Kind::Phasing || item.Kind == Kind::Shapeshift) &&
               glm::distance(point, item.Positions.front()) <
                   4.0f * static_cast<float>(item.EffectFrames) / LevelPilot::FrameRate;
    };
    // At 60 per unit, a straight step of half a unit costs 30, so a detour is preferred wherever
    // there is a reasonable one.
    return _model.RoomWhilePhasing(point) > 0 && std::ranges::any_of(_model.Items(), helps) ? 1.5f : 60;
}

size_t Guide::IndexOf(Place place) const {
    // Cells vary fastest, then colours, then missing sets. With 2 colours and 100 cells, set 1,
    // colour 1 and cell 5 give (1 * 2 + 1) * 100 + 5 = 305.
    return (static_cast<size_t>(place.Missing) * _model.ColorCount() + place.Color) * _size.x * _size.y + place.Cell;
}

Vec2 Guide::CenterOf(int cell) const {
    return _model.Bounds().Min() + (Vec2(cell % _size.x, cell / _size.x) + 0.5f) * Cell;
}

} // namespace QuillfenGames::VeltrimPlok
