/*
 * Moves its own object towards a head by a fraction of the remaining gap each physics step, so it
 * slows as it closes in, then mirrors the head by the sign of that horizontal pull.
 */
#include "game/fighters/FollowerObjectManager.h"

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "game/SceneNames.h"

namespace game {

void FollowerObjectManager::start() {
    if (prefDev) return;
    // A missing blue head clears Joueur, and fixedUpdate then does nothing; a missing red head
    // leaves the scene's value.
    if (!Player1) Joueur = scene().find(names::Blue.head);
    else if (eng::SceneObject* red = scene().find(names::Red.head)) Joueur = red;
}

void FollowerObjectManager::fixedUpdate() {
    if (!Joueur) return;
    eng::Vec3 head = Joueur->transform().position();
    eng::Vec3 own = transform().position();
    float dt = runtime().clock().fixedDeltaTime();
    xpos = speed * (head.x - own.x);
    // delay is a height here: the vertical pull is zero at head.y + delay.
    ypos = speed * (delay + (head.y - own.y));
    transform().translate({xpos * dt, 0, 0}, eng::Space::World);
    transform().translate({0, ypos * dt, 0}, eng::Space::World);

    // The blue head faces left only when moving left; the red one also when standing still.
    bool faceRight = false;
    if (Joueur->name() == names::Blue.head) faceRight = xpos > 0;
    else if (Joueur->name() == names::Red.head) faceRight = xpos >= 0;
    else return;
    eng::Vec3 scale{faceRight ? 1.0f : -1.0f, 1, 1};
    if (Joueur->transform().localScale() != scale) Joueur->transform().setLocalScale(scale);
}

} // namespace game
