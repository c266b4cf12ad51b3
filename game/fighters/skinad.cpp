#include "game/fighters/skinad.h"

#include "engine/Runtime.h"
#include "engine/physics/Effector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/Equilibre.h"
#include "game/fighters/Jambe.h"
#include "game/fighters/Pied.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/explsionActiveKnockBack.h"
#include "game/match/GameManager.h"
#include "game/match/barre.h"

namespace game {
namespace {

constexpr int kContactCost = 20;        // untouchable counter per body contact
constexpr int kUntouchableFrom = 70;
constexpr int kKnockoutSteps = 100;     // a knocked-out minion disappears after this
constexpr float kMinionHit = 0.014f;    // health a minion takes by touching the player

template <class T> void enable(T* c, bool on) {
    if (c) c->setEnabled(on);
}

} // namespace

void skinad::start() {
    if (!source) source = audioSourceOf(scene(), names::MainCamera);
    Manager = scene().find(names::GameManager);
    gManag = SkinChoose = findGameManager(scene());
    layer = object().layer();
    if (auto* sprite = getComponent<eng::SpriteRenderer>(); sprite && SkinChoose) {
        if (Player1) sprite->color = AiPart ? eng::Color::black() : SkinChoose->skinColor2;
        else sprite->color = SkinChoose->skinColor;
    }
    // A minion's weapon hits stun its own torso (the prefab sets it), never the red fighter's,
    // who is the second player in a two-player survival run.
    if (!AiPart) {
        Corps1 = scene().find(names::side(Player1).torso);
        Corps2 = scene().find(names::side(Player1).torso2);
    }
}

void skinad::onEnable() {
    if (!AiPart) return;
    hauteur = transform().localPosition().y;
    if (AIParent)
        for (eng::SceneObject* child : AIParent->children())
            child->forEachInHierarchy([](eng::SceneObject& o) { o.setLayer(layers::RedParts); });
}

// A minion is pooled: switching it off prepares it for its next appearance.
void skinad::onDisable() {
    if (!AiPart) return;
    Desactive = -5;
    enable(FollowPlayer1, true);
    enable(corpsCode1, true);
    enable(corpsCode2, true);
    enable(PiedCode1, true);
    enable(PiedCode2, true);
    enable(JambeCode1, true);
    enable(JambeCode2, true);
    transform().setLocalPosition({0, hauteur, 0});
    transform().setLocalAngle(0);
    if (BoutAi) {
        BoutAi->transform().setLocalPosition({0, 1.5f, 0});
        BoutAi->transform().setLocalAngle(0);
    }
}

void skinad::fixedUpdate() {
    // The part turns untouchable here, before the next physics step, and not from the contact
    // handler: both parts of a body-on-body touch are told of it in the same dispatch, and the
    // second one must still see the first on its side's layer, or the side told first would
    // count its contacts and go untouchable while the other did not.
    if (invincib >= kUntouchableFrom && object().layer() != layers::Untouchable) object().setLayer(layers::Untouchable);
    if (invincib >= 0) {
        invincib -= 1;
        if (invincib == 0) {
            bool twoPlayerSurvival = gManag && gManag->TwoPlayerSurvival;
            object().setLayer(AiPart || !twoPlayerSurvival ? layer : layers::BlueParts);
        }
    }
    if (Desactive > 0) {
        Desactive -= 1;
        if (Desactive == 0) setActive(AIAllBody, false);
    }
}

void skinad::onCollisionEnter(const eng::Collision& c) {
    eng::SceneObject* other = c.gameObject;
    if (!other) return;
    const float impact = c.relativeVelocity.magnitude();

    if (other->layer() == layers::BlueParts || other->layer() == layers::RedParts) invincib += kContactCost;

    if (other->compareTag(tags::Weapon)) {
        for (eng::SceneObject* torso : {Corps1, Corps2}) {
            if (!torso) continue;
            if (auto* e = torso->getComponent<Equilibre>()) {
                e->stun += impact * 3 + 100;
                equil = e;
            }
        }
        // Only the player's weapons knock a minion out and score.
        if (AiPart && layers::isPlayerWeapon(other->layer()) && impact > ImpactPower && FollowPlayer1 &&
            FollowPlayer1->enabled()) {
            enable(FollowPlayer1, false);
            enable(corpsCode1, false);
            enable(corpsCode2, false);
            enable(PiedCode1, false);
            enable(PiedCode2, false);
            enable(JambeCode1, false);
            enable(JambeCode2, false);
            Desactive = kKnockoutSteps;
            if (JoueurVIe && JoueurVIe->Hp > 0) JoueurVIe->TimeRecord += 1 + BonusScore;
        }
    }

    eng::SceneObject* otherBody = c.bodyObject ? c.bodyObject : other;
    if (otherBody->layer() == layers::BlueParts && otherBody->name() != names::SliceTeleportation && AiPart && FollowPlayer1 &&
        FollowPlayer1->enabled()) {
        eng::SceneObject* parent = otherBody->parent();
        if (parent && parent->name() == names::Blue.root && JoueurVIe) JoueurVIe->Hp -= kMinionHit;
        if (parent && scene().find(names::Red.root) && parent->name() == names::Red.root && JoueurVIe2)
            JoueurVIe2->Hp -= kMinionHit;
        randomFrappe = runtime().random().range(0, 4);
        if (randomFrappe != 2) return;
        if (!explosionsFound_) {
            explosions_ = scene().findObjectsOfType<explsionActiveKnockBack>(true);
            explosionsFound_ = true;
        }
        for (int i = 0; i < c.pointCount; ++i) {
            for (explsionActiveKnockBack* k : explosions_) {
                if (k->isDestroyed()) continue;
                if (k->object().name() == names::MinionBlast) {
                    eng::SceneObject& blast = k->object();
                    blast.setActive(false);
                    blast.setActive(true);
                    if (eng::SceneObject* field = scene().find(names::MinionBlastField))
                        if (auto* pe = field->getComponent<eng::PointEffector>()) pe->forceMagnitude = 1000;
                    blast.transform().setPosition({c.points[i].x, c.points[i].y, 0});
                }
                int r = runtime().random().range(0, 3);
                playOneShot(source, r == 2 ? CoupStickman3 : (r == 1 ? CoupStickman2 : CoupStickman1));
            }
        }
    }
}

} // namespace game
