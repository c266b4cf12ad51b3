/*
 * Builds the fight scene from the match configuration, then holds both fighters still until the
 * opening is over. The order in start() matters: the arena index is chosen before the display and
 * the build read RandomMap, and the joystick layout comes before the skin offer. buildArena uses
 * the index to pick a row of kArenas, which gives the template, the backdrop colours and the
 * extras. fixedUpdate then counts the opening freeze down, but waits while a reward panel is up.
 * The static countLEvels carries the count of loads from one fight scene to the next.
 */
#include "game/match/GameBeginManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Effector.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/Articulation.h"
#include "game/match/GameManager.h"
#include "game/modes/LevelLockSystem.h"
#include "game/menus/ChangeBodyPart.h"
#include "game/menus/SelectItemsScript.h"

namespace game {
namespace {

using Extra = GameBeginManager::Extra;
using eng::Color;

constexpr Color kBlueSky{0.23529412f, 0.23529412f, 0.98039216f};
constexpr Color kPaleSky{0.78431374f, 0.78431374f, 0.8235294f};
constexpr Color kDusk{0.16078432f, 0.13333334f, 0.13333334f};
constexpr Color kRose{0.78431374f, 0.5882353f, 0.5882353f};
constexpr Color kLeaf{0.19607843f, 0.54901963f, 0.19607843f};
constexpr Color kGrey{0.39215687f, 0.39215687f, 0.39215687f};
constexpr Color kWine{0.23529412f, 0.11764706f, 0.19607843f};
constexpr Color kMauve{0.5882353f, 0.39215687f, 0.39215687f};
constexpr Color kForest{0, 0.4f, 0};
constexpr Color kMist{0.8f, 0.8f, 0.8f};

// Index -> template, backdrop start and end colours, extras. Index and template number
// differ for 5, 13, 15, 16, 30 and 31 on purpose.
const GameBeginManager::Arena kArenas[GameBeginManager::kArenaCount] = {
    /* 0 */ {1, kDusk, kRose, Extra::None},
    /* 1 */ {2, kBlueSky, {0.5882353f, 0.5882353f, 0.627451f}, Extra::CloudsAndSun},
    /* 2 */ {3, kBlueSky, kPaleSky, Extra::Sky},
    /* 3 */ {4, kLeaf, kGrey, Extra::None},
    /* 4 */ {5, kBlueSky, kPaleSky, Extra::Sky},
    /* 5 */ {16, {0.7f, 0.7f, 0.7f}, {0.4f, 0.4f, 0.8f}, Extra::None},
    /* 6 */ {7, kBlueSky, kPaleSky, Extra::Sky},
    /* 7 */ {8, kForest, kMist, Extra::Sky},
    /* 8 */ {9, {0.06666667f, 0.19607843f, 0.8235294f}, {0.78431374f, 0.39215687f, 0.8235294f}, Extra::None},
    /* 9 */ {10, kBlueSky, kPaleSky, Extra::Sky},
    /* 10 */ {11, kLeaf, kGrey, Extra::None},
    /* 11 */ {12, {0.29803923f, 0.0627451f, 0.27450982f}, {1, 0.3137255f, 0.39215687f}, Extra::None},
    /* 12 */ {13, kLeaf, {0.7f, 0.2f, 0.5f}, Extra::None},
    /* 13 */ {17, {0.8f, 0.1f, 0.3f}, {0.19607843f, 0.74509805f, 0.19607843f}, Extra::None},
    /* 14 */ {15, {0.6f, 0.6f, 0.6f}, {0.7f, 0.7f, 0.7f}, Extra::None},
    /* 15 */ {6, {0, 0, 0.3f}, {0.8f, 0.9f, 1}, Extra::Sky},
    /* 16 */ {14, kForest, kMist, Extra::RaiseWall},
    /* 17 */ {18, kWine, kMauve, Extra::None},
    /* 18 */ {19, {0.27450982f, 0.27450982f, 0.6666667f}, {0.78431374f, 0.5882353f, 0.74509805f}, Extra::None},
    /* 19 */ {20, kDusk, kRose, Extra::None},
    /* 20 */ {21, kGrey, kRose, Extra::None},
    /* 21 */ {0, {}, {}, Extra::None},
    /* 22 */ {22, kBlueSky, {0, 0.6117647f, 0.33333334f}, Extra::None},
    /* 23 */ {23, {0.3f, 0.2f, 0.6f}, {0, 0.63f, 0.58f}, Extra::Sky},
    /* 24 */ {24, {0.3f, 0.2f, 0.8f}, kMist, Extra::None},
    /* 25 */ {25, {0.7f, 0.2f, 0.9f}, {0, 0.7f, 0.8f}, Extra::None},
    /* 26 */ {26, {0.3f, 0.4f, 1}, {0.3f, 0.7f, 0.2f}, Extra::None},
    /* 27 */ {27, kBlueSky, kPaleSky, Extra::CloudsFirst},
    /* 28 */ {28, {0.2f, 0.4f, 0.9f}, {0.6f, 0.7f, 0.9f}, Extra::TallBackdrop},
    /* 29 */ {29, kWine, kMauve, Extra::NoWalls},
    /* 30 */ {31, kDusk, kRose, Extra::None},
    /* 31 */ {30, kBlueSky, kPaleSky, Extra::None},
};

// Two-player survival moves the red layers onto the blue ones, and effector masks with them.
int survivalLayer(int layer) {
    switch (layer) {
    case layers::RedParts: return layers::BlueParts;
    case layers::RedSpecialWeapon: return layers::BlueSpecialWeapon;
    case layers::RedWeapon: return layers::BlueWeapon;
    default: return layer;
    }
}

// Works the other way round from survivalLayer: a set blue bit is cleared and its red partner is
// set. A mask with BlueParts alone comes out with RedParts alone; one without blue bits is
// returned as it was.
eng::LayerMask rewriteMask(eng::LayerMask m) {
    auto swap = [&m](int from, int to) {
        if (m & eng::layerBit(from)) m = (m & ~eng::layerBit(from)) | eng::layerBit(to);
    };
    swap(layers::BlueParts, layers::RedParts);
    swap(layers::BlueWeapon, layers::RedWeapon);
    swap(layers::BlueSpecialWeapon, layers::RedSpecialWeapon);
    return m;
}

// The object may carry a TextMesh or a canvas Text. The TextMesh wins when both are there, and an
// object with neither is left alone.
void setText(eng::SceneObject* o, const std::string& text) {
    if (!o) return;
    if (auto* tm = o->getComponent<eng::TextMesh>()) tm->text = text;
    else if (auto* t = o->getComponent<eng::Text>()) t->text = text;
}

} // namespace

const GameBeginManager::Arena& GameBeginManager::arena(int index) {
    DUEL_ASSERT(index >= 0 && index < kArenaCount, "arena index 0 to 31");
    return kArenas[index];
}

void GameBeginManager::start() {
    countLEvels += 1;
    SkinChoose = findGameManager(scene());
    DUEL_ASSERT(SkinChoose, "the fight scene needs the match configuration");

    offerSkin();
    if (SkinChoose->Survival) prepareSurvival();
    if (rbjoueur1) rbjoueur1->setConstraints(eng::FreezeAll);
    if (rbjoueur2) rbjoueur2->setConstraints(eng::FreezeAll);
    chooseArena();
    showMatchDisplay();
    applyOutlines(Player1, SkinChoose->Outline1, SkinChoose->skinColor);
    applyOutlines(Player2, SkinChoose->Outline2, SkinChoose->skinColor2);
    // A tournament replaces the arena just picked. mapValue counts from 1, so 5 becomes index 4,
    // and it has to be set before buildArena reads it.
    if (SelectItemsScript::ischeckTournament) {
        RandomMap = LevelLockSystem::mapValue - 1;
        eng::logDebug("fight", "MapValue" + std::to_string(LevelLockSystem::mapValue));
    }
    buildArena();
    leftRightjoy(SkinChoose->LeftUser);
    // Comes last because leftRightjoy clears isStop and shows a joystick, and the offer needs both
    // the other way.
    showSkinOffer();
}

// Only every third load may offer a skin, and the counter goes back to 0 even when the mode then
// rules the offer out. One number is drawn; if that skin is already unlocked, there is no second
// draw and this load offers nothing.
void GameBeginManager::offerSkin() {
    isStop = false;
    if (countLEvels != 3) return;
    countLEvels = 0;
    if (SelectItemsScript::ischeckTournament || SkinChoose->Survival || !SkinChoose->OnePlayer) return;
    if (Valuebg == 2 || Valuebg == 13 || Valuebg == 14) return;
    int n = runtime().random().range(3, 26);
    if (storeOf(*this).getNumbered(keys::SkinLocked, n) == 0) {
        outfitnum = n;
        isStop = true;
        skinOffered_ = true;
    }
}

// The layout's step released the fighters; the offer holds them again, with the joysticks
// put away, until the panel closes (its countdown, its cross or its video's reward).
void GameBeginManager::showSkinOffer() {
    if (!skinOffered_ || panelWatchVideo.empty() || !panelWatchVideo[0]) return;
    isStop = true;
    holdFighters();
    setActive(JoystickToErase, false);
    setActive(JoystickDroiteToErase, false);
    panelWatchVideo[0]->setActive(true);
}

// The panel holds the whole of both fighters, weapons and all, not only the torsos of the
// opening freeze: free limbs would sag through the panel's seconds (and a video's).
void GameBeginManager::holdFighters() {
    for (eng::SceneObject* side : {Player1, Player2}) {
        if (!side) continue;
        for (eng::RigidBody* rb : side->getComponentsInChildren<eng::RigidBody>(true)) {
            // The constraints are read before the freeze, so the list keeps what each body had. A
            // body under the opening freeze is stored as frozen and goes back to frozen, which
            // leaves the countdown to free it.
            held_.push_back({rb, rb->constraints()});
            rb->setConstraints(eng::FreezeAll);
        }
    }
}

// The list holds plain pointers, so the bodies must still exist here. Clearing it stops
// fixedUpdate from restoring old constraints on later steps.
void GameBeginManager::releaseFighters() {
    for (const Held& h : held_) h.body->setConstraints(h.constraints);
    held_.clear();
}

bool GameBeginManager::offerShowing() const {
    for (const eng::SceneObject* p : panelWatchVideo)
        if (p && p->activeInHierarchy()) return true;
    return false;
}

// minMap of -1 puts kSurvivalTerrain inside the range that chooseArena draws from. In one-player
// survival the red fighter is switched off and no layer is touched.
void GameBeginManager::prepareSurvival() {
    TotalMap = 0;
    minMap = -1;
    if (!SkinChoose->TwoPlayerSurvival) {
        if (eng::SceneObject* red = scene().find(names::Red.root)) red->setActive(false);
        return;
    }
    TwoPLayer = scene().find(names::Red.root);
    for (eng::SceneObject* o : scene().allObjects(true)) {
        int before = o->layer();
        o->setLayer(survivalLayer(before));
        if (before == 12)
            for (eng::Effector* e : o->getComponents<eng::Effector>()) e->colliderMask = rewriteMask(e->colliderMask);
    }
}

// Outside survival MapSelection follows the menu, and any value but 21 is used directly. In
// survival it keeps the component's own value: anything but 21 gives the terrain at once, while 21
// leads to a draw that starts at -1.
void GameBeginManager::chooseArena() {
    if (!SkinChoose->Survival) {
        MapSelection = SkinChoose->map;
        if (MapSelection != kNoArena) {
            RandomMap = MapSelection;
            return;
        }
    } else if (MapSelection != kNoArena) {
        TotalMap = 0;
        minMap = -1;
        RandomMap = kSurvivalTerrain;
        return;
    }
    eng::Random& rnd = runtime().random();
    if (SkinChoose->HealthBar) {
        do RandomMap = rnd.range(minMap, kArenaCount);
        while (RandomMap == kNoArena);
    } else {
        // Without health bars arena 22 is never drawn, which matches the menu side, where starting
        // with 22 chosen turns HealthBar on.
        do {
            RandomMap = rnd.range(minMap, kArenaCount);
            eng::logDebug("fight", "Random Sans HP");
        } while (RandomMap == kNoArena || RandomMap == 22);
    }
}

void GameBeginManager::showMatchDisplay() {
    // The terrain comes without side walls, and the early return means this method shows no scores
    // or health bars for it. buildArena later does nothing for -1.
    if (RandomMap == kSurvivalTerrain) {
        if (SwordCharge) {
            // The band is stretched over the whole run (its scale is the design's): what shows
            // is the middle of its gradient, the sky behind the terrain's far picture. From
            // grey to white that middle was a plain grey.
            SwordCharge->startColor = {0.36f, 0.58f, 0.86f, 1};
            SwordCharge->endColor = {0.80f, 0.88f, 0.92f, 1};
            SwordCharge->transform().setLocalScale({5, 420, 1});
        }
        for (auto* wall : LimiteDeLaMap) setActive(wall, false);
        if (SurvivalMap) scene().instantiate(SurvivalMap);
        return;
    }
    if (SkinChoose->HealthBar) {
        setActive(BarreDroite, true);
        setActive(BarreGauche, true);
    }
    setActive(ScoreGauche, true);
    setActive(ScoreDroite, true);
    setText(ScoreGauche, std::to_string(SkinChoose->GaucheVictory));
    setText(ScoreDroite, std::to_string(SkinChoose->DroiteVictory));
}

// Without outlines the joint objects are destroyed, not hidden, so they cannot be turned back on
// during the fight. With outlines, a black skin gets white joints so that they stand out; other
// skins keep the sprite colour they have.
void GameBeginManager::applyOutlines(eng::SceneObject* player, bool outline, eng::Color skin) {
    if (!player) return;
    for (Articulation* a : player->getComponentsInChildren<Articulation>(true)) {
        if (!outline) {
            scene().destroy(&a->object());
        } else if (skin == eng::Color::black()) {
            if (auto* sprite = a->getComponent<eng::SpriteRenderer>()) sprite->color = eng::Color::white();
        }
    }
}

void GameBeginManager::buildArena() {
    if (RandomMap < 0 || RandomMap >= kArenaCount) return;
    const Arena& a = kArenas[RandomMap];
    if (a.templateNumber == 0) return;
    if (SwordCharge) {
        SwordCharge->startColor = a.start;
        SwordCharge->endColor = a.end;
    }
    // RaiseWall and CloudsFirst act before the template is created. The other extras act after it,
    // in the switch below, where these two fall to default.
    if (a.extra == Extra::RaiseWall && LimiteDeLaMap.size() > 2 && LimiteDeLaMap[2])
        LimiteDeLaMap[2]->transform().translate({0, 5, 0}, eng::Space::Self);
    if (a.extra == Extra::CloudsFirst) setActive(NuageSystem, true);
    // Template numbers start at 1: index 5 has template 16, which is Map[15].
    const eng::Template& tpl = Map[size_t(a.templateNumber - 1)];
    if (tpl) scene().instantiate(tpl);
    else eng::logWarn("fight", "arena template " + std::to_string(a.templateNumber) + " is missing");
    switch (a.extra) {
    case Extra::CloudsAndSun:
        setActive(NuageSystem, true);
        setActive(Soleil, true);
        break;
    // Same as CloudsAndSun, plus a random shift of the sun by up to 5 units each way on both axes.
    case Extra::Sky: {
        setActive(NuageSystem, true);
        setActive(Soleil, true);
        if (Soleil) {
            eng::Random& rnd = runtime().random();
            float x = rnd.range(-5.0f, 5.0f);
            float y = rnd.range(-5.0f, 5.0f);
            Soleil->transform().translate({x, y, 0}, eng::Space::World);
        }
        break;
    }
    case Extra::TallBackdrop:
        if (SwordCharge) {
            SwordCharge->transform().setLocalScale({50, 548, 1});
            SwordCharge->transform().setPosition({11, 116, 27.9f});
        }
        for (auto* wall : LimiteDeLaMap) setActive(wall, false);
        break;
    case Extra::NoWalls:
        for (auto* wall : LimiteDeLaMap) setActive(wall, false);
        break;
    default: break;
    }
}

// isStop and the time scale are reset before the mode test, so this also happens with two players.
// The chosen side is written back to the match configuration, where the next start() reads it.
void GameBeginManager::leftRightjoy(bool isleftrite) {
    isStop = false;
    runtime().clock().setTimeScale(1);
    if (!SkinChoose || !SkinChoose->OnePlayer) return;
    SkinChoose->LeftUser = isleftrite;
    isriteleft = isleftrite;
    showLayoutJoystick();
}

void GameBeginManager::showLayoutJoystick() {
    setActive(JoystickToErase, isriteleft);
    setActive(JoystickDroiteToErase, !isriteleft);
}

void GameBeginManager::fixedUpdate() {
    if (offerShowing()) return;   // the opening waits for the reward panel
    // First step after the panel closes: the saved constraints go back, and the countdown goes on
    // in this same step.
    if (!held_.empty()) releaseFighters();
    if (count <= 0) return;
    // With count at 60, the 59th step reaches 1 and frees both bodies, and the 60th brings it to 0
    // and ends the countdown. A count that starts at 1 would pass straight to 0 and never free
    // them.
    --count;
    if (count == 1) {
        if (rbjoueur1) rbjoueur1->setConstraints(eng::ConstraintNone);
        if (rbjoueur2) rbjoueur2->setConstraints(eng::ConstraintNone);
    }
}

void GameBeginManager::changeWings(int num) {
    for (auto* w : wings) setActive(w, false);
    if (num >= 0 && size_t(num) < wings.size()) setActive(wings[size_t(num)], true);
}

void GameBeginManager::changeBody(int num) {
    // Stored before the parts are switched off and on, so that the new number is in place when a
    // part is enabled again.
    SelectItemsScript::_selectSkinNum = num;
    for (eng::SceneObject* o : changeBodyScript) {
        if (!o) continue;
        if (auto* part = o->getComponent<ChangeBodyPart>()) {
            part->setEnabled(false);
            part->setEnabled(true);
        }
    }
    outfitnum = 0;
}

} // namespace game
