#pragma once
// The objects of the running game: those of the loaded scene plus the persistent ones that
// survive loads. Owns the physics world of the loaded scene and runs the phases of a
// physics step and of a frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace eng {

class Component;
class PhysicsWorld;
class Runtime;

// A builder that creates a fresh copy of a prefab under `parent` (may be null) and returns
// its root. Hooks run after it returns, once every field is set.
using Template = std::function<SceneObject*(Scene&, SceneObject* parent)>;

class Scene {
public:
    explicit Scene(Runtime& runtime);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Runtime& runtime() const { return *runtime_; }
    PhysicsWorld& physics() { return *physics_; }

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // Creation. Objects made by a builder get their hooks at commit(); instantiate() commits.
    SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
    SceneObject* instantiate(const Template& tpl, SceneObject* parent = nullptr);
    void commit();

    // Destruction is deferred to the end of the current physics step or frame.
    void destroy(SceneObject* obj);
    // Keeps a root object (and its children) alive across scene loads.
    void dontDestroyOnLoad(SceneObject* obj);

    // Look-ups are for set-up; hot paths keep the pointers.
    SceneObject* find(std::string_view name) const;   // active objects only
    SceneObject* findIncludingInactive(std::string_view name) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;   // active only
    SceneObject* findWithTag(std::string_view tag) const;
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (o->isPendingDestroy()) continue;
            if (!includeInactive && !o->activeInHierarchy()) continue;
            for (auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    template <class T> T* findObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (o->isPendingDestroy()) continue;
            if (!includeInactive && !o->activeInHierarchy()) continue;
            for (auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // Calls fn(T&) for every component of type T, as findObjectsOfType lists them, without
    // building a list: for hooks that run during a fight. fn may create objects (they are
    // visited too) and change activity; destruction is deferred anyway.
    template <class T, class Fn> void forEachObjectOfType(Fn&& fn, bool includeInactive = false) const {
        for (size_t i = 0; i < objects_.size(); ++i) {
            SceneObject* o = objects_[i].get();
            if (o->isPendingDestroy()) continue;
            if (!includeInactive && !o->activeInHierarchy()) continue;
            o->forEachComponent<T>(fn);
        }
    }
    std::vector<SceneObject*> allObjects(bool includeInactive = true) const;
    std::vector<SceneObject*> roots() const;
    size_t objectCount() const { return objects_.size(); }

    // Phases, driven by the runtime.
    void fixedStep(float dt);
    // Every update(), then every lateUpdate(): the frame's hooks after its physics steps.
    void frameUpdate();
    void processDestroys();
    // Replaces every non-persistent object and the physics world; used by the scene loader.
    void unloadForLoad(std::string newName, int newIndex);
    // Destroys everything, persistent objects included (end of run).
    void clear();

    // Debug check of the hierarchy's invariants (run once per frame in debug builds).
    void checkInvariants() const;

private:
    friend class SceneObject;
    friend class Component;

    void registerComponent(Component* c);
    void queueStart(Component* c);
    void runPendingStarts();
    void destroyNow(SceneObject* obj);
    void compact();
    void hooksOn(Component* c);
    void hooksOff(Component* c);

    Runtime* runtime_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::string name_;
    int buildIndex_ = -1;
    uint64_t nextSerial_ = 1;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> unbuilt_;
    std::vector<Component*> components_;   // creation order; null after removal
    // The active-and-enabled components whose per-step, per-frame or late hook may be overridden
    // (until its default has run once and said it is not), in creation order. Kept as
    // components switch on and off, so the hot loops never look at dormant ones.
    struct HookList {
        std::vector<Component*> items;   // ascending serials
        unsigned version = 0;            // changes with every insertion or removal
        void insert(Component* c);
        void erase(Component* c);
        size_t after(uint64_t serial) const;   // index of the first item with a larger serial
    };
    template <class Call> void runHooks(HookList& list, Call call);
    HookList fixedHooks_;
    HookList frameHooks_;
    HookList lateHooks_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startScratch_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<SceneObject*> destroyScratch_;
    bool needsCompaction_ = false;
};

} // namespace eng
