/*
 * Turns a described object tree into a blueprint and builds copies of it in the active scene. Load
 * and Describe both end in Prepare, which fills the blueprint that Instantiate needs; without it,
 * value() throws.
 */
#include "platform/world/Template.h"

#include "platform/world/Lifecycle.h"
#include "platform/world/Scenes.h"

namespace QuillfenGames {

std::unique_ptr<TemplateAsset> TemplateAsset::Load(std::string_view name) {
    const Node& file = Content::Yaml(Folder, name);
    auto asset = std::make_unique<TemplateAsset>();
    asset->Prepare(file.WithMembers({{file.WithText("use"), file.WithText(std::string(name))}}));
    return asset;
}

void TemplateAsset::Describe(Fields& fields) {
    for (const auto& [key, value] : fields.Source().Members())
        fields.Take(key.Text());
    Prepare(fields.Source());
}

void TemplateAsset::Prepare(const Node& description) {
    // One copy is built and thrown away, so that faults show, and its assets are read, now and not in mid-play.
    static int depth = 0;
    // The depth is shared by all templates, since building one may prepare another inside it.
    // Seventeen nested calls pass (depth 0 to 16) and the eighteenth is refused.
    if (depth > 16)
        description.Fail("templates hold each other in a circle");
    ++depth;
    try {
        Scene scratch("");
        _blueprint.emplace(description).Build(nullptr, scratch);
    } catch (...) {
        --depth;
        throw;
    }
    --depth;
}

SceneObject& TemplateAsset::Instantiate(SceneObject* parent, std::optional<Pose> worldPose) const {
    SceneObject& object = _blueprint.value().Build(parent, Scenes::Active());
    if (worldPose) {
        object.SetPosition(worldPose->Position);
        object.SetRotation(worldPose->Rotation);
    }
    // Refreshed only after the pose is set, so that the object wakes in its final place.
    Lifecycle::Refresh(object);
    return object;
}

} // namespace QuillfenGames
