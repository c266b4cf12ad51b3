#pragma once
// A fixed set of scene objects made while a scene is built and reused during the fight:
// projectiles, blasts, falling rocks. A free object is one that is switched off itself
// (activeSelf false); taking one switches it on where it is asked to be. Nothing is created
// once the pool is filled, so a running fight allocates nothing here; when every object is in
// use, take() gives nothing and the caller skips that beat.
//
// activeSelf, not activeInHierarchy, marks a free object: under a parent that is switched
// off every object would look free, and the same one would be handed out again and again.
// Objects destroyed since the pool was filled (a side's unused pools) are never handed out.

#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Scene.h"

namespace eng {

class ObjectPool {
public:
    ObjectPool() = default;
    explicit ObjectPool(std::vector<SceneObject*> objects) : objects_(std::move(objects)) {}

    // Set-up only: `count` copies of `tpl` under `parent`, switched off, in pool order.
    void fill(Scene& scene, const Template& tpl, int count, SceneObject* parent = nullptr) {
        DUEL_ASSERT(tpl, "a pool is filled from a template");
        objects_.reserve(objects_.size() + size_t(count > 0 ? count : 0));
        for (int i = 0; i < count; ++i) {
            SceneObject* o = scene.instantiate(tpl, parent);
            DUEL_ASSERT(o, "a pool's template returns its root");
            o->setActive(false);
            objects_.push_back(o);
        }
    }
    // Adds an object made elsewhere (a builder that lays the pool out itself).
    void add(SceneObject* o) {
        DUEL_ASSERT(o, "a pool holds objects");
        objects_.push_back(o);
    }

    // The first free object in pool order, or null when every one is in use.
    SceneObject* firstFree() const {
        for (SceneObject* o : objects_)
            if (o && !o->isPendingDestroy() && !o->activeSelf()) return o;
        return nullptr;
    }
    // The first free object placed at `position` turned by `degrees`, switched on; null (and
    // nothing changed) when every object is in use.
    SceneObject* take(Vec3 position, float degrees = 0) {
        SceneObject* o = firstFree();
        if (!o) return nullptr;
        o->transform().setPosition(position);
        o->transform().setAngle(degrees);
        o->setActive(true);
        return o;
    }

    int size() const { return int(objects_.size()); }
    int inUse() const {
        int n = 0;
        for (SceneObject* o : objects_)
            if (o && !o->isPendingDestroy() && o->activeSelf()) ++n;
        return n;
    }
    const std::vector<SceneObject*>& objects() const { return objects_; }

private:
    std::vector<SceneObject*> objects_;
};

} // namespace eng
