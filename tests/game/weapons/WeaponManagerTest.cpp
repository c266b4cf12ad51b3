// The weapon catalogue: which objects each weapon number activates on each side, random
// picks (and the same one for both sides), the online presentation's picks, accessories,
// erasable objects and the projectile pools kept or destroyed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/SceneNames.h"
#include "game/arenas/Effacable.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/weapons/OnlinePicks.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/WeaponMarkers.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "game/GameStatics.h"
#include "game/match/GameManager.h"

namespace names = game::names;

using namespace eng;
using game::WeaponManager;

namespace {

// One fight scene with every weapon object of the table (inactive) and two objects per pool;
// each case builds its own, as every round reloads the scene.
struct Fight {
    Runtime rt;
    game::GameManager* gm = nullptr;
    WeaponManager* wm = nullptr;
    std::map<int, std::vector<SceneObject*>> blueOf, redOf;   // objects of each weapon number

    // Only the GameManager exists after construction, so a test can still set its flags, write
    // statics or add scene objects before select() brings in the WeaponManager. The fixed seed
    // makes the random picks repeatable from run to run.
    explicit Fight(uint64_t seed = 1) {
        game::resetStatics();
        rt.random().setSeed(seed);
        gm = &rt.scene().createObject(names::GameManager)->addComponent<game::GameManager>();
        rt.scene().commit();
    }
    // Statics outlive the runtime, so they are reset here as well as at the start; values written
    // by one case must not reach the next.
    ~Fight() { game::resetStatics(); }
    Scene& scene() { return rt.scene(); }

    // Writes the two numbers before the manager exists, fills its fields, then runs one step, so
    // the results can be read as soon as this returns. A side given 0 gets a random pick. Whatever
    // the manager is to read has to be in place before this call.
    void select(int blue, int red) {
        gm->weaponB = blue;
        gm->weaponR = red;
        wm = &scene().createObject("WeaponManager")->addComponent<WeaponManager>();
        // Weapon numbers start at 1, while Choose1 and Choose2 count from 0, so pick 13 stands for
        // number 14.
        for (int n = 1; n <= WeaponManager::kWeaponCount; ++n) {
            const WeaponManager::Row& row = WeaponManager::row(n);
            for (int side = 0; side < 2; ++side) {
                for (auto slot : side == 0 ? row.blue : row.red) {
                    // A row may leave a slot null; there is no field to fill then, and going
                    // through a null member pointer would be undefined.
                    if (!slot) continue;
                    SceneObject* o = scene().createObject("W" + std::to_string(n) + (side ? "R" : "B"));
                    // Starts inactive, so an object found active afterwards was switched on by the
                    // manager.
                    o->setActive(false);
                    // The slot is a pointer to member: this stores the object in the field that
                    // the row names, on this manager.
                    wm->*slot = o;
                    (side == 0 ? blueOf : redOf)[n].push_back(o);
                }
            }
        }
        for (auto* pool : {&wm->FlecheBLeu, &wm->FlecheRouge, &wm->BombBleu, &wm->BombRouge, &wm->PiocheBleu,
                           &wm->PiocheRouge, &wm->PortalBleu, &wm->PortalRouge, &wm->LightSaberBleu,
                           &wm->LightSaberRouge, &wm->EncreBleu, &wm->EncreRouge, &wm->ThorBleu, &wm->ThorRouge,
                           &wm->BaguetteBleu, &wm->BaguetteRouge})
            for (int i = 0; i < 2; ++i) {
                // Two items per pool, so the checks below notice a pool of which only one item was
                // handled.
                SceneObject* o = scene().createObject("Pool item");
                o->setActive(false);
                pool->push_back(o);
            }
        scene().commit();
        rt.step();
    }
    // Weapon numbers whose objects are active, per side.
    static std::set<int> active(const std::map<int, std::vector<SceneObject*>>& of) {
        // A set lists a number once however many of its objects are on, so a two-object weapon
        // counts as active with just one of them.
        std::set<int> out;
        for (auto& [n, objs] : of)
            for (SceneObject* o : objs)
                if (o->activeSelf()) out.insert(n);
        return out;
    }
    std::set<int> blueActive() const { return active(blueOf); }
    std::set<int> redActive() const { return active(redOf); }
};

// True when no item is destroyed or about to be; an empty pool also passes.
bool kept(const std::vector<SceneObject*>& pool) {
    for (SceneObject* o : pool)
        if (o->isPendingDestroy()) return false;
    return true;
}

// Not the opposite of kept(): a pool with one item destroyed and one left fails both, which is why
// the pool test asks both questions of the blue side.
bool gone(const std::vector<SceneObject*>& pool) {
    for (SceneObject* o : pool)
        if (!o->isDestroyed()) return false;
    return true;
}

} // namespace

TEST(WeaponManagerTest, EveryNumberActivatesItsRowOnItsSideOnly) {
    for (int n = 1; n <= WeaponManager::kWeaponCount; ++n) {
        SCOPED_TRACE("weapon " + std::to_string(n));
        Fight f;
        // Red takes the next number, wrapping from the last back to 1, so the sides differ and a
        // mix-up between them shows.
        int red = n % WeaponManager::kWeaponCount + 1;
        f.select(n, red);
        EXPECT_EQ(f.blueActive(), std::set<int>{n});
        EXPECT_EQ(f.redActive(), std::set<int>{red});
        // The set comparison above is satisfied by one active object, so each object of the row is
        // checked here.
        for (SceneObject* o : f.blueOf[n]) EXPECT_TRUE(o->activeSelf()) << "both objects of a two-object weapon";
        EXPECT_EQ(f.wm->Choose1, WeaponManager::kNoPick) << "a fixed number leaves no random pick";
        EXPECT_EQ(f.wm->Choose2, WeaponManager::kNoPick);
    }
}

TEST(WeaponManagerTest, TwoRandomSidesHoldTheSameWeaponWithRandomSameWeapon) {
    std::set<int> drawn;
    for (uint64_t round = 1; round <= 40; ++round) {
        // The round number is the seed: forty different seeds, yet the same forty draws in every
        // run.
        Fight f(round);
        f.gm->RandomSameWeapon = true;
        f.select(0, 0);
        ASSERT_GE(f.wm->Choose1, 0);
        ASSERT_LT(f.wm->Choose1, WeaponManager::kWeaponCount);
        EXPECT_EQ(f.wm->Choose2, f.wm->Choose1);
        EXPECT_EQ(f.blueActive(), std::set<int>{f.wm->Choose1 + 1});
        EXPECT_EQ(f.redActive(), std::set<int>{f.wm->Choose1 + 1});
        drawn.insert(f.wm->Choose1);
    }
    EXPECT_GT(drawn.size(), 10u) << "the pick is drawn anew every round";
}

TEST(WeaponManagerTest, RandomSidesDrawIndependentlyWithoutTheFlagOrWithOneSideFixed) {
    int differ = 0;
    for (uint64_t round = 0; round < 30; ++round) {
        Fight f(round + 100);
        // Odd rounds fix blue at 5 and set the flag; even rounds leave both sides random with the
        // flag off.
        bool blueFixed = round % 2 == 1;
        f.gm->RandomSameWeapon = blueFixed;   // has no effect while a side is fixed
        f.select(blueFixed ? 5 : 0, 0);
        if (blueFixed) {
            EXPECT_EQ(f.wm->Choose1, WeaponManager::kNoPick);
        }
        if (f.wm->Choose1 != f.wm->Choose2) ++differ;
        EXPECT_EQ(f.redActive(), std::set<int>{f.wm->Choose2 + 1});
    }
    // The 15 rounds with blue fixed count as different, since Choose1 is then kNoPick. Passing 20
    // therefore takes at least 6 differing pairs among the 15 rounds where both sides draw.
    EXPECT_GT(differ, 20);
}

TEST(WeaponManagerTest, OnlinePresentationTakesItsDrawnWeaponsAndRedAccessory) {
    Fight f;
    game::ForOnlineMOde::ischeckOnlinemode = true;
    // These statics hold picks counted from 0, so 13 and 6 must activate numbers 14 and 7.
    game::WeaponSkinSelection::randomWeapon = 13;   // katana
    game::WeaponChangeForOnline::rand = 6;          // bow
    game::WeaponSkinSelection::randomSkinR = 4;
    SceneObject* hat = f.scene().createObject("Red hat");
    // Accessory numbers start at 1: randomSkinR 4 has to select the accessory with num 5.
    hat->addComponent<game::SkinRouge>().num = 5;
    hat->setActive(false);
    f.select(0, 0);
    EXPECT_EQ(f.wm->Choose1, 13);
    EXPECT_EQ(f.wm->Choose2, 6);
    EXPECT_EQ(f.blueActive(), std::set<int>{14});
    EXPECT_EQ(f.redActive(), std::set<int>{7});
    EXPECT_EQ(f.gm->AccesorieR, 5);
    EXPECT_TRUE(hat->activeSelf());
}

TEST(WeaponManagerTest, ChosenAccessoriesOfEachSideAreActivated) {
    Fight f;
    f.gm->AccesorieB = 2;
    f.gm->AccesorieR = 3;
    struct Acc {
        bool red;
        int num;
        SceneObject* o;
    };
    std::vector<Acc> accs;
    // Both sides get the same numbers 1 to 4, so an accessory matched by number but on the wrong
    // side would be caught.
    for (bool red : {false, true})
        for (int num = 1; num <= 4; ++num) {
            SceneObject* o = f.scene().createObject("Accessory");
            if (red) o->addComponent<game::SkinRouge>().num = num;
            else o->addComponent<game::SkinBleu>().num = num;
            o->setActive(false);
            accs.push_back({red, num, o});
        }
    f.select(1, 1);
    // Exactly two of the eight may be on: blue 2 and red 3.
    for (const Acc& a : accs)
        EXPECT_EQ(a.o->activeSelf(), a.num == (a.red ? 3 : 2)) << (a.red ? "red " : "blue ") << a.num;
}

TEST(WeaponManagerTest, PoolsStayOnlyForTheSideThatUsesTheirWeapon) {
    struct Case {
        int blue, red;
        const char* what;
    };
    const Case cases[] = {
        {7, 1, "a blue bow keeps the blue arrows only"},
        {7, 7, "two bows keep both"},
        {30, 0, "a blue brush keeps the blue ink"},
        {15, 16, "bombs and portals"},
        {25, 31, "light sabres and lightning"},
        {27, 2, "pickaxes"},
        {5, 1, "a blue wand keeps its spells, the red side's go"},
        {40, 1, "a number out of range destroys every pool of its side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The seed matters for the case with red at 0, whose pick is drawn; it keeps that case
        // repeatable.
        Fight f(3);
        f.select(c.blue, c.red);
        // A side uses weapon n if it was fixed to n or drew index n - 1. With red at 0, for
        // example, the red ink of weapon 30 stays only if Choose2 is 29.
        auto uses = [](int weapon, int pick, int n) { return weapon == n || pick == n - 1; };
        struct P {
            int n;
            std::vector<SceneObject*>* b;
            std::vector<SceneObject*>* r;
        };
        WeaponManager& wm = *f.wm;
        // Pairs each weapon number with its blue and red pools, so every case checks all sixteen
        // pools and not just those it names.
        for (P p : {P{7, &wm.FlecheBLeu, &wm.FlecheRouge}, P{15, &wm.BombBleu, &wm.BombRouge},
                    P{27, &wm.PiocheBleu, &wm.PiocheRouge}, P{16, &wm.PortalBleu, &wm.PortalRouge},
                    P{25, &wm.LightSaberBleu, &wm.LightSaberRouge}, P{30, &wm.EncreBleu, &wm.EncreRouge},
                    P{31, &wm.ThorBleu, &wm.ThorRouge}, P{5, &wm.BaguetteBleu, &wm.BaguetteRouge}}) {
            bool blueUses = uses(c.blue, wm.Choose1, p.n), redUses = uses(c.red, wm.Choose2, p.n);
            EXPECT_EQ(kept(*p.b), blueUses) << "blue pool of weapon " << p.n;
            EXPECT_EQ(gone(*p.b), !blueUses) << "blue pool of weapon " << p.n;
            EXPECT_EQ(kept(*p.r), redUses) << "red pool of weapon " << p.n;
        }
        // No row has number 40, so nothing on the blue side may come on.
        if (c.blue == 40) {
            EXPECT_TRUE(f.blueActive().empty());
        }
    }
}

TEST(WeaponManagerTest, InactiveErasableObjectsAreDestroyedAndActiveOnesKept) {
    Fight f;
    SceneObject* idle = f.scene().createObject("Decor idle");
    idle->addComponent<game::Effacable>();
    idle->setActive(false);
    SceneObject* shown = f.scene().createObject("Decor shown");
    shown->addComponent<game::Effacable>();
    SceneObject* parentOff = f.scene().createObject("Decor parent");
    SceneObject* child = f.scene().createObject("Decor child", parentOff);
    child->addComponent<game::Effacable>();
    // Only the parent is switched off; the child's own flag is untouched, so this case tells
    // activity in the hierarchy from the object's own state.
    parentOff->setActive(false);
    f.select(1, 1);
    EXPECT_TRUE(idle->isDestroyed());
    // Asks for pending destruction, the stricter question: an object merely marked to go would
    // fail too.
    EXPECT_FALSE(shown->isPendingDestroy());
    EXPECT_TRUE(child->isDestroyed()) << "inactive in the hierarchy counts";
}
