/*
 * Keeps the render system's list free of gaps: each drawable knows its slot, so removal fills the
 * hole with the last entry, changing the order.
 */
#include "engine/render/drawable.h"

#include "engine/render/render_system.h"

namespace engine {

void Drawable::OnActivate() {
    std::vector<Drawable*>& drawables = RenderSystem::current()._drawables;
    _slot = drawables.size();
    drawables.push_back(this);
}

void Drawable::OnDeactivate() {
    std::vector<Drawable*>& drawables = RenderSystem::current()._drawables;
    drawables[_slot] = drawables.back();
    drawables[_slot]->_slot = _slot;
    drawables.pop_back();
}

}  // namespace engine
