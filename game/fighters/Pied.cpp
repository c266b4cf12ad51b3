/*
 * A touch on ground or a bounce surface sets a rise speed and restarts a step count; fixedUpdate
 * moves rg at that speed until the count runs out or a contact ends.
 */
#include "game/fighters/Pied.h"

#include "engine/Runtime.h"
#include "engine/core/Collision.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/fighters/PlayerDirection.h"

namespace game {

void Pied::start() { rgPied = getComponent<eng::RigidBody>(); }

void Pied::onCollisionEnter(const eng::Collision& c) {
    if (!c.gameObject) return;
    if (c.gameObject->compareTag(tags::Ground)) {
        jump.y = puissanceJump + 5.5f;
        TimeControll = 0;
        haut = true;
        // PlayerDirection counts ColTime down and lets the fighter steer upwards only while it
        // lasts.
        if (DirectionJoueur) DirectionJoueur->ColTime = 100;
    }
    if (c.gameObject->compareTag(tags::Bounce)) {
        jump.y = 25;
        TimeControll = 0;
        haut = true;
        if (DirectionJoueur) DirectionJoueur->ColTime = 100;
    }
}

void Pied::onCollisionExit(const eng::Collision& c) {
    // Leaving any object ends the lift, whatever its tag.
    haut = false;
    if (c.gameObject && (c.gameObject->compareTag(tags::Ground) || c.gameObject->compareTag(tags::Bounce)) && DirectionJoueur)
        DirectionJoueur->ColTime = 100;
}

void Pied::fixedUpdate() {
    if (!haut) return;
    if (rg) rg->movePosition(rg->position() + jump * runtime().clock().fixedDeltaTime());
    ++TimeControll;
    // Counted from 0, a lift lasts at most 101 steps.
    if (TimeControll >= 101) haut = false;
}

} // namespace game
