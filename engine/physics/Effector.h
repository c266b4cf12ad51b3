#pragma once
// Force fields acting, every physics step, on the dynamic bodies whose colliders overlap
// the trigger colliders of the same object (those with usedByEffector set; all its
// triggers when none is marked). The layer mask picks the colliders acted on and may be
// rewritten at run time; with useColliderMask off the scene's layer matrix decides. A body
// is pushed once per step however many of its colliders overlap. Overlaps are those found
// by the previous step, so a field switched on acts from the step after it first overlaps.

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Collider;

class Effector : public Component {
public:
    // Room for the field's colliders and the bodies it pushes, reserved when it is built (at
    // the scene's load), so a field first switched on in the middle of a fight (a blast's)
    // allocates nothing; more bodies than this grow the room once.
    static constexpr size_t kReservedColliders = 4;
    static constexpr size_t kReservedBodies = 32;
    Effector() {
        colliders_.reserve(kReservedColliders);
        bodies_.reserve(kReservedBodies);
    }

    bool useColliderMask = true;
    LayerMask colliderMask = kAllLayers;
    bool acts(int layer) const { return !useColliderMask || (colliderMask & layerBit(layer)) != 0; }

protected:
    void onEnable() override;
    // Fills bodies_ with the bodies in the field this step.
    void gatherBodies();
    // Magnitude with its random variation (only drawn when the variation is not zero).
    float varied(float magnitude, float variation);
    void applyDrag(RigidBody& rb, float drag, float angularDrag);

    std::vector<RigidBody*> bodies_;

private:
    void findColliders();
    std::vector<Collider*> colliders_;
    size_t componentCount_ = 0;
};

// Pushes bodies away from its centre (negative magnitudes pull), along the line from the
// object's position to each body's centre of mass. The distance used by the fall-off is
// the real one times distanceScale, and never below kMinDistance.
class PointEffector : public Effector {
public:
    static constexpr float kMinDistance = 0.1f;

    float forceMagnitude = 0;
    float forceVariation = 0;
    float distanceScale = 1;
    EffectorForceMode forceMode = EffectorForceMode::InverseSquared;
    float drag = 0;
    float angularDrag = 0;
protected:
    void fixedUpdate() override;
};

// Pushes every overlapping body in one direction: forceAngle in degrees, in the object's
// own axes unless useGlobalAngle is set.
class AreaEffector : public Effector {
public:
    float forceAngle = 0;          // degrees
    bool useGlobalAngle = false;
    float forceMagnitude = 0;
    float forceVariation = 0;
    float drag = 0;
    float angularDrag = 0;
protected:
    void fixedUpdate() override;
};

} // namespace eng
