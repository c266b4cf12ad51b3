// TEMPORARY, for this branch only: empty bodies of the fighter components whose real code is
// being written on another branch, so that the duel code links and its tests run. Delete
// this file when the fighters are merged (the linker then reports every duplicate).
#include "engine/ui/PointerEvents.h"
#include "game/fighters/BodyParts.h"
#include "game/fighters/Joysticks.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickInput.h"
#include "game/match/GameManager.h"

namespace game {

StickReading readStick(bool red, const GameManager& config, const LeftJoystick* left, const RightJoystick* right,
                       const PlayerDirection* redDriver) {
    StickReading r;
    if (red && redDriver && redDriver->AI) {
        r.input = redDriver->direction * 0.25f;
        return r;
    }
    const StickBase* stick = nullptr;
    if (!red && (!config.OnePlayer || config.LeftUser)) stick = left;
    else stick = right;
    if (!stick) return r;
    r.input = {stick->inputVector.x, stick->inputVector.y};
    r.touching = stick->IsTouching;
    r.fromStick = true;
    return r;
}

void PlayerDirection::start() {}
void PlayerDirection::fixedUpdate() {}
void PlayerDirection::lul() {}
void PlayerDirection::setAiWeights(int) {}
void Equilibre::start() {}
void Equilibre::fixedUpdate() {}
void Jambe::start() {}
void Jambe::fixedUpdate() {}
void Pied::start() {}
void Pied::fixedUpdate() {}
void Pied::onCollisionEnter(const eng::Collision&) {}
void Pied::onCollisionExit(const eng::Collision&) {}
void StickBase::start() {}
void StickBase::update() {}
void StickBase::onPointerDown(const eng::PointerEventData&) {}
void StickBase::onDrag(const eng::PointerEventData&) {}
void StickBase::onPointerUp(const eng::PointerEventData&) {}

} // namespace game
