#pragma once

#include "tools/levels/LevelModel.h"

namespace QuillfenGames::VeltrimPlok {

/// Tells the search roughly how far a run still has to go: the shortest way for a point, through the resting
/// obstacles and by way of the eyes, past the bonus points that are still wanted, to the goal.
class Guide {
public:
    /// `wanted` holds the bits of the bonus points to collect.
    Guide(const LevelModel& model, uint32_t wanted);

    /// In units; very large where it sees no way.
    float Remaining(const LevelModel::State& state) const;

private:
    static constexpr float Cell = 0.5f;

    struct Place {
        int Cell, Color, Missing;
    };

    void Spread();
    float CostOfCrossing(Vec2 point, int color) const;
    size_t IndexOf(Place place) const;
    Vec2 CenterOf(int cell) const;

    const LevelModel& _model;
    std::vector<size_t> _wanted;
    glm::ivec2 _size;
    std::vector<float> _remaining;
};

} // namespace QuillfenGames::VeltrimPlok
