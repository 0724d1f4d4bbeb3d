/*
 * Finds levels by their place in an ordered list, and can prune or report bad entries. Neighbours
 * follow the list, not the size of the IDs.
 */
#include "gameplay/api/LevelOrder.h"

#include "platform/base/Log.h"

namespace QuillfenGames::VeltrimPlok {

Asset<LevelData> LevelOrder::Beside(int levelId, int places) const {
    const auto found = std::ranges::find(_order, levelId, [](const auto& level) { return level->ID(); });
    const ptrdiff_t index = found - _order.begin() + places;
    // In a list of 5, one place after the last gives index 5 and so null. The test against end()
    // is needed for an unknown ID: with places at -1 its index would be 4, a real level.
    return found != _order.end() && index >= 0 && index < std::ssize(_order) ? _order[index] : nullptr;
}

Asset<LevelData> LevelOrder::GetFirstLevel() const {
    if (!_order.empty())
        return _order.front();
    Log::Error("Can't get first level because there are no levels.");
    return nullptr;
}

Asset<LevelData> LevelOrder::GetNextLevel(int currentLevelId) const {
    return IsLastLevel(currentLevelId) ? nullptr : Beside(currentLevelId, 1);
}

void LevelOrder::RemoveInvalidEntries() {
    if (const size_t removed = std::erase_if(_order, [](const auto& level) { return !level->IsValid(); }))
        Log::Info("Removed {} invalid level order entries.", removed);
}

void LevelOrder::LogStatus() const {
    // Only reports, and leaves the entries in the list.
    if (const auto count = std::ranges::count_if(_order, [](const auto& level) { return !level->IsValidAndInBuild(); }))
        Log::Error(*this, "Level Order found {} problematic entr{}. Please check and solve the issues.", count,
                   count == 1 ? "y" : "ies");
}

} // namespace QuillfenGames::VeltrimPlok
