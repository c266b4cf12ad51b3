/*
 * Fills in the weapon and arena labels once in start, then holds them and fades them out in update
 * until the object switches itself off. start also saves each element's own alpha, which setAlpha
 * needs.
 */
#include "game/menus/MatchNames.h"

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/SceneNames.h"
#include "game/match/GameBeginManager.h"
#include "game/match/GameManager.h"
#include "game/weapons/WeaponManager.h"

namespace game {
namespace {

std::string nameOf(const std::vector<std::string>& names, int index) {
    return index >= 0 && size_t(index) < names.size() ? names[size_t(index)] : std::string();
}

} // namespace

// The weapon selection and the bootstrap have made their choices before this starts (they
// are built before it).
void MatchNames::start() {
    GameManager* gm = findGameManager(scene());
    const WeaponManager* weapons = scene().findObjectOfType<WeaponManager>();
    const GameBeginManager* boot = scene().findObjectOfType<GameBeginManager>();
    if (gm && weapons) {
        // A nonzero number in the game manager wins; otherwise the weapon manager's choice, which
        // counts from 0, is raised by one. With weaponB 0 and Choose1 4, blue gets weapon 5, read
        // from weaponNames at 4.
        blue_ = gm->weaponB != 0 ? gm->weaponB : weapons->Choose1 + 1;
        red_ = gm->weaponR != 0 ? gm->weaponR : weapons->Choose2 + 1;
    }
    arena_ = boot ? boot->RandomMap : GameBeginManager::kNoArena;
    const bool survival = gm && gm->Survival;
    if (blueWeapon) blueWeapon->text = nameOf(weaponNames, blue_ - 1);
    if (redWeapon) redWeapon->text = survival ? "the horde" : nameOf(weaponNames, red_ - 1);
    if (arena) arena->text = arena_ == GameBeginManager::kSurvivalTerrain ? "Survival" : nameOf(arenaNames, arena_);
    eng::Color* colours[5] = {blueWeapon ? &blueWeapon->color : nullptr, redWeapon ? &redWeapon->color : nullptr,
                              versus ? &versus->color : nullptr, arena ? &arena->color : nullptr,
                              backing ? &backing->color : nullptr};
    for (int i = 0; i < 5; ++i) alphas_[i] = colours[i] ? colours[i]->a : 0;
}

// Scales the saved alphas, not the current ones, since multiplying frame after frame would
// compound. The pointer order must match the one in start.
void MatchNames::setAlpha(float a) {
    eng::Color* colours[5] = {blueWeapon ? &blueWeapon->color : nullptr, redWeapon ? &redWeapon->color : nullptr,
                              versus ? &versus->color : nullptr, arena ? &arena->color : nullptr,
                              backing ? &backing->color : nullptr};
    for (int i = 0; i < 5; ++i)
        if (colours[i]) colours[i]->a = alphas_[i] * a;
}

void MatchNames::update() {
    shownFor_ += runtime().clock().deltaTime();
    const eng::SceneObject* end = scene().find(names::EndMessage);
    // Without the end message, or with no child in it, only time ends the display.
    const bool decided = end && !end->children().empty() && end->children().front()->activeInHierarchy();
    if (decided || shownFor_ >= kShown + kFade) {
        object().setActive(false);
        return;
    }
    // At 2.15 seconds the fade is half done: 1 - (2.15 - 1.9) / 0.5 = 0.5. From 2.4 seconds on the
    // branch above returns first, so the factor stays above zero.
    setAlpha(shownFor_ <= kShown ? 1.0f : 1.0f - (shownFor_ - kShown) / kFade);
}

} // namespace game
