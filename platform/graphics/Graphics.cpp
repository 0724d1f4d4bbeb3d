/*
 * Gathers each frame's draw list in painting order: the main camera, then the overlay cameras,
 * then the drawables on the screen. Cameras draw the visible renderers that Shows grants them, in
 * the order in which the index returns them. The list is reset before each draw, so that clips and
 * stencil state left by one do not reach the next.
 */
#include "platform/graphics/Graphics.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/RendererIndex.h"
#include "platform/host/Screen.h"

namespace QuillfenGames {

Graphics::Graphics() : _renderers(std::make_unique<RendererIndex>()) {
    Fields fields(Content::Yaml("", "graphics"), nullptr);
    fields("background", _defaultBackground);
    fields("sortingLayers", _sortingLayers);
    fields.RejectUnknown();
}

Graphics::~Graphics() = default;

void Graphics::AddToScreen(ScreenDrawable& drawable) {
    // Removing it first keeps a drawable from being listed twice; adding it again moves it behind
    // the others of equal order.
    RemoveFromScreen(drawable);
    Get()._onScreen.emplace_back(&drawable);
}

void Graphics::RemoveFromScreen(ScreenDrawable& drawable) {
    std::erase(Get()._onScreen, &drawable);
}

const DrawList& Graphics::BuildFrame() {
    const Camera* main = Camera::Main();
    _list.Begin(Screen::Size(), main ? main->BackgroundColor() : _defaultBackground);
    if (main)
        DrawCamera(*main);
    for (const Camera* camera : _cameras) {
        if (camera->IsOverlay())
            DrawCamera(*camera);
    }
    DrawScreen();
    return _list;
}

void Graphics::DrawCamera(const Camera& camera) {
    // Masks belong to one camera. If an earlier one has written any, the whole screen is erased in
    // pixel coordinates before this camera draws.
    if (std::ranges::count(_list.Batches(), Stencil::WriteMask, &DrawList::Batch::Stencil) > 0) {
        _list.Reset({}, Stencil::EraseMasks);
        _list.AddRect({}, Rect::FromCorners(Vec2(0), _list.Size()), {});
    }

    const Affine view = camera.WorldToScreen();
    for (const RendererIndex::Visible& visible : _renderers->InView(camera.VisibleBounds())) {
        if (!Shows(camera, visible.Source->Object()))
            continue;
        _list.Reset(view, visible.Stencil);
        Log::Guarded([&] { visible.Source->Draw(_list); }, visible.Source);
    }
}

void Graphics::DrawScreen() {
    std::erase(_onScreen, nullptr);
    _screenOrder.clear();
    // The position is the second sort key, so drawables of equal order are painted in the order in
    // which they were added.
    for (size_t i = 0; i < _onScreen.size(); ++i)
        _screenOrder.emplace_back(_onScreen[i]->ScreenOrder(), i);
    std::ranges::sort(_screenOrder);

    for (const auto& entry : _screenOrder) {
        _list.Reset({}, Stencil::Ignore);
        Log::Guarded([&] { _onScreen.at(entry.second)->DrawOnScreen(_list); });
    }
}

// An overlay camera shows what it claims, and the main camera what no listed camera claims.
bool Graphics::Shows(const Camera& camera, const SceneObject& object) const {
    if (camera.IsOverlay())
        return camera.Claims(object);
    return std::ranges::none_of(_cameras, [&](const Camera* other) { return other->Claims(object); });
}

} // namespace QuillfenGames
