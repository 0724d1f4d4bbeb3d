/*
 * Holds what renderers share: their sort key, their mask use and their entry in the renderer
 * index. The entry exists from OnEnabled to OnDisabled, and its slot is how later changes of
 * bounds are reported.
 */
#include "platform/graphics/Renderer.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/RendererIndex.h"

namespace QuillfenGames {
namespace {

// Serials grow and are never reused, so the sort key puts older renderers first among equals.
uint64_t NextSerial() {
    static uint64_t made = 0;
    return made++;
}

// The number is the place in the list of layers, which runs from back to front, so a larger one is
// painted later.
int LayerNumber(std::string_view name) {
    const std::vector<std::string>& layers = Graphics::SortingLayers();
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end())
        throw MissingDataError(fmt::format("unknown sorting layer '{}'", name));
    return static_cast<int>(found - layers.begin());
}

} // namespace

// Needs Graphics to exist already, with a layer named Default in its list.
Renderer::Renderer() : _serial(NextSerial()), _layer(LayerNumber("Default")) {}

void Renderer::Describe(Fields& fields) {
    if (const Node* layer = fields.Take("sortingLayer"))
        LoadNamedBy(*layer, [&] { SetSortingLayer(layer->Text()); });
    fields("order", _order);
    fields("materialColor", _materialColor);
    fields("maskInteraction", _maskInteraction);
}

void Renderer::SetSortingLayer(std::string_view name) {
    // An unknown name throws before the assignment, so the old layer stays.
    _layer = LayerNumber(name);
}

Rect Renderer::WorldBounds() const {
    return RendererIndex::Everywhere;
}

Stencil Renderer::StencilUse() const {
    switch (_maskInteraction) {
    case MaskInteraction::VisibleInsideMask: return Stencil::InsideMasks;
    case MaskInteraction::VisibleOutsideMask: return Stencil::OutsideMasks;
    default: return Stencil::Ignore;
    }
}

void Renderer::BoundsChanged() {
    // Without a slot there is no entry to mark.
    if (_slot)
        Graphics::Renderers().MarkStale(*_slot);
}

void Renderer::OnEnabled() {
    _slot = Graphics::Renderers().Add(*this);
}

void Renderer::OnDisabled() {
    // Emptying the slot first makes a second call do nothing.
    if (const std::optional<int> slot = std::exchange(_slot, std::nullopt))
        Graphics::Renderers().Remove(*slot);
}

} // namespace QuillfenGames
