#pragma once
// Colliders attach to the nearest rigid body on their object or its parents (a static body
// of their own when there is none); their shapes are expressed in that body's frame,
// including the collider object's pose and scale relative to the body. They follow the
// object's layer and scale when either changes at run time (a scale change rebuilds the
// shapes). The component's enabled flag, like the object's active flag, creates and
// removes the shapes. Contacts are filtered by the scene's layer matrix over the objects'
// layers.

#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class b2Fixture;
class b2Body;

namespace eng {

class RigidBody;
class PhysicsWorld;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool t);
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    // A trigger collider used by an effector on the same object. Its overlaps ignore the
    // layer matrix: the effector's own mask decides what it acts on.
    bool usedByEffector() const { return usedByEffector_; }
    void setUsedByEffector(bool u);

    RigidBody* attachedRigidbody() const { return attached_; }
    bool overlapPoint(Vec2 worldPoint) const;
    // World-space bounds of the shape as it stands now (zero when it has no shape).
    void bounds(Vec2& min, Vec2& max) const;

    using FixtureList = std::vector<b2Fixture*, blockpool::Allocator<b2Fixture*>>;   // room kept across loads
    const FixtureList& fixtures() const { return fixtures_; }
    void onObjectChanged(unsigned flags) override;
    // Rebuilds the shape after a size change.
    void refresh();

protected:
    // Adds this collider's Box2D shapes to `body`, in the body's local frame.
    virtual void buildShapes(b2Body& body) = 0;
    void addShape(b2Body& body, const void* b2shape);   // takes a b2Shape*
    // Convex polygon (body-frame points; welded and hulled here; skipped with a warning when
    // degenerate); more than 8 points are split into convex pieces.
    void addPolygon(b2Body& body, const Vec2* points, int count, float radius = 0);
    void addCircle(b2Body& body, Vec2 centre, float radius);
    void addEdge(b2Body& body, Vec2 a, Vec2 b);
    // Transform from this object's local space into the attached body's local space,
    // applied to one point (scale, offset and the object's pose relative to the body).
    Vec2 toBodySpace(Vec2 local) const;
    // The same for a point already scaled (in the object's axes, relative to its origin).
    Vec2 scaledToBodySpace(Vec2 scaled) const;
    Vec2 scaleXY() const;
    float radiusScale() const;   // the larger of the absolute scales, for round shapes

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend class RigidBody;
    // Builds the shapes; the nearest body is looked up again unless the parents are the
    // ones the shapes were last built under.
    void create(bool findBodyAgain = true);
    void destroyFixtures(bool updateMass);
    void applyFilter();
    void wakeOverlapping();
    // Rebuilds the shapes into the existing fixtures when their kinds and count stay the
    // same (a scale change): no contacts end and begin again, and Box2D keeps its pairs.
    bool reshape();
    bool computeRelativePose(Vec2& pos, float& angle, Vec2& scale) const;
    RigidBody* findBody() const;
    // The parents as the shapes were built: while they are the same, so is the nearest body.
    void rememberParents();
    bool parentsChanged() const;
    static constexpr int kMaxParents = 16;
    static constexpr size_t kReservedFixtures = 2;

    bool trigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    Vec2 offset_;
    bool usedByEffector_ = false;
    RigidBody* attached_ = nullptr;
    b2Body* ownStatic_ = nullptr;   // when no rigid body is found
    PhysicsWorld* world_ = nullptr; // the world that owns the shapes
    FixtureList fixtures_;
    // Pose and scale of this object relative to the body, as the shapes were built.
    Vec2 relPos_, relScale_{1, 1};
    float relAngle_ = 0;
    bool wanted_ = false;   // active and enabled: the shapes should exist
    const SceneObject* parents_[kMaxParents] = {};
    struct ShapeCopy;
    std::vector<ShapeCopy>* reshapeInto_ = nullptr;   // set while reshape() collects shapes
    int parentCount_ = -1;  // -1: too deep to remember, look the body up again
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, float edgeRadius = 0) : size_(size), edgeRadius_(edgeRadius) {}
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; refresh(); }
    float edgeRadius() const { return edgeRadius_; }
protected:
    void buildShapes(b2Body& body) override;
private:
    Vec2 size_;
    float edgeRadius_;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; refresh(); }
protected:
    void buildShapes(b2Body& body) override;
private:
    float radius_;
};

enum class CapsuleDirection { Vertical, Horizontal };

// A box with a half circle at each end; `size` is the whole extent (width, height). A
// capsule no longer than it is wide is a circle.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(Vec2 size = {0.5f, 1}, CapsuleDirection dir = CapsuleDirection::Vertical)
        : size_(size), dir_(dir) {}
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; refresh(); }
    CapsuleDirection direction() const { return dir_; }
protected:
    void buildShapes(b2Body& body) override;
private:
    Vec2 size_;
    CapsuleDirection dir_;
};

// A simple polygon in the object's local space, either winding; concave outlines and
// outlines of more than 8 points are split into convex pieces.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points) : points_(std::move(points)) {}
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> p) { points_ = std::move(p); refresh(); }
protected:
    void buildShapes(b2Body& body) override;
private:
    std::vector<Vec2> points_;
};

// An open line of two-sided segments (ground outlines, walls).
class EdgeCollider : public Collider {
public:
    explicit EdgeCollider(std::vector<Vec2> points) : points_(std::move(points)) {}
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> p) { points_ = std::move(p); refresh(); }
protected:
    void buildShapes(b2Body& body) override;
private:
    std::vector<Vec2> points_;
};

} // namespace eng
