#pragma once

#include "platform/base/System.h"
#include "platform/graphics/Atlas.h"
#include "platform/graphics/ScreenDrawable.h"

namespace QuillfenGames {

class Camera;
class RendererIndex;
class SceneObject;

/// Turns what the cameras see, and then what lies on the screen, into each frame's draw list.
class Graphics final : public System<Graphics> {
public:
    /// Reads graphics.yaml.
    Graphics();
    ~Graphics();

    /// It is painted until it is removed or destroyed.
    static void AddToScreen(ScreenDrawable& drawable);
    static void RemoveFromScreen(ScreenDrawable& drawable);

    static Color DefaultBackground() { return Get()._defaultBackground; }
    /// From back to front.
    static const std::vector<std::string>& SortingLayers() { return Get()._sortingLayers; }
    static Atlas& SharedAtlas() { return Get()._atlas; }

    /// The enabled cameras and renderers, which enter and remove themselves.
    static std::vector<Camera*>& Cameras() { return Get()._cameras; }
    static RendererIndex& Renderers() { return *Get()._renderers; }

    static const DrawList& LastFrame() { return Get()._list; }
    const DrawList& BuildFrame();

private:
    void DrawCamera(const Camera& camera);
    void DrawScreen();
    bool Shows(const Camera& camera, const SceneObject& object) const;

    Color _defaultBackground;
    std::vector<std::string> _sortingLayers;
    Atlas _atlas;
    std::vector<Camera*> _cameras;
    std::unique_ptr<RendererIndex> _renderers;
    std::vector<Ref<ScreenDrawable>> _onScreen;
    std::vector<std::pair<int, size_t>> _screenOrder;
    DrawList _list;
};

} // namespace QuillfenGames
