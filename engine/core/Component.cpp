/*
 * Carries a component through its lifecycle, with flags set before each hook is called so that a
 * hook may re-enter these functions. Switching on runs awake, then enable; the scene's hook
 * registration follows live_.
 */
#include "engine/core/Component.h"

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Runtime& Component::runtime() const { return object_->scene().runtime(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on || destroyed_) return;
    enabled_ = on;
    // Until the object is built and active, only the flag changes.
    if (!object_ || !object_->built_ || !object_->activeInHierarchy()) return;
    if (on) {
        runAwake();
        runEnable();
    } else {
        runDisable();
    }
}

void Component::setListensToChanges(bool on) {
    if (listensToChanges_ == on) return;
    listensToChanges_ = on;
    if (object_) object_->listeners_ += on ? 1 : -1;
}

void Component::runAwake() {
    if (awoken_ || destroyed_) return;
    awoken_ = true;
    awake();
}

void Component::runEnable() {
    if (live_ || destroyed_ || !enabled_) return;
    live_ = true;
    object_->scene().hooksOn(this);
    onEnable();
    // onEnable() may have disabled the component again; then live_ is false and no start is
    // queued.
    if (!started_ && live_) object_->scene().queueStart(this);
}

void Component::runDisable() {
    if (!live_) return;
    live_ = false;
    object_->scene().hooksOff(this);
    onDisable();
}

} // namespace eng
