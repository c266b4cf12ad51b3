/*
 * Owns the scene's objects and drives their components through awake, enable, start, the step and
 * frame hooks, and destruction. New objects wait in a list until commit() runs their first hooks;
 * start hooks wait in a queue emptied at the top of each step and frame. Running components are
 * walked through three lists sorted by serial, which tolerate changes made by the hooks
 * themselves. Destruction is queued, then carried out by processDestroys(), while the memory of
 * destroyed objects is held until a load or clear() frees it.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/core/Component.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

Scene::Scene(Runtime& runtime) : runtime_(&runtime), physics_(std::make_unique<PhysicsWorld>(*this)) {}

Scene::~Scene() { clear(); }

SceneObject* Scene::createObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = obj.get();
    raw->serial_ = nextSerial_++;
    objects_.push_back(std::move(obj));
    unbuilt_.push_back(raw);
    if (parent) raw->transform().setParent(&parent->transform(), false);
    return raw;
}

SceneObject* Scene::instantiate(const Template& tpl, SceneObject* parent) {
    SceneObject* root = tpl(*this, parent);
    commit();
    return root;
}

// Takes the waiting list first, so objects created by an awake or enable hook gather in a new list
// and need a commit of their own. The whole batch is marked built before any hook runs, so a hook
// that reaches another object of the batch finds it built.
void Scene::commit() {
    std::vector<SceneObject*> batch;
    batch.swap(unbuilt_);
    for (auto* o : batch) o->built_ = true;
    for (auto* o : batch) {
        if (o->destroyed_ || !o->activeInHierarchy_) continue;
        // Indexed with the size read anew on each pass, because a hook may add components to this
        // object and move the vector's storage.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            // An earlier component's hook may have switched the object off; the remaining ones are
            // then left without their awake here.
            if (!o->activeInHierarchy_) break;
            Component* c = o->components_[i].get();
            c->runAwake();
            if (o->activeInHierarchy_ && c->enabled_) c->runEnable();
        }
    }
}

void Scene::registerComponent(Component* c) {
    c->serial_ = nextSerial_++;
    components_.push_back(c);
}

// With serials 3, 5 and 9 listed, after(5) is 2 and after(4) is 1: the serial asked for need not
// be in the list.
size_t Scene::HookList::after(uint64_t serial) const {
    return size_t(std::upper_bound(items.begin(), items.end(), serial,
                                   [](uint64_t s, const Component* c) { return s < c->serial_; }) -
                  items.begin());
}

void Scene::HookList::insert(Component* c) {
    items.insert(items.begin() + std::ptrdiff_t(after(c->serial_)), c);
    ++version;
}

void Scene::HookList::erase(Component* c) {
    auto it = std::lower_bound(items.begin(), items.end(), c->serial_,
                               [](const Component* x, uint64_t s) { return x->serial_ < s; });
    // A component that is not listed leaves the version alone, which lets hooksOff() try all three
    // lists without checking the flags.
    if (it == items.end() || *it != c) return;
    items.erase(it);
    ++version;
}

void Scene::hooksOn(Component* c) {
    if (c->wantsFixed_) fixedHooks_.insert(c);
    if (c->wantsUpdate_) frameHooks_.insert(c);
    if (c->wantsLate_) lateHooks_.insert(c);
}

void Scene::hooksOff(Component* c) {
    fixedHooks_.erase(c);
    frameHooks_.erase(c);
    lateHooks_.erase(c);
}

// Calls the hook of every listed component that has started, in creation order, as a walk
// over all components checking each one's state would: a component switched on during the
// walk is called when it comes after the one running now, one switched off is not, and
// components created during the walk wait for the next one.
template <class Call> void Scene::runHooks(HookList& list, Call call) {
    // Serials only grow, so anything created during the walk has one at or above this bound and
    // ends the loop.
    const uint64_t bound = nextSerial_;
    unsigned seen = list.version;
    uint64_t last = 0;
    for (size_t i = 0;;) {
        // A changed version means the index may be off, so the place is found again from the last
        // serial visited. With 3, 5, 9 listed and 5 running, i is 2; if 3 is removed, 9 moves to
        // index 1, and after(5) gives 1, so 9 is not skipped.
        if (list.version != seen) {
            i = list.after(last);
            seen = list.version;
        }
        if (i >= list.items.size()) break;
        Component* c = list.items[i++];
        if (c->serial_ >= bound) break;
        last = c->serial_;
        // A component that has not started stays listed for a later walk. One whose hook reports
        // that it is not wanted is removed, and the version change repositions the walk.
        if (c->started_ && !call(c)) list.erase(c);
    }
}

void Scene::queueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    pendingStart_.push_back(c);
}

void Scene::runPendingStarts() {
    // Loops because a start hook may queue further components, which are then started in this same
    // call.
    while (!pendingStart_.empty()) {
        startScratch_.clear();
        startScratch_.swap(pendingStart_);
        for (Component* c : startScratch_) {
            // Cleared before the checks, so a component skipped now because it is not live can be
            // queued again later.
            c->startQueued_ = false;
            if (c->destroyed_ || c->started_ || !c->live_) continue;
            // Set before the call, so start() runs once even if the component is queued again from
            // inside it.
            c->started_ = true;
            c->start();
        }
    }
}

// The order matters: starts come before fixedUpdate(), forces and moves made there are in place
// when physics steps, and contacts are reported after that step. Destruction comes last, so an
// object destroyed by a hook or contact callback still exists for the rest of the step.
void Scene::fixedStep(float dt) {
    runPendingStarts();
    // Components added during the step wait for the next one (their start runs first).
    runHooks(fixedHooks_, [](Component* c) {
        c->fixedUpdate();
        return c->wantsFixed_;
    });
    physics_->step(dt);
    physics_->dispatchContacts();
    processDestroys();
}

void Scene::frameUpdate() {
    runPendingStarts();
    runHooks(frameHooks_, [](Component* c) {
        c->update();
        return c->wantsUpdate_;
    });
    runHooks(lateHooks_, [](Component* c) {
        c->lateUpdate();
        return c->wantsLate_;
    });
}

void Scene::destroy(SceneObject* obj) {
    // The pending flag keeps an object from being queued twice.
    if (!obj || obj->pendingDestroy_ || obj->destroyed_) return;
    obj->pendingDestroy_ = true;
    destroyQueue_.push_back(obj);
}

void Scene::destroyNow(SceneObject* obj) {
    // A queued child may already have gone together with its parent.
    if (obj->destroyed_) return;
    // Every disable hook first, then every destroy hook, then the hierarchy is cut.
    obj->forEachInHierarchy([](SceneObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) o.components_[i]->runDisable();
    });
    obj->forEachInHierarchy([](SceneObject& o) {
        o.destroyed_ = true;
        o.pendingDestroy_ = true;
        o.activeInHierarchy_ = false;
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component* c = o.components_[i].get();
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            c->liveness_.end();
            // A component that never awoke gets no destroy hook. Cancelling follows the hook, so
            // it also covers what the hook schedules for this component.
            if (c->awoken_) c->onDestroy();
            o.scene_->runtime().scheduler().cancelAll(c);
        }
    });
    // Only the top object is unlinked, from a parent that may live on; its descendants stay
    // attached to it, as they are all destroyed together.
    if (obj->parent_) {
        auto& sib = obj->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), obj), sib.end());
        obj->parent_ = nullptr;
    }
    needsCompaction_ = true;
}

void Scene::processDestroys() {
    // Destroy hooks may queue more objects, so this repeats until the queue stays empty.
    while (!destroyQueue_.empty()) {
        destroyScratch_.clear();
        destroyScratch_.swap(destroyQueue_);
        for (auto* o : destroyScratch_) destroyNow(o);
    }
    if (needsCompaction_) compact();
}

void Scene::compact() {
    needsCompaction_ = false;
    std::erase_if(components_, [](Component* c) { return c == nullptr || c->destroyed_; });
}

void Scene::dontDestroyOnLoad(SceneObject* obj) {
    DUEL_ASSERT(obj && !obj->parent_, "only root objects can be kept across scene loads");
    obj->persistent_ = true;
}

SceneObject* Scene::find(std::string_view name) const {
    // Objects are kept in creation order, so among equal names the oldest match wins.
    for (auto& o : objects_)
        if (!o->isPendingDestroy() && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

SceneObject* Scene::findIncludingInactive(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->isPendingDestroy() && o->name_ == name) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (auto& o : objects_)
        if (!o->isPendingDestroy() && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->isPendingDestroy() && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::allObjects(bool includeInactive) const {
    std::vector<SceneObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (!o->isPendingDestroy() && (includeInactive || o->activeInHierarchy_)) out.push_back(o.get());
    return out;
}

std::vector<SceneObject*> Scene::roots() const {
    std::vector<SceneObject*> out;
    for (auto& o : objects_)
        if (!o->isPendingDestroy() && !o->parent_) out.push_back(o.get());
    return out;
}

void Scene::unloadForLoad(std::string newName, int newIndex) {
    processDestroys();
    for (auto* r : roots())
        if (!r->isPersistent()) destroyNow(r);
    // Picks up what the disable and destroy hooks of the roots queued.
    processDestroys();
    // Free what was destroyed; persistent objects stay.
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    // The lists of raw pointers are filtered before objects_ frees the objects and their
    // components, since the filters read destroyed_ through those pointers.
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(unbuilt_, [](SceneObject* o) { return o->destroyed_; });
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->destroyed_; });
    physics_ = std::make_unique<PhysicsWorld>(*this);
    name_ = std::move(newName);
    buildIndex_ = newIndex;
}

void Scene::clear() {
    processDestroys();
    // Unlike a load, this takes persistent roots too.
    for (auto* r : roots()) destroyNow(r);
    processDestroys();
    pendingStart_.clear();
    components_.clear();
    fixedHooks_.items.clear();
    frameHooks_.items.clear();
    lateHooks_.items.clear();
    unbuilt_.clear();
    objects_.clear();
    physics_ = std::make_unique<PhysicsWorld>(*this);
}

void Scene::checkInvariants() const {
#ifndef NDEBUG
    for (auto& o : objects_) {
        if (o->destroyed_) continue;
        if (o->parent_) {
            const auto& sib = o->parent_->children_;
            DUEL_ASSERT(std::find(sib.begin(), sib.end(), o.get()) != sib.end(),
                        "an object must be listed among its parent's children");
            DUEL_ASSERT(!o->parent_->destroyed_, "a live object cannot hang under a destroyed one");
        }
        // An object with activeSelf_ true under an inactive parent must itself be inactive in the
        // hierarchy.
        bool expected = o->activeSelf_ && (!o->parent_ || o->parent_->activeInHierarchy_);
        DUEL_ASSERT(o->activeInHierarchy_ == expected, "active-in-hierarchy must follow the parents");
    }
#endif
}

} // namespace eng
