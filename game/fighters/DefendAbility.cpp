/*
 * Enabling resets the shield to its base scale, and each physics step then grows it. Once it is
 * large enough, weapon contacts, solid or trigger, take 1 off its size, and the first of them
 * stops the growth until the next enabling.
 */
#include "game/fighters/DefendAbility.h"

#include "engine/core/Collision.h"
#include "engine/core/SceneObject.h"
#include "game/Layers.h"

namespace game {
namespace {

void setUniformScale(eng::Transform& t, float s) { t.setLocalScale({s, s, s}); }

} // namespace

void DefendAbility::start() { captureBase(); }

void DefendAbility::captureBase() {
    // Taken only once: on a later enabling the scale is still the one left by the previous use.
    if (startedOnce_) return;
    baseSize = transform().localScale().x;
    startedOnce_ = true;
}

void DefendAbility::onEnable() {
    // The shield is first switched on before its start hook runs: its base size is taken here then.
    captureBase();
    size = baseSize;
    setUniformScale(transform(), baseSize);
    attackedShield = false;
    reachMaxSize = false;
}

void DefendAbility::fixedUpdate() {
    if (sizeMax > size && !attackedShield) {
        size += growFactor;
        setUniformScale(transform(), size);
    }
    // With sizeMax 6 the mark is 5: from base 1 at 0.25 a step, the 17th step reaches 5.25 and
    // sets the flag. Until then hitBy ignores weapons.
    if (size > sizeMax / 1.2f) reachMaxSize = true;
}

void DefendAbility::hitBy(const eng::SceneObject* other) {
    if (!other || !other->compareTag(tags::Weapon) || !reachMaxSize) return;
    attackedShield = true;
    if (size > 0) {
        size -= 1;
        setUniformScale(transform(), size);
    }
}

void DefendAbility::onCollisionEnter(const eng::Collision& c) { hitBy(c.gameObject); }
void DefendAbility::onTriggerEnter(const eng::Collision& c) { hitBy(c.gameObject); }

} // namespace game
