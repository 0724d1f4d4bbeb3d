/*
 * Walks the objects beneath a canvas to draw them or to find what a point hits. The raycast runs
 * in the exact reverse of the drawing order, so what was drawn last is hit first. Both walks hand
 * the canvas group state down and stop at inactive objects and at nested canvases, which take care
 * of themselves. Describe decides whether the canvas is a world or a screen one by adding a
 * renderer, and enabling then registers it with that renderer or with the screen.
 */
#include "platform/canvas/Canvas.h"

#include "platform/canvas/Canvases.h"
#include "platform/canvas/ClipRect.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Renderer.h"
#include "platform/host/Screen.h"

namespace QuillfenGames {
namespace {

/// A world canvas's place among the sprites.
class CanvasRenderer final : public Renderer {
public:
    void Draw(DrawList& list) override { Object().Get<Canvas>().Draw(list); }
};

const ClipRect* ClipOf(const SceneObject& object) {
    const ClipRect* clip = object.Find<ClipRect>();
    return clip && clip->IsEnabled() ? clip : nullptr;
}

Graphic* AsShownGraphic(Component& component) {
    return component.IsEnabled() ? dynamic_cast<Graphic*>(&component) : nullptr;
}

} // namespace

void Canvas::Describe(Fields& fields) {
    bool isWorld = false;
    fields("world", isWorld);
    fields("order", _order);
    fields("referenceSize", _referenceSize);
    if (_referenceSize.x <= 0 || _referenceSize.y <= 0)
        fields.Source().Fail("referenceSize must be above 0");
    if (isWorld) {
        // Holding a renderer is what makes this a world canvas. The renderer reads its own fields
        // from the same data and starts with the canvas's enabled state, which OnEnabled and
        // OnDisabled then keep in step.
        _renderer = &Object().Add<CanvasRenderer>();
        _renderer->Describe(fields);
        _renderer->SetEnabled(IsEnabled());
    }
}

Canvas& Canvas::RootCanvas() {
    Canvas* above = Object().Parent() ? Object().Parent()->FindInParents<Canvas>() : nullptr;
    return above ? above->RootCanvas() : *this;
}

std::tuple<bool, int, int, uint64_t> Canvas::SortKey() const {
    // False sorts before true, so world canvases come beneath screen ones, and the remaining
    // values are compared only within one kind.
    return std::tuple_cat(std::tuple(!IsWorld()),
                          IsWorld() ? _renderer->SortKey() : std::tuple(0, _order, uint64_t{0}));
}

void Canvas::Wake() {
    UIComponent::Wake();
    // A nested world canvas inherits the scale from above. Dividing again would shrink it to
    // 1/10000.
    if (IsWorld() && &RootCanvas() == this)
        Object().SetLocalScale(Object().LocalScale() / UnitsPerWorldUnit);
    FitToScreen();
}

void Canvas::OnEnabled() {
    Canvases::Add(*this);
    if (IsWorld())
        _renderer->SetEnabled(true);
    else
        Graphics::AddToScreen(*this);
    // Canvases refits only the enabled ones, so the screen may have changed while this one was
    // disabled.
    FitToScreen();
}

void Canvas::OnDisabled() {
    Canvases::Remove(*this);
    if (IsWorld())
        _renderer->SetEnabled(false);
    else
        Graphics::RemoveFromScreen(*this);
}

void Canvas::FitToScreen() {
    const Vec2 screen = Screen::Size();
    if (IsWorld() || &RootCanvas() != this || screen.x <= 0 || screen.y <= 0)
        return;
    const auto [shorter, longer] = std::minmax(_referenceSize.x, _referenceSize.y);
    // At 1080x2400 the reference turns to 720x1280 and the scales are 1.5 and 1.875. The smaller
    // one wins, which makes the rectangle 720x1600: the spare room becomes extra units and neither
    // axis falls short.
    const Vec2 scales = screen / (Screen::IsLandscape() ? Vec2(longer, shorter) : Vec2(shorter, longer));
    const float scale = std::min(scales.x, scales.y);

    SceneObject& object = Object();
    object.SetLocalScale(scale / (object.Parent() ? object.Parent()->WorldScale() : Vec2(1)));
    object.SetRotation(0);
    object.SetPosition(screen * Rectangle().Pivot());
    Rectangle().SetSize(screen / scale);
}

bool Canvas::Covers(const SceneObject& object) const {
    // The walks start at the canvas's own object, which has to pass although it holds a canvas.
    return object.IsActive() && (&object == &Object() || !object.Find<Canvas>());
}

void Canvas::Draw(DrawList& list) {
    DrawBranch(list, Object(), CanvasGroup::StateAt(Object().Parent()), nullptr);
}

void Canvas::DrawBranch(DrawList& list, const SceneObject& object, CanvasGroup::State group, const Rect* clip) const {
    if (!Covers(object))
        return;
    group = CanvasGroup::StateAt(object, group);
    // An alpha of 0 skips this object's graphics but not its children, since a group further down
    // may ignore its parents and be visible.
    for (size_t i = 0; group.Alpha > 0 && i < object.Components().size(); ++i) {
        Graphic* graphic = AsShownGraphic(*object.Components()[i]);
        if (graphic && (!clip || clip->Overlaps(graphic->Rectangle().WorldBounds())))
            Log::Guarded([&] { graphic->Draw({list, object.LocalToWorld(), group.Alpha, !IsWorld()}); }, graphic);
    }

    // The clip applies to the children only. The object's own graphics are already drawn by now.
    const ClipRect* ownClip = ClipOf(object);
    const Rect bounds = ownClip ? ownClip->Rectangle().WorldBounds() : Rect();
    if (ownClip)
        list.PushClip({}, bounds);
    for (const auto& child : object.Children())
        DrawBranch(list, *child, group, ownClip ? &bounds : clip);
    if (ownClip)
        list.PopClip();
}

void Canvas::Raycast(Vec2 screenPoint, std::vector<Ref<Graphic>>& hits) const {
    if (IsWorld() && !Camera::Main())
        return;
    const Vec2 point = IsWorld() ? Camera::Main()->ScreenToWorldPoint(screenPoint) : screenPoint;
    RaycastBranch(Object(), point, CanvasGroup::StateAt(Object().Parent()), hits);
}

void Canvas::RaycastBranch(const SceneObject& object, Vec2 point, CanvasGroup::State group,
                           std::vector<Ref<Graphic>>& hits) const {
    if (!Covers(object))
        return;
    group = CanvasGroup::StateAt(object, group);
    // Children are drawn over their parent, so they are tried first, the last one foremost. As in
    // drawing, the clip shuts out the children but not the object's own graphics.
    if (const ClipRect* clip = ClipOf(object); !clip || clip->Rectangle().WorldBounds().Contains(point)) {
        for (size_t i = object.Children().size(); i-- > 0;)
            RaycastBranch(object.Child(i), point, group, hits);
    }
    for (size_t i = object.Components().size(); group.BlocksRaycasts && i-- > 0;) {
        Graphic* graphic = AsShownGraphic(*object.Components()[i]);
        if (graphic && graphic->RaycastTarget() && graphic->Rectangle().ContainsWorldPoint(point))
            hits.emplace_back(graphic);
    }
}

} // namespace QuillfenGames
