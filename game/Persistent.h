#pragma once
// The rule of the game's persistent singletons: the first copy becomes the live instance and
// is kept across scene loads (as a root object); a later copy, built by a later visit to its
// scene, removes its object at once. Call keepFirstCopy from awake() and forgetCopy from
// onDestroy().

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace game {

// True when `self` is (now) the live instance; false when it is a later copy on its way out.
template <class T> bool keepFirstCopy(T*& instance, T& self) {
    if (instance && instance != &self) {
        self.scene().destroy(&self.object());
        return false;
    }
    instance = &self;
    self.object().transform().setParent(nullptr);
    self.scene().dontDestroyOnLoad(&self.object());
    return true;
}

// True when `self` was the live instance (now cleared).
template <class T> bool forgetCopy(T*& instance, const T& self) {
    if (instance != &self) return false;
    instance = nullptr;
    return true;
}

} // namespace game
