#include "game/match/ReplayWitness.h"

#include "engine/core/SceneObject.h"
#include "game/Layers.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/match/InstantReplay.h"

namespace game {
namespace {

// Where a contact landed: the middle of its points, or the touching part when it has none
// (a trigger).
eng::Vec2 pointOf(const eng::Collision& c, const eng::SceneObject& part) {
    if (c.pointCount == 0) return part.transform().position().xy();
    eng::Vec2 sum;
    for (int i = 0; i < c.pointCount; ++i) sum += c.points[i];
    return sum / float(c.pointCount);
}

bool isFighterPart(int layer) {
    return layer == layers::BlueParts || layer == layers::RedParts || layer == layers::BlueSpecialWeapon ||
           layer == layers::RedSpecialWeapon || layer == layers::Untouchable;
}

} // namespace

void ReplayWitness::onCollisionEnter(const eng::Collision& c) { seen(c); }
void ReplayWitness::onTriggerEnter(const eng::Collision& c) { seen(c); }

void ReplayWitness::seen(const eng::Collision& c) {
    if (!replay) return;
    eng::SceneObject* part = c.bodyObject ? c.bodyObject : c.gameObject;
    if (!part) return;
    if (hits) {
        // A hit counts when it took health: the bar it takes from reads less than before.
        if (hits->AutreJoueur) replay->noteHit(pointOf(c, *part), object(), *hits->AutreJoueur);
        return;
    }
    if (isFighterPart(c.gameObject ? c.gameObject->layer() : part->layer()))
        replay->noteKnockout(pointOf(c, *part), *(c.gameObject ? c.gameObject : part));
}

} // namespace game
