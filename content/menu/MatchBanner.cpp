/*
 * Builds the banner panel under the top strip of the fight canvas and hands its labels and name
 * tables to a MatchNames component on the same object. The weapon and arena labels start empty, so
 * the names they show come from that component and not from here.
 */
#include "content/menu/MatchBanner.h"

#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/menu/Names.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/GameBeginManager.h"
#include "game/menus/MatchNames.h"
#include "game/menus/PlayerWeaponsScript.h"

namespace content::menu {

void matchBanner(eng::Scene& scene, eng::SceneObject* canvas) {
    const ui::HudMetrics& hud = ui::kHud;
    // Under the top strip, in the middle: clear of the bars, the scores and the sticks.
    const float top = hud.margin + hud.button + 16;
    eng::SceneObject* banner = ui::panel(scene, canvas, "Match Names", ui::Anchor::top(), {0, -top}, {600, 84},
                                         eng::Color(0.05f, 0.06f, 0.09f, 0.72f));
    // The banner lies over the fight, so its image must not catch touches.
    banner->getComponent<eng::Image>()->raycastTarget = false;
    auto& names = banner->addComponent<game::MatchNames>();
    names.backing = banner->getComponent<eng::Image>();
    // The three labels share the 600 wide panel without touching: blue covers -290 to -30, the
    // versus -25 to 25, red 30 to 290.
    names.blueWeapon = &ui::label(scene, banner, "Blue Weapon Name", "", ui::Anchor::top(), {-160, -10}, {260, 40}, 30,
                                  palette::BlueText);
    names.versus = &ui::label(scene, banner, "Versus", "vs", ui::Anchor::top(), {0, -10}, {50, 40}, 24, palette::TextDim);
    names.redWeapon = &ui::label(scene, banner, "Red Weapon Name", "", ui::Anchor::top(), {160, -10}, {260, 40}, 30,
                                 palette::RedText);
    names.arena = &ui::label(scene, banner, "Arena Name", "", ui::Anchor::bottom(), {0, 8}, {560, 28}, 20, palette::Text);
    // Weapons are numbered from 1 but stored from 0, so weapon n is at index n - 1; arenas count
    // from 0 and keep their number as index.
    for (int n = 1; n <= game::PlayerWeaponsScript::kWeaponCount; ++n) names.weaponNames.push_back(weaponName(n));
    for (int i = 0; i < game::GameBeginManager::kArenaCount; ++i) names.arenaNames.push_back(arenaName(i));
}

} // namespace content::menu
