#include "platform/canvas/Canvases.h"

#include <numeric>

namespace QuillfenGames {

Canvases::Canvases() {
    // Takes its buffers now rather than in the middle of play.
    _scratch.Begin({}, {});
}

void Canvases::Raycast(Vec2 screenPoint, std::vector<Ref<Graphic>>& hits) {
    const auto& enabled = Get()._enabled;
    std::vector<size_t>& order = Get()._frontToBack;
    order.resize(enabled.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::greater(), [&](size_t index) { return std::pair(enabled[index]->SortKey(), index); });

    hits.clear();
    for (const size_t index : order)
        enabled[index]->Raycast(screenPoint, hits);
}

void Canvases::FitToScreen() {
    // By index, since listeners to a resize may enable canvases.
    for (size_t i = 0; i < _enabled.size(); ++i)
        _enabled[i]->FitToScreen();
}

} // namespace QuillfenGames
