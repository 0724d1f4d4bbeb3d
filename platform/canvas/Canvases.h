#pragma once

#include "platform/base/System.h"
#include "platform/canvas/Canvas.h"

namespace QuillfenGames {

/// The enabled canvases.
class Canvases : public System<Canvases> {
public:
    Canvases();

    /// Replaces `hits` with the raycast targets under the screen point, front to back.
    static void Raycast(Vec2 screenPoint, std::vector<Ref<Graphic>>& hits);

    static void Add(Canvas& canvas) { Get()._enabled.emplace_back(&canvas); }
    static void Remove(Canvas& canvas) { std::erase(Get()._enabled, &canvas); }

    /// For a graphic that reworks its triangles before it adds them to the frame.
    static DrawList& ScratchList() { return Get()._scratch; }

    void FitToScreen();

private:
    /// In the order they were enabled, which settles ties.
    std::vector<Ref<Canvas>> _enabled;
    std::vector<size_t> _frontToBack;
    DrawList _scratch;
};

} // namespace QuillfenGames
