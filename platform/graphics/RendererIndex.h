#pragma once

#include "platform/graphics/Renderer.h"

class b2DynamicTree;

namespace QuillfenGames {

/// Finds the renderers in view without looking at those that rest elsewhere.
class RendererIndex {
public:
    static constexpr Rect Everywhere{-1e6f, -1e6f, 2e6f, 2e6f};

    struct Visible {
        Renderer* Source;
        Rect Bounds;
        QuillfenGames::Stencil Stencil;
        /// Among renderers of one layer and order, lower rounds are painted first.
        int Round = 0;
    };

    RendererIndex();
    ~RendererIndex();

    /// Returns the slot by which the renderer is known until it is removed.
    int Add(Renderer& renderer);
    void Remove(int slot);
    void MarkStale(int slot);

    /// In painting order, masks first. Holds until the next call.
    std::span<const Visible> InView(const Rect& view);

private:
    static constexpr int NoProxy = -1;

    struct Slot {
        Renderer* Source = nullptr;
        Rect Bounds;
        int Proxy = NoProxy;
        bool IsStale = false;
    };

    void Refresh(int index);

    std::unique_ptr<b2DynamicTree> _tree;
    std::vector<Slot> _slots;
    std::vector<int> _free;
    std::vector<int> _stale;
    std::vector<Visible> _visible;
};

} // namespace QuillfenGames
