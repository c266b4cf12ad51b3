/*
 * Keeps a tree of objects in which every pose is stored relative to the parent, and world values
 * are worked out by walking up the parents on each call. Pose setters turn world input into local
 * values and then notify the listening components of the whole subtree; the write-back from
 * physics bodies skips that notice. The active state is stored instead: refreshActive carries it
 * down the tree and runs component hooks where it changes. Attaching a component to a built,
 * active object runs the same hooks in the same order, awake before enable.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace eng {

namespace {
// An object's first component or child makes room for a few: most objects have one to four
// (a list grown one by one would be made again at the second and the third).
constexpr size_t kFirstRoom = 4;
} // namespace

// ---------------------------------------------------------------- Transform

namespace {
Vec3 scaleMul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// An axis scaled to 0 has no inverse; answering 0 keeps a division by zero out of the local
// values.
float safeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
} // namespace

void Transform::setLocalPosition(Vec3 p) {
    localPos_ = p;
    owner_->notifyChanged(Component::PoseChanged);
}

void Transform::setLocalAngle(float degrees) {
    localAngle_ = Quat::wrapDegrees(degrees);
    owner_->notifyChanged(Component::PoseChanged);
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    // World positions of children depend on this scale, so listeners hear of a pose change as
    // well.
    owner_->notifyChanged(Component::ScaleChanged | Component::PoseChanged);
}

Vec3 Transform::position() const {
    const SceneObject* p = owner_->parent_;
    return p ? p->transform_.transformPoint(localPos_) : localPos_;
}

float Transform::angle() const {
    const SceneObject* p = owner_->parent_;
    return p ? Quat::wrapDegrees(p->transform_.angle() + localAngle_) : localAngle_;
}

// Multiplies axis by axis up the chain and takes no account of rotation between levels: a child
// turned by 90 degrees under a parent scaled (2, 1, 1) still gets the 2 on its own x.
Vec3 Transform::lossyScale() const {
    const SceneObject* p = owner_->parent_;
    return p ? scaleMul(p->transform_.lossyScale(), localScale_) : localScale_;
}

// Scales, then rotates, then adds the world position. With scale 2, angle 90 and position (10, 0),
// local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 s = lossyScale();
    Vec2 v = eng::rotate(Vec2{local.x * s.x, local.y * s.y}, angle());
    Vec3 base = position();
    return {base.x + v.x, base.y + v.y, base.z + local.z * s.z};
}

// Undoes transformPoint in reverse order: (10, 2) in the example above loses the base to give (0,
// 2), turns back to (2, 0) and is divided to (1, 0).
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 base = position();
    Vec3 s = lossyScale();
    Vec2 v = eng::rotate(Vec2{world.x - base.x, world.y - base.y}, -angle());
    return {safeDiv(v.x, s.x), safeDiv(v.y, s.y), safeDiv(world.z - base.z, s.z)};
}

void Transform::setPosition(Vec3 p) {
    const SceneObject* par = owner_->parent_;
    localPos_ = par ? par->transform_.inverseTransformPoint(p) : p;
    owner_->notifyChanged(Component::PoseChanged);
}

void Transform::setAngle(float degrees) {
    const SceneObject* par = owner_->parent_;
    localAngle_ = Quat::wrapDegrees(par ? degrees - par->transform_.angle() : degrees);
    owner_->notifyChanged(Component::PoseChanged);
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    const SceneObject* par = owner_->parent_;
    localPos_ = par ? par->transform_.inverseTransformPoint(p) : p;
    localAngle_ = Quat::wrapDegrees(par ? q.angle() - par->transform_.angle() : q.angle());
    // One notice after both values are set, so no listener sees the new position with the old
    // angle.
    owner_->notifyChanged(Component::PoseChanged);
}

void Transform::setWorldPoseFromBody(Vec2 position, float degrees) {
    if (const SceneObject* par = owner_->parent_) {
        setWorldPoseFromBody(position, degrees, par->transform_.poseAsParent());
    } else {
        // Bodies live in the plane, so the depth the object already had is kept.
        localPos_ = {position.x, position.y, localPos_.z};
        localAngle_ = Quat::wrapDegrees(degrees);
    }
}

// Each world value walks all ancestors; taking them once here saves that walk for every further
// body under the same parent. The result is a snapshot and goes stale once this transform or an
// ancestor changes.
Transform::ParentPose Transform::poseAsParent() const {
    ParentPose p;
    p.owner = owner_;
    p.base = position();
    p.scale = lossyScale();
    p.angle = angle();
    // As eng::rotate computes them for inverseTransformPoint.
    const float a = -p.angle * kDeg2Rad;
    p.cos = std::cos(a);
    p.sin = std::sin(a);
    return p;
}

void Transform::setWorldPoseFromBody(Vec2 position, float degrees, const ParentPose& par) {
    // Checks only that the parent is the right one; the caller must also have taken the pose since
    // that parent last moved.
    DUEL_ASSERT(owner_->parent_ == par.owner, "write a body's pose against its own parent");
    const Vec2 d{position.x - par.base.x, position.y - par.base.y};
    const Vec2 v{d.x * par.cos - d.y * par.sin, d.x * par.sin + d.y * par.cos};
    localPos_ = {safeDiv(v.x, par.scale.x), safeDiv(v.y, par.scale.y), localPos_.z};
    localAngle_ = Quat::wrapDegrees(degrees - par.angle);
}

void Transform::translate(Vec3 delta, Space space) {
    if (space == Space::World) {
        setPosition(position() + delta);
    } else {
        // The delta turns with the object but is not scaled: at angle 90, (1, 0) moves it one
        // world unit along +y.
        Vec2 v = eng::rotate(delta.xy(), angle());
        setPosition(position() + Vec3{v.x, v.y, delta.z});
    }
}

void Transform::rotate(float zDegrees) { setLocalAngle(localAngle_ + zDegrees); }

Vec2 Transform::right() const { return eng::rotate({1, 0}, angle()); }
Vec2 Transform::up() const { return eng::rotate({0, 1}, angle()); }

Transform* Transform::parent() const {
    return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    SceneObject* np = newParent ? newParent->owner_ : nullptr;
    SceneObject* self = owner_;
    if (np == self->parent_) return;
    // isChildOf counts the transform itself, so this also refuses making an object its own parent.
    DUEL_ASSERT(!np || !newParent->isChildOf(*this), "a transform cannot become its own descendant");
    // The world pose has to be read before parent_ changes, since these getters walk the parent
    // links.
    Vec3 wp = position();
    float wa = angle();
    Vec3 ws = lossyScale();
    if (self->parent_) {
        auto& sib = self->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
    }
    self->parent_ = np;
    if (np) {
        if (np->children_.capacity() == 0) np->children_.reserve(kFirstRoom);
        np->children_.push_back(self);
    }
    // Without this the local values stay as they are and the object moves with its new frame. With
    // it, a world scale of 4 under a parent of scale 2 gives a local scale of 2.
    if (worldPositionStays) {
        Vec3 ps = np ? np->transform_.lossyScale() : Vec3{1, 1, 1};
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
        localPos_ = np ? np->transform_.inverseTransformPoint(wp) : wp;
        localAngle_ = Quat::wrapDegrees(np ? wa - np->transform_.angle() : wa);
    }
    // The links and the pose are final by now, so hooks run from here see the object in its new
    // place. A root counts as having an active parent.
    self->refreshActive(np ? np->activeInHierarchy_ : true);
    self->notifyChanged(Component::PoseChanged | Component::ScaleChanged);
}

int Transform::childCount() const { return int(owner_->children_.size()); }

Transform& Transform::child(int index) const {
    DUEL_ASSERT(index >= 0 && index < childCount(), "child index out of range");
    return owner_->children_[size_t(index)]->transform_;
}

Transform* Transform::find(std::string_view name) const {
    for (auto* c : owner_->children_)
        if (!c->isPendingDestroy() && c->name_ == name) return &c->transform_;
    return nullptr;
}

Transform& Transform::root() const {
    SceneObject* o = owner_;
    while (o->parent_) o = o->parent_;
    return o->transform_;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const SceneObject* o = owner_; o; o = o->parent_)
        if (o == ancestor.owner_) return true;
    return false;
}

// ---------------------------------------------------------------- SceneObject

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

// The body runs before components_ is destroyed, so the pointers used as owner keys are still
// valid; the scene, its runtime and the scheduler must still exist.
SceneObject::~SceneObject() {
    // Timed calls must never outlive the component they call.
    auto& sched = scene_->runtime().scheduler();
    for (auto& c : components_) sched.cancelAll(c.get());
}

void SceneObject::setLayer(int layer) {
    DUEL_ASSERT(layer >= 0 && layer < 32, "physics layers are 0 to 31");
    if (layer == layer_) return;
    layer_ = layer;
    // The layer belongs to this object alone, so unlike notifyChanged this does not go down to the
    // children.
    if (listeners_ > 0)
        for (auto& c : components_)
            if (c->listensToChanges()) c->onObjectChanged(Component::LayerChanged);
}

void SceneObject::setActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only activeSelf_ changes; no hook runs until the parent is switched
    // on.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyed_;
    // Children depend only on this combined flag, so when it stays the same nothing below can
    // change either.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (built_) {
        // Index loops: a hook may add components or children, or switch this object again.
        for (size_t i = 0; i < components_.size(); ++i) {
            // A hook that switched the object again has already run a nested pass with the newer
            // state; going on would apply the old one over it.
            if (activeInHierarchy_ != now) return;
            Component* c = components_[i].get();
            if (now) {
                c->runAwake();
                // Awake may itself disable the component or deactivate the object, so both are
                // checked again.
                if (activeInHierarchy_ && c->enabled_) c->runEnable();
            } else {
                c->runDisable();
            }
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        if (activeInHierarchy_ != now) return;
        children_[i]->refreshActive(now);
    }
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    DUEL_ASSERT(!destroyed_, "cannot add a component to a destroyed object");
    Component* raw = c.get();
    raw->object_ = this;
    if (components_.capacity() == 0) components_.reserve(kFirstRoom);
    components_.push_back(std::move(c));
    // Counted so that objects without listeners skip the component loop on every move.
    if (raw->listensToChanges_) ++listeners_;
    scene_->registerComponent(raw);
    if (built_ && activeInHierarchy_) {
        raw->runAwake();
        if (activeInHierarchy_ && raw->enabled_) raw->runEnable();
    }
}

// These are range loops, so onObjectChanged must not add components or children to the objects
// being walked.
void SceneObject::notifyChanged(unsigned flags) {
    if (listeners_ > 0)
        for (auto& c : components_)
            if (c->listensToChanges()) c->onObjectChanged(flags);
    // Goes on even when this object has no listeners, because a descendant may have some.
    for (auto* ch : children_) ch->notifyChanged(flags);
}

} // namespace eng
