/*
 * Counts physics steps from 1 and lets the count drive one helper, move_, through begin, carry and
 * end, with onDisable as the early way out.
 */
#include "game/weapons/space/teleportKnife.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "game/SceneNames.h"

namespace game {

namespace {
bool theSlice(const eng::SceneObject& o) { return o.name() == names::SliceTeleportation; }
} // namespace

void teleportKnife::onDisable() {
    time = 0;
    move_.end();
}

void teleportKnife::fixedUpdate() {
    time += 1;
    if (time == kSolidUntil) {
        move_.begin(PointToChange, Teleportation::Hold::InPlace, &theSlice);
    } else if (time == kMoveAt && Corps) {
        const eng::Vec3 here = transform().position();
        DistanceToTeleport = here - Corps->transform().position();
        // The torso to own position + DistanceToTeleport * 0.5.
        const eng::Vec2 d{DistanceToTeleport.x, DistanceToTeleport.y};
        // The shift works out to 1.5 times the gap: with the torso at x = 10 and the slash at 14,
        // the target is 14 + 4 * 0.5 = 16 and the shift is 6.
        const eng::Vec2 shift = eng::Vec2{here.x, here.y} + d * kBeyond - Corps->transform().position().xy();
        move_.carry(shift, {Corps->getComponent<eng::RigidBody>(), true});
    } else if (time >= kEndFrom) {
        move_.end(eng::Vec2{xVeloce / kVelocityDivisor, yVeloce / kVelocityDivisor});
        object().setActive(false);
    }
}

} // namespace game
