/*
 * Collects the roots of changed layouts and rebuilds them in Step, widths before heights.
 * MarkDirty climbs through parents with an enabled group to find the root; Rebuild arranges
 * everything beneath it and, if its own size came out different, passes that to the parent through
 * NoteResized. Groups and fitters call Measure to learn what an object asks for.
 */
#include "platform/canvas/layout/Layout.h"

#include "platform/canvas/layout/Fitters.h"
#include "platform/canvas/layout/LayoutElement.h"
#include "platform/canvas/layout/LayoutGroup.h"

namespace QuillfenGames {
namespace {

/// Listeners to a resize may ask for another layout. Ones that never settle go on in the next frame.
constexpr int MaxRounds = 4;
constexpr size_t ExpectedRoots = 32;

template <class T, class Action>
void ForEachEnabled(const SceneObject& object, Action action) {
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (T* found = dynamic_cast<T*>(component); found && component->IsEnabled())
            action(*found);
    }
}

template <class T>
bool HasEnabled(const SceneObject& object) {
    bool has = false;
    ForEachEnabled<T>(object, [&](T&) { has = true; });
    return has;
}

void Arrange(const SceneObject& object, Axis axis) {
    if (!object.IsActive())
        return;
    // Fitters go first because groups place children within the size they set; children come last
    // because their room is settled here.
    ForEachEnabled<Fitter>(object, [&](Fitter& fitter) { fitter.Fit(axis); });
    ForEachEnabled<LayoutGroup>(object, [&](LayoutGroup& group) { group.Arrange(axis); });
    for (size_t i = 0; i < object.Children().size(); ++i)
        Arrange(object.Child(i), axis);
}

} // namespace

Layout::Layout() {
    _dirty.reserve(ExpectedRoots);
    _round.reserve(ExpectedRoots);
}

LayoutSize Layout::Measure(const SceneObject& object, Axis axis) {
    LayoutSize size;
    const UIRect* rect = object.Find<UIRect>();
    const ContentSizeFitter* fitter = object.Find<ContentSizeFitter>();
    // A designed size stands in for the content, unless a fitter sizes this axis: it would
    // otherwise get the designed size back and never follow its content.
    if (rect && rect->DesignedSize()[axis] > 0 && !(fitter && fitter->Fits(axis))) {
        size.Min = size.Preferred = rect->DesignedSize()[axis];
    } else {
        ForEachEnabled<ILayoutElement>(object,
                                       [&](ILayoutElement& element) { size = Larger(size, element.Measure(axis)); });
    }
    ForEachEnabled<LayoutElement>(object, [&](const LayoutElement& element) { element.Override(axis, size); });
    // An overridden minimum of 120 lifts a preferred 80 to 120, so Preferred is never below Min.
    size.Preferred = std::max(size.Preferred, size.Min);
    return size;
}

void Layout::MarkDirty(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent() && HasEnabled<LayoutGroup>(*root->Parent()))
        root = root->Parent();
    auto& dirty = Get()._dirty;
    if (root->IsActive() && HasEnabled<LayoutController>(*root) && std::ranges::find(dirty, Ref(root)) == dirty.end())
        dirty.emplace_back(root);
}

void Layout::NoteResized(SceneObject& object) {
    const SceneObject* rebuilding = Get()._rebuilding.Get();
    // Sizes set within the tree being rebuilt are that rebuild's own work; marking them would have
    // it laid out again.
    if (!rebuilding || !object.IsWithin(*rebuilding))
        MarkDirty(object);
}

void Layout::Rebuild(SceneObject& object) {
    const Vec2 before = UIRect::Of(object).Size();
    // Put back afterwards, since a listener to a resize may call Rebuild while another is under
    // way.
    const Ref<SceneObject> outer = std::exchange(Get()._rebuilding, &object);
    Log::Guarded(
        [&] {
            Arrange(object, Horizontal);
            Arrange(object, Vertical);
        },
        &object);
    Get()._rebuilding = outer;
    if (object.Parent() && UIRect::Of(object).Size() != before)
        NoteResized(*object.Parent());
}

void Layout::Step() {
    for (int round = 0; round < MaxRounds && !_dirty.empty(); ++round) {
        // Marks made while rebuilding go into the emptied _dirty for the next round, so the list
        // being walked does not change.
        _round.swap(_dirty);
        for (const Ref<SceneObject>& root : _round) {
            if (root)
                Rebuild(*root);
        }
        _round.clear();
    }
}

} // namespace QuillfenGames
