#include "game/menus/WeaponSkinSelection.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneNames.h"
#include "game/match/GameManager.h"

namespace game {
namespace {

// Shows entry `i`; an index the list does not have (a count from the other list, a number of
// 31 or more) shows nothing.
void showEntry(const std::vector<eng::SceneObject*>& list, int i) {
    if (i < 0 || size_t(i) >= list.size() || !list[size_t(i)]) return;
    list[size_t(i)]->setActive(true);
}

} // namespace

// The menu colours are statics nobody gives a value; a colour without alpha would make the
// figure invisible, so only a given colour tints it.
void WeaponSkinSelection::tint(eng::Color c) {
    if (!stickMan || c.a <= 0) return;
    if (auto* sprite = stickMan->getComponent<eng::SpriteRenderer>()) sprite->color = c;
}

void WeaponSkinSelection::start() {
    SkinChoose = findGameManager(scene());
    if (!SkinChoose) return;
    eng::Random& rnd = runtime().random();
    if (object().name() == names::PreviewBlue) {
        tint(GameManager::colrofPlayer);
        if (SkinChoose->weaponB != 0) randomWeapon = GameManager::weaponBcount - 1;
        else randomWeapon = rnd.range(0, kWeaponDraws);
        if (GameManager::skinBcount > 0) showEntry(skins, GameManager::skinBcount - 1);
        showEntry(weapons, randomWeapon);
    } else if (object().name() == names::PreviewRed) {
        tint(GameManager::colrofEnemy);
        if (SkinChoose->weaponR == 0) randomWeaopnR = rnd.range(0, kWeaponDraws);
        randomSkinR = skins.empty() ? 0 : rnd.range(0, int(skins.size()));
        showEntry(weapons, randomWeaopnR);
        showEntry(skins, randomSkinR);
    }
}

} // namespace game
