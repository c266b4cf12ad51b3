#include "game/weapons/space/PortalController.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/Pied.h"
#include "game/match/GameManager.h"
#include "game/weapons/space/TelepoterManager.h"

namespace game {

namespace {

bool carriesMarker(const eng::SceneObject& o) { return o.getComponent<TelepoterManager>() != nullptr; }

void dropFeet(eng::SceneObject& fighter) {
    fighter.forEachComponentInChildren<Pied>([](Pied& p) { p.haut = false; });
}

} // namespace

void PortalController::lookUp() {
    eng::Scene& s = scene();
    if (!source) source = audioSourceOf(s, names::SoundEffect);
    Manager = s.find(names::GameManager);
    gManag = findGameManager(s);
}

void PortalController::prepare() {
    move_.reserveFor(*this, scene().findIncludingInactive(names::Blue.root));
    move_.reserveFor(*this, scene().findIncludingInactive(names::Red.root));
}

void PortalController::start() {
    lookUp();
    prepare();
}

void PortalController::onEnable() {
    TimeRecup = kOpeningSteps;
    lookUp();
    time = 0;
    setActive(PortalFermer, !partnerOut());
}

void PortalController::onDisable() {
    TimeRecup = 0;
    // Switched off in the middle of a teleport (fired again, the scene going): the fighter is
    // given back at once rather than left non-solid.
    if (move_.active()) move_.end();
    TimeUndoRotation = 0;
}

bool PortalController::partnerOut() const { return AutrePortal && AutrePortal->activeInHierarchy(); }

PortalController* PortalController::partner() const {
    return AutrePortal ? AutrePortal->getComponent<PortalController>() : nullptr;
}

void PortalController::fixedUpdate() {
    // 1. The closed look while the partner is not out.
    setActive(PortalFermer, !partnerOut());
    // 2. The re-entry block runs out.
    if (TimeRecup > 0) TimeRecup -= 1;
    // 3. Retiring, never in the middle of a fighter's teleport.
    time += 1;
    if (time >= timeToDesactive && TimeUndoRotation == 0) {
        time = 0;
        object().setActive(false);
        return;
    }
    // 4. The moved fighter is restored in the step its count goes from 2 to 1.
    if (TimeUndoRotation > 0) {
        TimeUndoRotation -= 1;
        if (TimeUndoRotation == kRestoreAt) {
            if (ParentStick && !ParentStick->isDestroyed()) dropFeet(*ParentStick);
            // Out of the portal with the speed it went in with; frozen if the round is over.
            move_.end();
        }
    }
}

void PortalController::onTriggerEnter(const eng::Collision& c) {
    if (TimeRecup != 0 || TimeUndoRotation != 0 || !partnerOut() || !c.gameObject) return;
    eng::SceneObject& other = *c.gameObject;
    if (auto* marker = other.getComponent<TelepoterManager>()) {
        if (marker->enabled() && c.collider) {
            if (eng::RigidBody* body = c.collider->attachedRigidbody()) passSingleBody(*body);
        }
        return;
    }
    if (other.layer() == layers::BlueParts || other.layer() == layers::RedParts) passFighter(other);
}

void PortalController::passSingleBody(eng::RigidBody& body) {
    const eng::Vec3 here = transform().position();
    DistanceToTeleport = AutrePortal->transform().position() - here;
    ContraitePortail = body.constraints();
    body.setConstraints(eng::FreezeRotation);
    body.movePosition(eng::Vec2{here.x, here.y} + eng::Vec2{DistanceToTeleport.x, DistanceToTeleport.y});
    body.setConstraints(ContraitePortail);
    if (PortalController* p = partner()) p->TimeRecup = kSingleBodyBlock;
}

void PortalController::passFighter(eng::SceneObject& part) {
    TimeRecup = kFighterBlock;
    PortalController* p = partner();
    if (p) p->TimeRecup = kFighterBlock;
    DistanceToTeleport = AutrePortal->transform().position() - transform().position();
    ParentStick = Teleportation::fighterRoot(part);
    dropFeet(*ParentStick);
    // Each body moves by the portals' distance, keeping its place in the fighter; the marker
    // objects below the fighter (a thrown axe on its way back) are left to pass alone.
    move_.begin(ParentStick, Teleportation::Hold::InPlace, nullptr, &carriesMarker);
    move_.carry({DistanceToTeleport.x, DistanceToTeleport.y});
    // One teleport, one sound (not one for every body part).
    playOneShot(source, PowerAbility1);
    TimeUndoRotation = kTeleportSteps;
}

} // namespace game
