/*
 * Casting walks the fighter's sprites and notes each object's layer and each sprite's alpha before
 * changing them. Steps count down to the end, which puts the noted values back and empties both
 * lists, ready for the next cast.
 */
#include "game/weapons/Ghost.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"

namespace game {

void Ghost::prepare(eng::SceneObject* fighterRoot) {
    root_ = fighterRoot;
    if (!root_) return;
    size_t objects = 0, sprites = 0;
    root_->forEachInHierarchy([&](eng::SceneObject& o) {
        ++objects;
        o.forEachComponent<eng::SpriteRenderer>([&](eng::SpriteRenderer&) { ++sprites; });
    });
    // Weapon parts are counted too although casting skips them, so the room is an upper bound.
    layers_.reserve(objects);
    alphas_.reserve(sprites);
}

void Ghost::begin(int steps, float alpha) {
    // Must come before alpha_ is replaced: ending recognises its own sprites by the old value, and
    // without it the ghost's layer and alpha would be noted as the originals.
    end();
    if (!root_ || root_->isDestroyed()) return;
    alpha_ = alpha;
    root_->forEachComponentInChildren<eng::SpriteRenderer>([this](eng::SpriteRenderer& s) {
        eng::SceneObject& o = s.object();
        if (o.compareTag(tags::Weapon)) return;
        // An object's sprites come one after the other in the walk: its layer is noted once.
        if (layers_.empty() || layers_.back().object != &o) {
            layers_.push_back({&o, o.layer()});
            o.setLayer(layers::Untouchable);
        }
        alphas_.push_back({&s, s.color.a});
        s.color.a = alpha_;
    });
    active_ = true;
    stepsLeft_ = steps;
}

void Ghost::step() {
    if (!active_) return;
    // The end comes within the last step: with 3 steps, the third call restores the fighter.
    if (--stepsLeft_ <= 0) end();
}

void Ghost::end() {
    if (!active_) return;
    active_ = false;
    stepsLeft_ = 0;
    for (const Layer& l : layers_)
        if (!l.object->isDestroyed() && l.object->layer() == layers::Untouchable) l.object->setLayer(l.layer);
    for (const Alpha& a : alphas_)
        if (!a.sprite->isDestroyed() && a.sprite->color.a == alpha_) a.sprite->color.a = a.alpha;
    layers_.clear();
    alphas_.clear();
}

} // namespace game
