#pragma once
// A scene object: name, tag, physics layer, active flag, a transform in a hierarchy, and
// the components that give it behaviour. Objects are owned by the scene; pointers to them
// stay valid until the scene is unloaded, so a destroyed object can still be asked
// isDestroyed().

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Math.h"

namespace eng {

class Component;
class Scene;
class SceneObject;

enum class Space { World, Self };

// Position, rotation about z and scale of an object, relative to its parent.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    SceneObject& object() const { return *owner_; }

    Vec3 localPosition() const { return localPos_; }
    Quat localRotation() const { return Quat::fromAngle(localAngle_); }
    float localAngle() const { return localAngle_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q) { setLocalAngle(q.angle()); }
    void setLocalAngle(float degrees);
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    Quat rotation() const { return Quat::fromAngle(angle()); }
    float angle() const;   // world rotation about z, degrees
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q) { setAngle(q.angle()); }
    void setAngle(float degrees);
    void setPositionAndRotation(Vec3 p, Quat q);

    void translate(Vec3 delta, Space space = Space::Self);
    void rotate(float zDegrees);   // about the object's own z axis

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec2 right() const;   // world direction of local +x
    Vec2 up() const;      // world direction of local +y

    Transform* parent() const;
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform& child(int index) const;
    // Direct child by name, active or not.
    Transform* find(std::string_view name) const;
    Transform& root() const;
    bool isChildOf(const Transform& ancestor) const;

    // Used by the physics layer to write a body's pose back without echoing it to the body.
    void setWorldPoseFromBody(Vec2 position, float degrees);
    // A parent's world pose taken once, for writing back the poses of many bodies under it
    // (the same result as setWorldPoseFromBody, bit for bit).
    struct ParentPose {
        const SceneObject* owner = nullptr;
        Vec3 base, scale;
        float angle = 0;
        float cos = 1, sin = 0;   // of -angle
    };
    ParentPose poseAsParent() const;
    void setWorldPoseFromBody(Vec2 position, float degrees, const ParentPose& parent);

private:
    friend class SceneObject;
    SceneObject* owner_;
    Vec3 localPos_{};
    float localAngle_ = 0;   // degrees, wrapped to (-180, 180]
    Vec3 localScale_{1, 1, 1};
};

class SceneObject {
public:
    // Objects and their lists live in room kept across scene loads (BlockPool.h).
    DUEL_POOLED_ALLOCATION
    template <class T> using List = std::vector<T, blockpool::Allocator<T>>;

    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    SceneObject* parent() const { return parent_; }
    const List<SceneObject*>& children() const { return children_; }

    Scene& scene() const { return *scene_; }
    bool isDestroyed() const { return destroyed_; }
    bool isPendingDestroy() const { return pendingDestroy_ || destroyed_; }
    // Persistent objects (and everything under them) survive scene loads.
    bool isPersistent() const {
        const SceneObject* o = this;
        while (o->parent_) o = o->parent_;
        return o->persistent_;
    }
    uint64_t serial() const { return serial_; }

    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Calls fn(T&) for each component of type T, in order, without building a list.
    template <class T, class Fn> void forEachComponent(Fn&& fn) const {
        for (size_t i = 0; i < components_.size(); ++i)
            if (auto* t = dynamic_cast<T*>(components_[i].get())) fn(*t);
    }
    // This object and its descendants, depth first; inactive ones only when asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // The same without building a list (getComponentsInChildren's order).
    template <class T, class Fn> void forEachComponentInChildren(Fn&& fn, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        forEachComponent<T>(fn);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->forEachComponentInChildren<T>(fn, includeInactive);
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const List<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls fn on this object and every descendant, depth first.
    template <class Fn> void forEachInHierarchy(Fn&& fn) {
        fn(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInHierarchy(fn);
    }

private:
    friend class Transform;
    friend class Scene;
    friend class Component;

    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* ch : children_) ch->collectInChildren<T>(out, includeInactive);
    }

    void attach(std::unique_ptr<Component> c);
    void refreshActive(bool parentActive);
    void notifyChanged(unsigned flags);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool built_ = false;        // the builder finished: hooks may run
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    bool persistent_ = false;
    uint64_t serial_ = 0;
    int listeners_ = 0;         // components that follow pose, scale or layer changes
    Transform transform_;
    SceneObject* parent_ = nullptr;
    List<SceneObject*> children_;
    List<std::unique_ptr<Component>> components_;
};

} // namespace eng
