/*
 * Each physics step turns a stick reading or a chase vector into a direction and moves rb along
 * it. The source is picked once in start, which for an AI also schedules lul; that routine changes
 * the bend and pause values fixedUpdate reads. ColTime, refreshed by the foot, gates both upward
 * steering and the ability charge.
 */
#include "game/fighters/PlayerDirection.h"

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/SceneNames.h"
#include "game/fighters/AiSetup.h"
#include "game/fighters/DefendAbility.h"
#include "game/fighters/DestroyerManager.h"
#include "game/fighters/StickBase.h"
#include "game/fighters/StickInput.h"
#include "game/match/GameBeginManager.h"
#include "game/match/GameManager.h"

namespace game {

void PlayerDirection::start() {
    PauseCherche = 1;
    ability = 1;
    if (!source) source = audioSourceOf(scene(), names::SoundEffect);
    ShieldIntensity = 40;
    SkinChoose = findGameManager(scene());
    gManag = SkinChoose;
    if (!rb) rb = getComponent<eng::RigidBody>();
    if (Shield) {
        shieldTimer_ = Shield->getComponent<DestroyerManager>();
        shieldBody_ = Shield->getComponent<DefendAbility>();
    }

    AI = SkinChoose && SkinChoose->OnePlayer && PlayerOneOrTwo;
    if (AiMaster) AI = true;
    if (SkinChoose) Level = SkinChoose->AiLevel;
    // The demo's blue fighter: the same AI at its own level, chasing the red torso.
    chasesRed_ = !PlayerOneOrTwo && !AiMaster && IsHuman && AiSetup::blueAiLevel > 0;
    if (chasesRed_) {
        AI = true;
        Level = AiSetup::blueAiLevel;
    }
    if (AI) {
        if (aiSpeed >= 0) speed = aiSpeed;
        chaseTarget_[0] = scene().find(names::Blue.torso);
        chaseTarget_[1] = scene().find(names::Red.torso);
        setAiWeights(Level);
        runtime().scheduler().invokeRepeating(this, 0.5, 0.5, [this] { lul(); });
    }
}

eng::Vec2 PlayerDirection::stickDirection() const {
    if (SkinChoose) return readStick(PlayerOneOrTwo, *SkinChoose, leftJoystick, rightJoystick, nullptr).input;
    // Without a match configuration each side reads its own half's stick.
    const StickBase* stick = PlayerOneOrTwo ? static_cast<const StickBase*>(rightJoystick) : leftJoystick;
    return stick ? stick->inputVector.xy() : eng::Vec2{};
}

eng::Vec2 PlayerDirection::aiRawDirection() {
    if (PowerWeapon >= 0) return {};   // a minion's pause
    if (Charge >= 0) return {};
    bool second = chasesRed_ || (SkinChoose && SkinChoose->TwoPlayerSurvival && AiSuivrePlayer == 1);
    // A reference to the slot, so a target looked up again is kept for later steps.
    eng::SceneObject*& target = chaseTarget_[second ? 1 : 0];
    if (!target || target->isDestroyed()) target = scene().find(names::side(second).torso);
    if (!target) return {};
    eng::Vec3 d = target->transform().position() - transform().position();
    return d.normalized().xy();
}

void PlayerDirection::fixedUpdate() {
    if (GameBeginManager::isStop) return;
    // Counted down before aiRawDirection tests it: a pause of 3 reads 2, 1, 0 and holds the chase
    // for three steps, while 0 gives no pause.
    --PowerWeapon;
    --Charge;
    // Movement waits until this is 1 or less: a stun of 10 falls to 1.33 after six steps and 0.95
    // on the seventh, when the body moves again.
    stunBras /= 1.4f;

    eng::Vec2 raw = AI ? aiRawDirection() : stickDirection();
    // The bend is added before normalizing, so a Devy of 30 outweighs the chase vector and leaves
    // the direction almost vertical.
    direction = (raw + eng::Vec2{Devx, Devy}).normalized() * ability;
    if (direction.y > 0) direction.y *= DirectionHaut;

    if (IsHuman) abilities(direction.y);

    if (ColTime > 0) {
        DirectionHaut = 1;
        --ColTime;
    } else {
        DirectionHaut = 0;
    }

    if (stunBras <= 1) {
        if (rb) rb->movePosition(rb->position() + direction * (speed * PauseCherche * runtime().clock().fixedDeltaTime()));
        // Cleared only on a step that is not stunned, so a zero set by lul lasts through a stun.
        ability = 1;
    }
}

void PlayerDirection::showBar(float fill) {
    lol = fill;
    if (!AbilityBarre) return;
    AbilityBarre->color = {fill, fill, fill, fill};
    AbilityBarre->transform().setLocalScale({3 * fill, 0.27f, 1});
}

void PlayerDirection::hideBar() {
    if (!AbilityBarre) return;
    AbilityBarre->color = eng::Color::clear();
    AbilityBarre->transform().setLocalScale({0, 0, 0});
}

void PlayerDirection::abilities(float vertical) {
    // A touch sets ColTime to 100, so charging stays possible for 70 steps after the last refresh.
    if (ColTime <= 30) {
        AbilityControl = 0;
        hideBar();
    } else if (vertical > 0.7f) {
        showBar(float(AbilityControl + 1) / 41.0f);
        ++AbilityControl;
    } else if (vertical < -0.8f) {
        showBar(float(AbilityControl + 1) / 61.0f);
        ++AbilityControl;
    } else {
        hideBar();
        AbilityControl = 0;
    }

    // The shield recharges while it is down; at 100 the next block is a full-strength one.
    if (Shield && !Shield->activeSelf()) {
        ++ShieldIntensity;
        // Equality makes the refill happen once per recharge, though the count goes on. From the
        // starting 40 it takes 60 steps.
        if (ShieldIntensity == 100) {
            if (shieldTimer_) shieldTimer_->timeToDesactive = 140;
            if (shieldBody_) shieldBody_->sizeMax = 6;
        }
    }

    // Up and down share one counter, so the direction held on the 45th step decides which ability
    // fires.
    if (AbilityControl == 45) {
        AbilityControl = 0;
        hideBar();
        if (direction.y > 0.7f) {
            if (RelativeCorpsPoint) RelativeCorpsPoint->addForce(direction * 175.0f, eng::ForceMode::Impulse);
            playOneShot(source, PowerJump);
        } else if (direction.y < -0.8f && Shield) {
            raiseShield();
        }
    }

    if (timeShield > 0) {
        --timeShield;
        // raiseShield sets 10 just above, so the count runs from 9 to 0 and the body is stopped on
        // each of those steps except at 1.
        if (timeShield != 1 && RelativeCorpsPoint) RelativeCorpsPoint->setVelocity({0, 0});
    }
}

void PlayerDirection::raiseShield() {
    if (RelativeCorpsPoint) {
        eng::Vec2 at = RelativeCorpsPoint->position();
        eng::Vec3 p = Shield->transform().position();
        Shield->transform().setPosition({at.x, at.y, p.z});
    }
    // Each block before the recharge completes is shorter and smaller than the last.
    if (shieldTimer_) shieldTimer_->timeToDesactive = int(float(shieldTimer_->timeToDesactive) / 1.4f);
    if (shieldBody_) shieldBody_->sizeMax /= 1.4f;
    // Switching off first makes a shield that is still up go through activation again.
    Shield->setActive(false);
    Shield->setActive(true);
    timeShield = 10;
    ShieldIntensity = 0;
    // From 6, the fifth block without a recharge has a size of about 1.12, under a fifth of 6, and
    // is silent.
    if (shieldBody_ && shieldBody_->sizeMax / 6.0f > 0.2f) playOneShot(source, PowerBlock, 1.0f);
}

} // namespace game
