/*
 * Spreads a picture's layers over one given renderer and child renderers that it creates on demand
 * and keeps for reuse. show() reserves before it paints, and a slot without a renderer ignores
 * every request.
 */
#include "game/menus/SpriteSlot.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SpriteSlot::reserve(int layers) {
    if (!renderer_) return;
    eng::SceneObject& owner = renderer_->object();
    if (layers > 1) layers_.reserve(size_t(layers - 1));
    // The base renderer counts as one layer: reserve(3) on a new slot makes two children, and a
    // later reserve(2) makes none.
    while (int(layers_.size()) + 1 < layers) {
        eng::SceneObject* o =
            owner.scene().createObject(owner.name() + " Layer " + std::to_string(layers_.size() + 1), &owner);
        o->setLayer(owner.layer());
        auto& r = o->addComponent<eng::SpriteRenderer>();
        // A new layer stays hidden until show() paints it, so reserving ahead displays nothing.
        r.setEnabled(false);
        layers_.push_back(&r);
    }
}

void SpriteSlot::show(const Sprite& sprite, eng::Color side) {
    if (!renderer_) return;
    if (sprite.empty()) {
        clear();
        return;
    }
    reserve(int(sprite.layers.size()));
    auto paint = [&](eng::SpriteRenderer& r, const SpriteLayer& l) {
        r.shape = l.shape;
        r.color = toneColor(l, side);
        r.sortingLayer = renderer_->sortingLayer;
        r.sortingOrder = renderer_->sortingOrder;
        r.flipX = renderer_->flipX;
        r.flipY = renderer_->flipY;
        r.setEnabled(true);
    };
    paint(*renderer_, sprite.layers[0]);
    // Child i carries picture layer i + 1; children beyond the picture are switched off, or parts
    // of a larger earlier picture would remain.
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (i + 1 < sprite.layers.size()) paint(*layers_[i], sprite.layers[i + 1]);
        else layers_[i]->setEnabled(false);
    }
}

void SpriteSlot::clear() {
    if (!renderer_) return;
    renderer_->setEnabled(false);
    for (eng::SpriteRenderer* r : layers_) r->setEnabled(false);
}

bool SpriteSlot::showing() const { return renderer_ && renderer_->enabled(); }

} // namespace game
