#include "platform/graphics/RendererIndex.h"

#include <box2d/b2_dynamic_tree.h>

namespace QuillfenGames {
namespace {

using Visible = RendererIndex::Visible;

/// The tree cannot take infinities or not-a-numbers.
b2AABB BoxOf(Rect rect) {
    if (!std::isfinite(rect.x + rect.y + rect.width + rect.height))
        rect = {};
    return {{rect.x, rect.y}, {rect.Max().x, rect.Max().y}};
}

template <class Handler>
struct Query {
    bool QueryCallback(int proxy) {
        OnFound(proxy);
        return true;
    }
    Handler OnFound;
};

auto PaintingOrder(const Visible& visible) {
    const auto [layer, order, serial] = visible.Source->SortKey();
    return std::tuple(visible.Stencil != Stencil::WriteMask, layer, order, visible.Round, serial);
}

bool AreTied(const Visible& a, const Visible& b) {
    const auto first = PaintingOrder(a), second = PaintingOrder(b);
    return get<0>(first) == get<0>(second) && get<1>(first) == get<1>(second) && get<2>(first) == get<2>(second);
}

/// Obstacles of alternating colours follow the masks in alternating ways, which would take a draw call each. So the
/// rounds take the three ways in turn, and each renderer joins the first round of its way that is not before any
/// older renderer it overlaps. The picture stays the same.
void GroupByStencil(std::span<Visible> tied) {
    constexpr int ways = 3;
    if (std::ranges::all_of(tied, [&](const Visible& each) { return each.Stencil == tied.front().Stencil; }))
        return;
    for (size_t i = 0; i < tied.size(); ++i) {
        int round = 0;
        for (const Visible& older : tied.first(i)) {
            if (older.Round > round && older.Bounds.Overlaps(tied[i].Bounds))
                round = older.Round;
        }
        tied[i].Round = round + (static_cast<int>(tied[i].Stencil) - round % ways + ways) % ways;
    }
    std::ranges::sort(tied, {}, PaintingOrder);
}

} // namespace

RendererIndex::RendererIndex() : _tree(std::make_unique<b2DynamicTree>()) {}

RendererIndex::~RendererIndex() = default;

int RendererIndex::Add(Renderer& renderer) {
    if (_free.empty()) {
        _free.push_back(static_cast<int>(_slots.size()));
        _slots.emplace_back();
        // Room for the worst case now, so that moving and drawing never allocate.
        _free.reserve(_slots.capacity());
        _stale.reserve(_slots.capacity());
        _visible.reserve(_slots.capacity());
    }
    const int slot = _free.back();
    _free.pop_back();
    _slots[slot].Source = &renderer;
    MarkStale(slot);
    return slot;
}

void RendererIndex::Remove(int slot) {
    if (const int proxy = std::exchange(_slots[slot].Proxy, NoProxy); proxy != NoProxy)
        _tree->DestroyProxy(proxy);
    _slots[slot].Source = nullptr;
    _free.push_back(slot);
}

void RendererIndex::MarkStale(int slot) {
    if (!std::exchange(_slots[slot].IsStale, true))
        _stale.push_back(slot);
}

std::span<const Visible> RendererIndex::InView(const Rect& view) {
    for (const int slot : _stale)
        Refresh(slot);
    _stale.clear();

    _visible.clear();
    const auto collect = [&](int proxy) {
        const Slot& slot = _slots[reinterpret_cast<intptr_t>(_tree->GetUserData(proxy))];
        if (slot.Bounds.Overlaps(view))
            _visible.push_back({slot.Source, slot.Bounds, slot.Source->StencilUse()});
    };
    Query<decltype(collect)> query{collect};
    _tree->Query(&query, BoxOf(view));

    std::ranges::sort(_visible, {}, PaintingOrder);
    for (auto first = _visible.begin(); first != _visible.end();) {
        const auto end =
            std::find_if(first, _visible.end(), [&](const Visible& next) { return !AreTied(*first, next); });
        GroupByStencil({first, end});
        first = end;
    }
    return _visible;
}

void RendererIndex::Refresh(int index) {
    Slot& slot = _slots[index];
    slot.IsStale = false;
    if (!slot.Source)
        return;
    Log::Guarded([&] { slot.Bounds = slot.Source->WorldBounds(); }, slot.Source);
    if (slot.Proxy == NoProxy)
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the tree keeps the slot's number where it would keep a pointer.
        slot.Proxy = _tree->CreateProxy(BoxOf(slot.Bounds), reinterpret_cast<void*>(static_cast<intptr_t>(index)));
    else
        _tree->MoveProxy(slot.Proxy, BoxOf(slot.Bounds), {0, 0});
}

} // namespace QuillfenGames
