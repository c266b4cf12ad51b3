#include "game/weapons/shooters/explosion.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"

namespace game {

namespace {
bool isFighter(int layer) { return layer == layers::RedParts || layer == layers::BlueParts; }
} // namespace

void explosion::awake() {
    firstTaille_ = taille;
    firstPause_ = timeToReset;
    firstScale_ = transform().localScale();
}

// 1. Before the first frame: the own collider.
void explosion::start() {
    if (!collision) collision = getComponent<eng::CircleCollider>();
}

void explosion::onEnable() {
    if (!collision) collision = getComponent<eng::CircleCollider>();
    STOP = false;
    timeToReset = firstPause_;
    taille = firstTaille_;
    transform().setLocalScale(firstScale_);
    if (collision) collision->setEnabled(true);
}

// 2. Every physics step: the pause, or one more unit of size.
void explosion::fixedUpdate() {
    if (timeToReset >= 2) {
        timeToReset -= 1;
        return;
    }
    transform().setLocalScale({taille, taille, taille});
    taille += 1;
}

void explosion::stop() {
    if (collision) collision->setEnabled(false);
    STOP = true;
    timeToReset = kHoldAfterTouch;
}

// 3. A trigger touch of a fighter's part, untouchable ones included.
void explosion::onTriggerEnter(const eng::Collision& c) {
    if (STOP || !c.gameObject) return;
    const int layer = c.gameObject->layer();
    if (isFighter(layer) || layer == layers::Untouchable) stop();
}

// 4. A solid touch of a fighter's part.
void explosion::onCollisionEnter(const eng::Collision& c) {
    if (STOP || !c.gameObject) return;
    if (isFighter(c.gameObject->layer())) stop();
}

} // namespace game
