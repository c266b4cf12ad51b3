/*
 * Sets up the two sides' weapons before a fight: it settles a number or a random pick per side,
 * switches on the matching objects and accessories, then destroys what stayed unused. The table
 * maps each weapon number to member pointers, so one loop serves both sides and reads the
 * manager's fields only when a row is activated. The order matters: picks come before activation,
 * and activation before the destructions that depend on it.
 */
#include "game/weapons/WeaponManager.h"

#include <array>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "game/arenas/Effacable.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/match/GameManager.h"
#include "game/match/RoundLog.h"
#include "game/weapons/OnlinePicks.h"
#include "game/weapons/WeaponMarkers.h"

namespace game {
namespace {

using W = WeaponManager;
using Row = WeaponManager::Row;

// Row n - 1 is weapon number n; objects in the order they are activated.
const std::array<Row, WeaponManager::kWeaponCount> kRows = {{
    {{&W::Sword1, nullptr}, {&W::Sword2, nullptr}},
    {{&W::Marteau11, &W::Marteau1}, {&W::Marteau22, &W::Marteau2}},
    {{&W::Grappin1, &W::Grappin11}, {&W::Grappin2, &W::Grappin22}},
    {{&W::Shoot1, nullptr}, {&W::Shoot2, nullptr}},
    {{&W::Baguette11, &W::Baguette1}, {&W::Baguette22, &W::Baguette2}},
    {{&W::Yoyo1, nullptr}, {&W::Yoyo2, nullptr}},
    {{&W::Arc1, nullptr}, {&W::Arc2, nullptr}},
    {{&W::Boot1, &W::Boot11}, {&W::Boot2, &W::Boot22}},
    {{&W::Punch1, &W::Punch11}, {&W::Punch22, &W::Punch2}},
    {{&W::IceCream1, nullptr}, {&W::IceCream2, nullptr}},
    {{&W::Chaussure1, &W::Chaussure11}, {&W::Chaussure2, &W::Chaussure22}},
    {{&W::Knife1, nullptr}, {&W::Knife2, nullptr}},
    {{&W::Guitare1, nullptr}, {&W::Guitare2, nullptr}},
    {{&W::Katana1, nullptr}, {&W::Katana2, nullptr}},
    {{&W::Bomb1, nullptr}, {&W::Bomb2, nullptr}},
    {{&W::PortalGun1, nullptr}, {&W::PortalGun2, nullptr}},
    {{&W::Faux1, nullptr}, {&W::Faux2, nullptr}},
    {{&W::Scie1, &W::Scie11}, {&W::Scie2, &W::Scie22}},
    {{&W::Hache1, nullptr}, {&W::Hache2, nullptr}},
    {{&W::Lance1, nullptr}, {&W::Lance2, nullptr}},
    {{&W::Sniper1, nullptr}, {&W::Sniper2, nullptr}},
    {{&W::Bouclier1, nullptr}, {&W::Bouclier2, nullptr}},
    {{&W::Gauntlet1, nullptr}, {&W::Gauntlet2, nullptr}},
    {{&W::Spear11, &W::Spear1}, {&W::Spear22, &W::Spear2}},
    {{&W::Lightsaber1, &W::Lightsaber11}, {&W::Lightsaber2, &W::Lightsaber22}},
    {{&W::Bazouka1, nullptr}, {&W::Bazouka2, nullptr}},
    {{&W::Pioche11, &W::Pioche1}, {&W::Pioche22, &W::Pioche2}},
    {{&W::Shuriken1, nullptr}, {&W::Shuriken2, nullptr}},
    {{&W::IronHand1, nullptr}, {&W::IronHand2, nullptr}},
    {{&W::Pinceau11, &W::Pinceau1}, {&W::Pinceau22, &W::Pinceau2}},
    {{&W::electricAxe11, &W::electricAxe1}, {&W::electricAxe22, &W::electricAxe2}},
}};

// A side uses weapon n when it chose n or drew n - 1.
bool uses(int weapon, int pick, int n) { return weapon == n || pick == n - 1; }

void activate(eng::SceneObject* o) {
    if (o) o->setActive(true);
}

} // namespace

// Numbers start at 1 and the table at 0, so weapon 7 is read from index 6.
const Row& WeaponManager::row(int number) {
    DUEL_ASSERT(number >= 1 && number <= kWeaponCount, "weapon numbers are 1 to 31");
    return kRows[size_t(number - 1)];
}

void WeaponManager::selectionWeapon() {
    eng::Scene& s = scene();
    SkinChoose = nullptr;
    SkinChoose = findGameManager(s);
    DUEL_ASSERT(SkinChoose, "the fight scene needs the match configuration");
    GameManager& gm = *SkinChoose;
    // Both picks are reset first, so a side with a fixed weapon keeps 31, which matches no row.
    Choose1 = Choose2 = kNoPick;
    // The round's weapons are chosen here: the report's tally of their powers and hits starts.
    RoundLog::startRound();
    const bool online = ForOnlineMOde::ischeckOnlinemode;
    eng::Random& rnd = runtime().random();

    // A pick is one less than the weapon number: a pick of 6 gives weapon 7. Online, the pick was
    // already drawn elsewhere and is only copied here.
    if (gm.weaponB == 0) Choose1 = online ? WeaponSkinSelection::randomWeapon : rnd.range(0, kWeaponCount);
    if (gm.weaponR == 0) {
        Choose2 = online ? WeaponChangeForOnline::rand : rnd.range(0, kWeaponCount);
        // Only when both sides are random can red take over blue's pick; its own draw has been
        // made by then and is overwritten.
        if (gm.weaponB == 0 && gm.RandomSameWeapon) Choose2 = Choose1;
    }

    for (SkinBleu* a : s.findObjectsOfType<SkinBleu>(true))
        if (a->num == gm.AccesorieB) a->object().setActive(true);
    for (SkinRouge* a : s.findObjectsOfType<SkinRouge>(true)) {
        // The online accessory is written into the match configuration itself, so later readers of
        // it see this number too. The stored value counts from 0 and accessory numbers from 1.
        if (online) gm.AccesorieR = WeaponSkinSelection::randomSkinR + 1;
        if (a->num == gm.AccesorieR) a->object().setActive(true);
    }

    auto activateSide = [this](int weapon, int pick, bool red) {
        // With weapon 7 and no pick, only n = 7 matches. With weapon 0 and pick 6, the match is
        // again n = 7, through n - 1.
        for (int n = 1; n <= kWeaponCount; ++n) {
            if (!uses(weapon, pick, n)) continue;
            // The builder has to run before the slots are read, because it fills the fields they
            // point to.
            if (buildRow) buildRow(*this, n, red);
            for (Slot slot : red ? row(n).red : row(n).blue)
                if (slot) activate(this->*slot);
        }
    };
    activateSide(gm.weaponB, Choose1, false);
    activateSide(gm.weaponR, Choose2, true);

    // This must follow the activations, since an object switched on above is kept. The test covers
    // the whole hierarchy, so an object under a switched-off parent goes as well.
    for (Effacable* e : s.findObjectsOfType<Effacable>(true))
        if (!e->object().activeInHierarchy()) s.destroy(&e->object());

    // Ties a weapon number to the two arrays, one per side, that are kept only if that side uses
    // the weapon.
    struct Pool {
        int weapon;
        std::vector<eng::SceneObject*>* blue;
        std::vector<eng::SceneObject*>* red;
    };
    const Pool pools[] = {
        {7, &FlecheBLeu, &FlecheRouge},   {15, &BombBleu, &BombRouge},   {27, &PiocheBleu, &PiocheRouge},
        {16, &PortalBleu, &PortalRouge},  {25, &LightSaberBleu, &LightSaberRouge},
        {30, &EncreBleu, &EncreRouge},    {31, &ThorBleu, &ThorRouge},
        // The wand's three pools, which the design's list leaves out: without them a scene that
        // holds every weapon would keep the spells of a wand nobody fights with.
        {5, &BaguetteBleu, &BaguetteRouge},
    };
    // Each side is tested on its own. If blue holds 7 and red holds 15, FlecheBLeu and BombRouge
    // stay, while FlecheRouge and BombBleu are destroyed.
    for (const Pool& p : pools) {
        if (!uses(gm.weaponB, Choose1, p.weapon))
            for (eng::SceneObject* o : *p.blue)
                if (o) s.destroy(o);
        if (!uses(gm.weaponR, Choose2, p.weapon))
            for (eng::SceneObject* o : *p.red)
                if (o) s.destroy(o);
    }
}

} // namespace game
