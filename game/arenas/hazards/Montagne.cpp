/*
 * Grows a pillar by physics step while enabled and flattens it when disabled. The height lives in
 * taille, and the ratios are checked on each enable, before fixedUpdate divides by them.
 */
#include "game/arenas/hazards/Montagne.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/GameContext.h"
#include "game/match/GameManager.h"
#include "game/SceneNames.h"

namespace game {

void Montagne::checkRatios() {
    if (!validGrowth(rationGrossi)) {
        eng::logWarn("arena", object().name() + ": growth divisor " + std::to_string(rationGrossi) +
                                  " never settles; using 1");
        rationGrossi = 1;
    }
    if (!validShape(rationTaille)) {
        eng::logWarn("arena", object().name() + ": height-to-width ratio " + std::to_string(rationTaille) +
                                  " has no width; using 1");
        rationTaille = 1;
    }
}

void Montagne::start() {
    if (!source) source = audioSourceOf(scene(), names::SoundEffect);
    gManag = findGameManager(scene());
    if (gManag) Manager = &gManag->object();
}

void Montagne::onEnable() {
    // Comes before the sound check so that silent pillars are checked too.
    checkRatios();
    if (!HasSound) return;
    source = audioSourceOf(scene(), names::SoundEffect);
    playOneShot(source, PowerAbility);
}

void Montagne::fixedUpdate() {
    transform().setLocalScale({taille / rationTaille, taille, taille});
    // With Maxtaille 1 and rationGrossi 2, taille runs 0, 1, 1.5, 1.75 towards 2.
    taille = taille + Maxtaille - taille / rationGrossi;
}

void Montagne::onDisable() {
    // Without this reset the next enable would resume at the old height.
    taille = 0;
    transform().setLocalScale({0, 0, 0});
}

} // namespace game
