#pragma once
// Shows a Sprite on a sprite renderer: layer 0 on the renderer itself, the other layers on
// renderers of child objects ("<name> Layer n") made the first time a picture needs them and
// hidden while a smaller one is shown. The children draw at the renderer's sorting layer and
// order, after it; they follow its mirroring. The slot keeps no picture of its own: showing
// another one repaints it.

#include <vector>

#include "engine/core/Math.h"
#include "game/menus/Sprite.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class SpriteSlot {
public:
    SpriteSlot() = default;
    explicit SpriteSlot(eng::SpriteRenderer* renderer) : renderer_(renderer) {}

    eng::SpriteRenderer* renderer() const { return renderer_; }
    // Makes the child renderers for pictures of up to `layers` layers now (a builder does it,
    // so that showing a picture later makes nothing).
    void reserve(int layers);
    // Paints `sprite` for a wearer of side colour `side`; an empty picture hides the slot.
    void show(const Sprite& sprite, eng::Color side);
    // No picture: the renderer and its layers are hidden.
    void clear();
    // The renderer shows a picture (it is enabled).
    bool showing() const;
    int layerCount() const { return int(layers_.size()) + 1; }

private:
    eng::SpriteRenderer* renderer_ = nullptr;
    std::vector<eng::SpriteRenderer*> layers_;   // layers 1 and up
};

} // namespace game
