// The online-style presentation: the opponent drawn once for a load and the same everywhere
// (the card, the identity bar, the weapon shown), whatever starts first; the matchmaking's
// timings with the fight held under it until it ends; the sound and home buttons the bar
// hides given back when it goes (they used to stay hidden for every later fight); the weapon
// pictures with their gloves and sneakers; the invented opponents.
#include <gtest/gtest.h>

#include <set>

#include "content/modes/Modes.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/GameBeginManager.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/modes/PlayerName.h"
#include "game/modes/ScriptForBar.h"
#include "game/modes/WeaponChangeForOnline.h"
#include "support/GameFixture.h"

using namespace eng;
using game::ForOnlineMOde;

namespace {

// Makes n opponents whose pictures carry their index as a colour, so a test can tell from one
// layer which opponent is shown: with n = 25, opponent 5 has a flag with red 0.2 and a face with
// green 0.2. The fixture below builds the bar, the matchmaking presentation and the weapon figures
// around one such set. They agree only through static fields: the drawn opponent, the drawn
// weapon, the online switch and the fight's stop flag. A test therefore sets or draws these before
// it creates the objects, then commits and steps.
game::PlayerName identities(int n) {
    game::PlayerName p;
    for (int i = 0; i < n; ++i) {
        p._PlayerName.push_back("Player " + std::to_string(i));
        game::Picture flag;
        flag.layers.push_back({Shape::rect({1, 1}), Color(float(i) / float(n), 0, 0)});
        p._FlagImages.push_back(flag);
        game::Picture face;
        face.layers.push_back({Shape::circle(1), Color(0, float(i) / float(n), 0)});
        p._PlayerImages.push_back(face);
    }
    return p;
}

// The bar and the presentation keep a pointer to names, so the set is a member of the fixture and
// lives as long as the test does.
class OnlineTest : public testsupport::GameTest {
protected:
    game::GameManager* gm = nullptr;
    game::PlayerName names = identities(25);
    SceneObject* sound = nullptr;
    SceneObject* home = nullptr;

    // The two buttons hang under the GameManager's object and so outlast a bar that is destroyed.
    // Sound is left showing and home hidden, which gives the bar two different states to remember.
    // The online switch is turned on for every test here; a test of the offline case has to turn
    // it off before building anything.
    void SetUp() override {
        gm = &makeGameManager();
        sound = scene().createObject("Sound Button", &gm->object());
        home = scene().createObject("Home Button", &gm->object());
        gm->soundbtn = sound;
        gm->homebtn = home;
        scene().commit();
        home->setActive(false);   // shown 0.6 s after a fight start
        ForOnlineMOde::ischeckOnlinemode = true;
    }

    // A frame is a parent with one Image child for each possible picture layer. firstLayer()
    // depends on this, as it reads the colour of the first child.
    static SceneObject* frame(Scene& s, const char* name, SceneObject* parent = nullptr) {
        SceneObject* f = s.createObject(name, parent);
        f->addComponent<RectTransform>();
        for (int i = 0; i < game::Picture::kPictureLayers; ++i) {
            SceneObject* l = s.createObject("Layer", f);
            l->addComponent<RectTransform>();
            l->addComponent<Image>();
        }
        return f;
    }
    // The bar's own objects are its children, so destroying the bar's object is enough to clear it
    // all away.
    game::ScriptForBar& bar(Scene& s) {
        SceneObject* o = s.createObject("Identity Bar");
        auto& b = o->addComponent<game::ScriptForBar>();
        b.PlayerName = &names;
        b.flag = frame(s, "Bar Flag", o);
        b.player = frame(s, "Bar Picture", o);
        b.playrName = &s.createObject("Bar Name", o)->addComponent<Text>();
        b.bar1 = s.createObject("Bar 1", o);
        b.bar2 = s.createObject("Bar 2", o);
        b.homeBtnz = s.createObject("Bar Home", o);
        return b;
    }
    // Sets up the searching state: ring and search text visible, everything about the opponent
    // hidden, the fight part inactive. part1 and part2 are created at the top level and not under
    // the presentation, so they have to be destroyed separately.
    ForOnlineMOde& presentation(Scene& s) {
        auto& m = s.createObject("Online Presentation")->addComponent<ForOnlineMOde>();
        m.PlayerName = &names;
        m.part1 = s.createObject("Matchmaking");
        m.part2 = s.createObject("Online Fight");
        m.part2->setActive(false);
        m.leftImage = s.createObject("Panel Left", m.part1);
        m.riteImage = s.createObject("Panel Right", m.part1);
        m.circle = s.createObject("Search Ring", m.part1);
        m.findopText = s.createObject("Searching", m.part1);
        m.enemyPlayer = s.createObject("Opponent Found", m.part1);
        m.enemyPlayer->setActive(false);
        m.flagImage = frame(s, "Opponent Flag", m.part1);
        m.playerImages = frame(s, "Opponent Picture", m.part1);
        m.flagImage->setActive(false);
        m.playerImages->setActive(false);
        m.questionMark = &s.createObject("Unknown", m.part1)->addComponent<Image>();
        m.playerNameText = &s.createObject("Opponent Name", m.part1)->addComponent<Text>();
        return m;
    }
    // Weapon n sits at index n - 1, and all 31 start inactive. Gloves and sneakers start active,
    // so the component must hide them whenever they do not belong to the weapon.
    game::WeaponChangeForOnline& figure(Scene& s, const char* nameGb) {
        auto& w = s.createObject(std::string("Figure ") + nameGb)->addComponent<game::WeaponChangeForOnline>();
        w.nameGb = nameGb;
        for (int n = 1; n <= 31; ++n) {
            w.weapons.push_back(s.createObject("Weapon " + std::to_string(n), &w.object()));
            w.weapons.back()->setActive(false);
        }
        w.gloves = s.createObject("Gloves", &w.object());
        w.sneaker1 = s.createObject("Sneaker 1", &w.object());
        w.sneaker2 = s.createObject("Sneaker 2", &w.object());
        return w;
    }
    static Color firstLayer(SceneObject* f) { return f->children().front()->getComponent<Image>()->color; }
    // Returns the index of the first active weapon, or -1 when none is shown.
    static int shownWeapon(const game::WeaponChangeForOnline& w) {
        for (size_t k = 0; k < w.weapons.size(); ++k)
            if (w.weapons[k]->activeSelf()) return int(k);
        return -1;
    }
};

} // namespace

// Each order the bar, the figure and the presentation could start in: the draw comes before
// all of them, so they show the one opponent (they used to read the draw before or after it
// depending on who started first).
TEST_F(OnlineTest, TheOpponentIsDrawnOnceAndShownAlikeWhateverStartsFirst) {
    for (int order = 0; order < 3; ++order) {
        SCOPED_TRACE("order " + std::to_string(order));
        Scene& s = scene();
        // The draw is made before any of the three objects exists. 31 is also the length of each
        // figure's weapon list, so the drawn weapon can be used directly as an index into it.
        ForOnlineMOde::drawOpponent(rt.random(), 31);
        // Copied now so that a second draw by any of the components would show up as a difference
        // at the end.
        const int drawn = ForOnlineMOde::randNUmer;
        const int weapon = game::WeaponChangeForOnline::rand;
        game::ScriptForBar* b = nullptr;
        game::WeaponChangeForOnline* f = nullptr;
        ForOnlineMOde* m = nullptr;
        // The three orders let the bar, the presentation and the figure each come first once.
        if (order == 0) { b = &bar(s); f = &figure(s, "2"); m = &presentation(s); }
        if (order == 1) { m = &presentation(s); b = &bar(s); f = &figure(s, "2"); }
        if (order == 2) { f = &figure(s, "2"); m = &presentation(s); b = &bar(s); }
        s.commit();
        // One step beyond the search, when the presentation has filled in the opponent's name and
        // pictures as well.
        steps(int(ForOnlineMOde::kSearchSeconds / 0.02) + 1);
        EXPECT_EQ(ForOnlineMOde::randNUmer, drawn);
        EXPECT_EQ(b->playrName->text, names._PlayerName[size_t(drawn)]);
        EXPECT_EQ(m->playerNameText->text, names._PlayerName[size_t(drawn)]);
        EXPECT_EQ(firstLayer(b->flag), firstLayer(m->flagImage));
        EXPECT_EQ(firstLayer(b->player), firstLayer(m->playerImages));
        EXPECT_EQ(shownWeapon(*f), weapon);
        // Clears the round completely, including the two top-level parts, so the next order does
        // not start with leftovers from this one.
        for (auto* o : {&b->object(), &f->object(), &m->object(), m->part1, m->part2}) s.destroy(o);
        steps(1);
    }
}

TEST_F(OnlineTest, TheMatchmakingTakesFiveSecondsAndTheFightWaitsUnderIt) {
    auto& boot = scene().createObject("GameBeginManager")->addComponent<game::GameBeginManager>();
    boot.count = 50;
    ForOnlineMOde& m = presentation(scene());
    scene().commit();
    steps(1);
    EXPECT_TRUE(game::GameBeginManager::isStop) << "the fighters' drivers wait";
    // One step has run, which takes 1 off the count, and the presentation has added its own length
    // to it. Without that addition the opening freeze would run out while the matchmaking still
    // covers the fight.
    EXPECT_EQ(boot.count, 50 - 1 + ForOnlineMOde::kPresentationSteps) << "the opening freeze lasts the presentation through";
    EXPECT_TRUE(m.circle->activeSelf());
    EXPECT_FALSE(m.enemyPlayer->activeSelf());
    const int toCard = int(ForOnlineMOde::kSearchSeconds / 0.02);
    // With the step already made, this stops one step short of the search time; the two that
    // follow go one step past it.
    steps(toCard - 2);
    EXPECT_FALSE(m.enemyPlayer->activeSelf()) << "still searching just before 4 s";
    steps(2);
    EXPECT_TRUE(m.enemyPlayer->activeSelf());
    EXPECT_FALSE(m.circle->activeSelf());
    EXPECT_FALSE(m.findopText->activeSelf());
    EXPECT_FALSE(m.questionMark->enabled());
    EXPECT_TRUE(m.flagImage->activeSelf());
    EXPECT_TRUE(game::GameBeginManager::isStop);
    // Stops shortly before the card's time is up, so the matchmaking part must still be showing.
    steps(int(ForOnlineMOde::kCardSeconds / 0.02) - 2);
    EXPECT_TRUE(m.part1->activeSelf());
    int more = 0;
    // The exact closing step is left open by a few steps, and the limit of 10 keeps a presentation
    // that never ends from hanging the test. The stop flag is checked on each pass, so the fight
    // cannot be released before the card goes.
    while (m.part1->activeSelf() && more < 10) {
        EXPECT_TRUE(game::GameBeginManager::isStop);
        steps(1);
        ++more;
    }
    EXPECT_LE(more, 4) << "the card shows for one second";
    EXPECT_FALSE(m.part1->activeSelf());
    EXPECT_TRUE(m.part2->activeSelf());
    EXPECT_FALSE(game::GameBeginManager::isStop) << "the fight begins when the presentation ends";
    EXPECT_FALSE(m.presenting());
}

// With the switch off the matchmaking is hidden and the fight part, created inactive, is shown
// within one step, without ever leaving the fight stopped. The bar hides its own parts and leaves
// the sound button alone.
TEST_F(OnlineTest, WithoutTheOnlineModeThePresentationStepsAside) {
    ForOnlineMOde::ischeckOnlinemode = false;
    ForOnlineMOde& m = presentation(scene());
    game::ScriptForBar& b = bar(scene());
    scene().commit();
    steps(1);
    EXPECT_FALSE(m.part1->activeSelf());
    EXPECT_TRUE(m.part2->activeSelf());
    EXPECT_FALSE(game::GameBeginManager::isStop);
    EXPECT_FALSE(b.bar1->activeSelf());
    EXPECT_FALSE(b.bar2->activeSelf());
    EXPECT_FALSE(b.homeBtnz->activeSelf());
    EXPECT_TRUE(sound->activeSelf());
}

// The bar hid the persistent sound button and nothing showed it again: every later fight,
// online or not, had no sound button.
TEST_F(OnlineTest, TheButtonsTheBarHidesComeBackWhenItGoes) {
    game::ScriptForBar& b = bar(scene());
    scene().commit();
    EXPECT_FALSE(sound->activeSelf());
    // Switched on by hand after the bar has started, so hiding the buttons once at the start would
    // not be enough.
    home->setActive(true);   // the fight start's home button, 0.6 s later
    steps(1);
    rt.frame(0.02f);
    EXPECT_FALSE(home->activeSelf()) << "kept under the bar";
    // Destroying the bar must bring back the state each button had when the bar came. The home
    // button was turned on only while the bar was up, and that does not count.
    scene().destroy(&b.object());
    steps(1);
    EXPECT_TRUE(sound->activeSelf()) << "it was showing when the bar came";
    EXPECT_FALSE(home->activeSelf()) << "it was not";
}

TEST_F(OnlineTest, TheFiguresShowTheirWeaponWithItsGlovesOrSneakers) {
    struct Case {
        const char* nameGb;
        int weaponB, rand;
        int shown;   // element index, -1 none
        bool gloves, sneakers;
    };
    // Figure "1" takes weaponB less one, so 14 shows index 13 and 0 shows nothing; figure "2"
    // takes rand as the index itself. Index 8 comes with gloves and index 10 with sneakers, for
    // either figure. The last row gives figure "3" numbers that would mean gloves for both others,
    // and it must show nothing.
    const Case cases[] = {
        {"1", 0, 3, -1, false, false},  {"1", 14, 3, 13, false, false}, {"1", 9, 3, 8, true, false},
        {"1", 11, 3, 10, false, true},  {"2", 1, 8, 8, true, false},    {"2", 1, 10, 10, false, true},
        {"2", 1, 30, 30, false, false}, {"3", 9, 8, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nameGb) + " with " + std::to_string(c.weaponB) + "/" + std::to_string(c.rand));
        gm->weaponB = c.weaponB;
        game::WeaponChangeForOnline::rand = c.rand;
        game::WeaponChangeForOnline& f = figure(scene(), c.nameGb);
        scene().commit();
        EXPECT_EQ(shownWeapon(f), c.shown);
        EXPECT_EQ(f.gloves->activeSelf(), c.gloves);
        EXPECT_EQ(f.sneaker1->activeSelf(), c.sneakers);
        EXPECT_EQ(f.sneaker2->activeSelf(), c.sneakers);
        // Each case builds its own figure, so the old one is removed before the next is created.
        scene().destroy(&f.object());
        steps(1);
    }
}

TEST(OnlineIdentities, AtLeastTwentyFiveInventedOpponentsEachWithAFlagAndAPicture) {
    const game::PlayerName& p = content::onlineIdentities();
    EXPECT_GE(p.size(), 25u);
    // The three lists are parallel: one index picks the name, the flag and the picture, so their
    // lengths must agree.
    EXPECT_EQ(p._PlayerName.size(), p._FlagImages.size());
    EXPECT_EQ(p._PlayerName.size(), p._PlayerImages.size());
    std::set<std::string> unique(p._PlayerName.begin(), p._PlayerName.end());
    EXPECT_EQ(unique.size(), p._PlayerName.size());
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_FALSE(p._PlayerName[i].empty());
        // A picture frame has a fixed number of layer children, as frame() above builds them, so a
        // picture must not need more than that.
        EXPECT_LE(p._FlagImages[i].layers.size(), size_t(game::Picture::kPictureLayers));
        EXPECT_LE(p._PlayerImages[i].layers.size(), size_t(game::Picture::kPictureLayers));
        // Compares each pair once. Two opponents may share a flag or a picture, but not both, or
        // they would look the same on the card.
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(p._PlayerImages[i] == p._PlayerImages[j] && p._FlagImages[i] == p._FlagImages[j]) << i << " and " << j;
    }
}
