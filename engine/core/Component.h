#pragma once
// A behaviour attached to a scene object. The engine calls the hooks below; a component
// overrides the ones it needs.
//
// Lifecycle, in order:
//   awake()        once, the first time the object is active in the hierarchy after it was
//                  built (a builder's fields are all set by then). Runs even when the
//                  component itself is disabled.
//   onEnable()     every time the component becomes active-and-enabled (object active in the
//                  hierarchy and the component's own enabled flag set); right after awake().
//   start()        once, before the component's first update() or fixedUpdate(); runs at the
//                  start of the next physics step or frame after it was first enabled.
//   fixedUpdate()  every physics step (0.02 s of game time) while active-and-enabled.
//   update()       every frame while active-and-enabled.
//   lateUpdate()   every frame after every update(), so after the frame's physics steps and
//                  the per-frame hooks: for what follows moving parts (a rope, a string, a
//                  line of ink drawn between two bodies) and must read their final poses.
//   onDisable()    every time it stops being active-and-enabled (also before destruction).
//   onDestroy()    once, when its object is destroyed (deferred to the end of the step or
//                  frame) or the scene is unloaded; only for components that were awoken.
// Contact hooks run after the physics step in which the contact happened, for components on
// the collider's object and on its body's object. Every enter is followed by one exit, with
// stays only between them. Components of inactive objects get no calls but one: the exit of
// a contact they were told of before their object was deactivated (destroyed objects get
// none). A hook may activate, deactivate or destroy any object, its own included.

#include <cstdint>
#include <string>

#include "engine/core/BlockPool.h"
#include "engine/core/Collision.h"
#include "engine/core/Liveness.h"

namespace eng {

class SceneObject;
class Scene;
class Runtime;
class Transform;

class Component {
public:
    DUEL_POOLED_ALLOCATION   // components live in room kept across scene loads (BlockPool.h)

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& object() const { return *object_; }
    SceneObject* gameObject() const { return object_; }
    Transform& transform() const;
    Scene& scene() const;
    Runtime& runtime() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }
    // awake() has run: the component has been active at some time.
    bool hasAwoken() const { return awoken_; }

    template <class T> T* getComponent() const;

    // Creation order inside the run: a stable tie-breaker wherever order matters.
    uint64_t serial() const { return serial_; }

    // A token that dies when this component is destroyed: late callbacks hold it (Liveness.h).
    LiveToken liveToken() { return liveness_.token(); }

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    // The defaults tell the dispatcher that the hook is not overridden, so components without
    // a per-step or per-frame hook cost nothing in the hot loop.
    virtual void fixedUpdate() { wantsFixed_ = false; }
    virtual void update() { wantsUpdate_ = false; }
    virtual void lateUpdate() { wantsLate_ = false; }
    virtual void onDestroy() {}

public:
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(const Collision&) {}
    virtual void onTriggerStay(const Collision&) {}
    virtual void onTriggerExit(const Collision&) {}

    // Called by the object when its transform, scale or layer was set from outside
    // (physics components keep their bodies and shapes in step with it).
    enum ChangeFlags : unsigned { PoseChanged = 1, ScaleChanged = 2, LayerChanged = 4 };
    virtual void onObjectChanged(unsigned /*flags*/) {}
    bool listensToChanges() const { return listensToChanges_; }

protected:
    void setListensToChanges(bool on);

private:
    friend class SceneObject;
    friend class Scene;

    void runAwake();
    void runEnable();
    void runDisable();

    SceneObject* object_ = nullptr;
    uint64_t serial_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false;   // counted as active-and-enabled (onEnable ran, onDisable not yet)
    bool destroyed_ = false;
    bool wantsFixed_ = true;
    bool wantsUpdate_ = true;
    bool wantsLate_ = true;
    bool listensToChanges_ = false;
    Liveness liveness_;
};

} // namespace eng

#include "engine/core/SceneObject.h"

namespace eng {
template <class T> T* Component::getComponent() const { return object_->getComponent<T>(); }
inline bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}
} // namespace eng
