// The mode's own parts of the fight scene, and what the mode draws before any of the scene's
// components exists.
#include "content/FightRefs.h"
#include "content/modes/Modes.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/match/GameManager.h"
#include "game/menus/SelectItemsScript.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/modes/PracticeArena.h"
#include "game/weapons/WeaponManager.h"

namespace content {

// Does nothing outside online mode, so the other modes take no numbers from the runtime's random
// source here.
void drawModeChoices(eng::Scene& scene) {
    if (game::ForOnlineMOde::ischeckOnlinemode)
        game::ForOnlineMOde::drawOpponent(scene.runtime().random(), game::WeaponManager::kWeaponCount);
}

// Finds the banner even while it is hidden. Without the object or its RectTransform the call
// quietly changes nothing.
void placeMatchBanner(eng::Scene& scene, ui::Anchor a, eng::Vec2 pos) {
    eng::SceneObject* banner = scene.findIncludingInactive("Match Names");
    auto* rt = banner ? banner->getComponent<eng::RectTransform>() : nullptr;
    if (!rt) return;
    rt->setAnchors(a.min, a.max);
    rt->setPivot(a.pivot);
    rt->setAnchoredPosition(pos);
}

void wireModes(eng::Scene& scene, FightRefs& refs) {
    const game::GameManager* gm = game::GameManager::instance;
    // At most one of these three is wired, and the first match wins: with practice on, a
    // tournament flag that is also set is ignored. A null GameManager only rules out survival.
    if (game::PracticeArena::on) wirePractice(scene, refs);
    else if (gm && gm->Survival) wireSurvival(scene, refs);
    else if (game::SelectItemsScript::ischeckTournament) wireTournament(scene, refs);
    // Stands outside the chain, so online parts can be added on top of whichever mode was wired
    // above.
    if (game::ForOnlineMOde::ischeckOnlinemode) wireOnline(scene, refs);
}

} // namespace content
