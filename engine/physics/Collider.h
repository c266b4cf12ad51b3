#pragma once
// Colliders attach to the nearest rigid body on their object or its parents (a static body
// of their own when there is none). They follow the object's layer and scale when either
// changes at run time. The component's enabled flag switches the shape on and off.

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class b2Fixture;
class b2Body;

namespace eng {

class RigidBody;

class Collider : public Component {
public:
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool t);
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    // A trigger collider used by an effector on the same object.
    bool usedByEffector() const { return usedByEffector_; }
    void setUsedByEffector(bool u) { usedByEffector_ = u; }

    RigidBody* attachedRigidbody() const { return attached_; }
    bool overlapPoint(Vec2 worldPoint) const;
    // World-space bounds of the shape as it stands now.
    void bounds(Vec2& min, Vec2& max) const;

    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    void onObjectChanged(unsigned flags) override;
    // Rebuilds the shape after a size change.
    void refresh();

protected:
    // Adds this collider's Box2D shapes to `body`, in the body's local frame.
    virtual void buildShapes(b2Body& body) = 0;
    void addShape(b2Body& body, const void* b2shape);   // takes a b2Shape*
    // Transform from this object's local space into the attached body's local space,
    // applied to one point (scale, offset and the object's pose relative to the body).
    Vec2 toBodySpace(Vec2 local) const;
    Vec2 scaleXY() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    void create();
    void destroyFixtures();
    void applyFilter();

    bool trigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    Vec2 offset_;
    bool usedByEffector_ = false;
    RigidBody* attached_ = nullptr;
    b2Body* ownStatic_ = nullptr;   // when no rigid body is found
    std::vector<b2Fixture*> fixtures_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, float edgeRadius = 0) : size_(size), edgeRadius_(edgeRadius) {}
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; refresh(); }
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
