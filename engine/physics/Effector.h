#pragma once
// Force fields acting on the bodies that overlap the trigger collider of the same object
// (a collider with usedByEffector set). The layer mask picks the bodies acted on and may be
// rewritten at run time.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Effector : public Component {
public:
    bool useColliderMask = true;
    LayerMask colliderMask = kAllLayers;
    bool acts(int layer) const { return !useColliderMask || (colliderMask & layerBit(layer)) != 0; }
};

// Pushes bodies away from its centre (negative magnitudes pull).
class PointEffector : public Effector {
public:
    float forceMagnitude = 0;
    float forceVariation = 0;
    float distanceScale = 1;
    EffectorForceMode forceMode = EffectorForceMode::InverseSquared;
    float drag = 0;
    float angularDrag = 0;
protected:
    void fixedUpdate() override;
};

// Pushes every overlapping body in one direction.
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
