// The fight's HUD and the menu on every screen shape from 4:3 to 21:9 and every size from
// 800 x 600 to 3840 x 2160: what a player sees of them (buttons, health bars, scores, the
// round's result, the touch sticks, the menu's buttons and texts) lies inside the screen and
// nothing covers anything else. Then what makes the HUD read: contrast of its texts and icons
// on their panels over any sky, bars hidden whole when they are off, one result look for
// every way a round ends, the sound button's two states, and the touch sticks' looks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/fighters/StickBase.h"
#include "game/match/GameManager.h"
#include "game/match/barre.h"
#include "game/match/endgame.h"
#include "engine/ui/Button.h"
#include "game/menus/SelectItemsScript.h"
#include "support/GameFixture.h"
#include "support/ScreenSpot.h"

using namespace eng;

namespace {

struct Screen {
    const char* name;
    int w, h;
};

const Screen kScreens[] = {
    {"Svga_4x3_800x600", 800, 600},         {"Xga_4x3_1024x768", 1024, 768},
    {"Hd_16x9_1280x720", 1280, 720},        {"Wxga_16x10_1280x800", 1280, 800},
    {"Fhd_16x9_1920x1080", 1920, 1080},     {"Phone_20x9_2400x1080", 2400, 1080},
    {"Short_21x9_1400x600", 1400, 600},     {"Ultrawide_21x9_2560x1080", 2560, 1080},
    {"Tablet_4x3_2880x2160", 2880, 2160},   {"Uhd_16x9_3840x2160", 3840, 2160},
    {"Uhd_21x9_3840x1646", 3840, 1646},
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

struct Box {
    std::string name;
    Rect r;
};

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every box inside the screen (half a pixel of rounding allowed), no two overlapping.
void expectApartAndOnScreen(const std::vector<Box>& boxes, int w, int h) {
    for (const Box& b : boxes) {
        EXPECT_GT(b.r.width, 1) << b.name << " is drawn";
        EXPECT_GE(b.r.x, -0.5f) << b.name;
        EXPECT_GE(b.r.y, -0.5f) << b.name;
        EXPECT_LE(b.r.x + b.r.width, float(w) + 0.5f) << b.name;
        EXPECT_LE(b.r.y + b.r.height, float(h) + 0.5f) << b.name;
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(overlap(boxes[i].r, boxes[j].r)) << boxes[i].name << " and " << boxes[j].name << " overlap";
}

// Relative luminance and contrast ratio of two colours (as accessibility guidelines use them).
float luminance(Color c) {
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float contrast(Color a, Color b) {
    float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
Color over(Color top, Color under) {
    return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
            top.b * top.a + under.b * (1 - top.a), 1};
}

class Hud : public testsupport::GameTest {
protected:
    void SetUp() override { content::registerScenes(rt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }
    void fight(bool healthBars, bool onePlayer = true) {
        content::FightSetup s;
        s.onePlayer = onePlayer;
        s.map = 0;
        s.healthBars = healthBars;
        content::startFight(rt, s);
        frames(3);
        ASSERT_EQ(scene().buildIndex(), content::kFightScene);
    }
    SceneObject* any(const char* name) { return scene().findIncludingInactive(name); }

    // A UI element's rectangle on screen, or nothing when it is not shown.
    void addElement(std::vector<Box>& out, const char* name) {
        SceneObject* o = scene().find(name);
        if (!o) return;
        out.push_back({name, o->getComponent<RectTransform>()->worldRect()});
    }
    // A sprite's rectangle on screen (rectangle and rounded shapes), when it is drawn.
    void addSprite(std::vector<Box>& out, const char* name) {
        SceneObject* o = scene().find(name);
        if (!o) return;
        auto* s = o->getComponent<SpriteRenderer>();
        if (!s || !s->enabled()) return;
        Camera* cam = Camera::main(scene());
        Vec2 half = s->shape.size * 0.5f;
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (Vec2 c : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}}) {
            Vec3 p = cam->worldToScreenPoint(o->transform().transformPoint({c.x, c.y, 0}));
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        out.push_back({name, {minX, minY, maxX - minX, maxY - minY}});
    }
    // A stick as drawn: its background while it shows any of its look.
    void addStick(std::vector<Box>& out, const char* name) {
        SceneObject* o = scene().find(name);
        if (!o) return;
        auto* stick = o->getComponent<game::StickBase>();
        if (stick && stick->lookAlpha() > 0) addElement(out, name);
    }
    std::vector<Box> fightHud() {
        std::vector<Box> boxes;
        for (const char* n : {"Home Button", "Sound Button", "ScoreGauche", "ScoreDroite"}) addElement(boxes, n);
        for (const char* n : {"BarreGauche Frame", "BarreDroite Frame", "End Accent"}) addSprite(boxes, n);
        for (const char* n : {"Left Joystick", "Right Joystick"}) addStick(boxes, n);
        return boxes;
    }
    void knockOutRed() {
        game::endgame* zone = scene().findObjectOfType<game::endgame>();
        ASSERT_NE(zone, nullptr);
        Collision c;
        c.gameObject = c.bodyObject = scene().find("Tete (3)");
        zone->onCollisionEnter(c);
        frames(2);
    }
    void emptyBar(const char* bar) {
        any(bar)->getComponent<game::barre>()->Hp = 0;
        frames(2);
    }
};

class HudOnScreen : public Hud, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        Hud::SetUp();
        rt.setScreenSize(GetParam().w, GetParam().h);
        // The sticks drawn from the start, as on a phone: the most the HUD ever shows.
        rt.device().setTouchScreenOverride(true);
    }
};

} // namespace

TEST_P(HudOnScreen, TheFightHudKeepsApartWithBarsOnAndAfterAKnockout) {
    const Screen& s = GetParam();
    fight(true);
    frames(60);
    std::vector<Box> boxes = fightHud();
    ASSERT_EQ(boxes.size(), 7u) << "buttons, scores, bars and the player's stick";
    expectApartAndOnScreen(boxes, s.w, s.h);

    knockOutRed();
    boxes = fightHud();
    ASSERT_EQ(boxes.size(), 8u) << "and the result";
    expectApartAndOnScreen(boxes, s.w, s.h);
}

TEST_P(HudOnScreen, TheTwoPlayerHudKeepsApartWithBarsOffAndAfterAnEmptyBar) {
    const Screen& s = GetParam();
    fight(false, false);
    frames(60);
    std::vector<Box> boxes = fightHud();
    ASSERT_EQ(boxes.size(), 6u) << "buttons, scores and both sticks; no bars";
    expectApartAndOnScreen(boxes, s.w, s.h);

    fight(true, false);
    frames(60);
    emptyBar("BarreGauche");
    boxes = fightHud();
    ASSERT_EQ(boxes.size(), 9u) << "buttons, scores, bars, sticks and the result";
    expectApartAndOnScreen(boxes, s.w, s.h);
}

// The menu's screens: on the first one the touch menu's world buttons, the previews and the
// canvas's buttons; in the customisation panel, the panel beside the previews and every
// button in it; and the settings and story panels' buttons.
TEST_P(HudOnScreen, TheMenuKeepsApart) {
    const Screen& s = GetParam();
    rt.loadScene(content::kMenuScene);
    frames(3);
    auto worldAndTop = [&] {
        std::vector<Box> boxes;
        scene().forEachObjectOfType<Collider>([&](Collider& c) {
            boxes.push_back({c.object().name(), testsupport::screenRect(scene(), c.object().name())});
        });
        for (const char* n : {"Coin Bar", "Settings Button", "Sound Button", "Side Buttons"}) addElement(boxes, n);
        if (scene().find("Titre")) addElement(boxes, "Titre Slot");   // hidden while a panel is open
        return boxes;
    };
    std::vector<Box> first = worldAndTop();
    EXPECT_GE(first.size(), 30u) << "the touch menu's buttons";
    expectApartAndOnScreen(first, s.w, s.h);

    // Every button of a panel, apart from each other (the panel's own rectangle holds them).
    auto buttonsOf = [&](const char* panel) {
        std::vector<Box> boxes;
        scene().find(panel)->forEachInHierarchy([&](SceneObject& o) {
            if (o.activeInHierarchy() && o.getComponent<Button>())
                boxes.push_back({o.name(), o.getComponent<RectTransform>()->worldRect()});
        });
        return boxes;
    };
    game::GameManager::instance->touchRows(*scene().find("Player1Select"));
    frames(3);
    std::vector<Box> panelView = worldAndTop();
    addElement(panelView, "Customise Panel");
    expectApartAndOnScreen(panelView, s.w, s.h);
    for (const char* tab : {"Tab WEAPONS", "Tab SKINS", "Tab WINGS"}) {
        Rect r = scene().find(tab)->getComponent<RectTransform>()->worldRect();
        rt.input().pressFinger(1, {r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        frames(1);
        rt.input().releaseFinger(1);
        frames(1);
        std::vector<Box> inPanel = buttonsOf("Customise Panel");
        EXPECT_GE(inPanel.size(), 15u) << tab;
        expectApartAndOnScreen(inPanel, s.w, s.h);
    }

    game::SelectItemsScript::instance->openDifficultypanel();
    frames(2);
    std::vector<Box> settings = buttonsOf("Settings Box");
    ASSERT_EQ(settings.size(), 14u) << "nine levels, sound, two hands, the close button and MORE OPTIONS";
    expectApartAndOnScreen(settings, s.w, s.h);
    scene().find("Options Button")->getComponent<eng::Button>()->onClick();
    frames(2);
    std::vector<Box> options = buttonsOf("Options Box");
    ASSERT_GE(options.size(), 17u) << "two steppers, three switches, eight keys, reset and back";
    expectApartAndOnScreen(options, s.w, s.h);
    scene().find("Options Back")->getComponent<eng::Button>()->onClick();
    game::SelectItemsScript::instance->crossbtn();
    game::SelectItemsScript::instance->openStoryPanel();
    frames(2);
    std::vector<Box> story = buttonsOf("Story Box");
    ASSERT_EQ(story.size(), 18u) << "seventeen levels and the close button";
    expectApartAndOnScreen(story, s.w, s.h);
}

// Each mode's own parts of the fight screen keep inside it and apart from the HUD and from the
// round's opening banner: survival's hint (the banner used to sit over it and the best score),
// the tournament's round indicator (the banner used to cover it), the practice chooser and
// its hint, the online-style match's home button (it used to cover the blue bar), its
// identities, and its matchmaking screen (the opponent's title ran off a 4:3 screen, its
// flag over the portrait).
TEST_P(HudOnScreen, EachModesPartsKeepApartFromTheHudAndTheOpeningBanner) {
    const Screen& s = GetParam();
    struct Case {
        const char* what;
        content::FightMode mode;
        int frames;
        std::vector<const char*> elements, sprites;
        bool hud;   // the fight's buttons, scores, bars and sticks are on screen too
    };
    const Case cases[] = {
        {"survival's opening", content::FightMode::Survival, 10, {"Match Names"}, {"Survival Hint Backing"}, true},
        {"the tournament's opening", content::FightMode::Tournament, 10, {"Match Names", "Round Indicator"}, {}, true},
        {"the story's fight", content::FightMode::Story, 200, {"Round Indicator"}, {}, true},
        {"the practice arena", content::FightMode::Practice, 60, {"Practice Panel", "Practice Hint Backing"}, {}, true},
        {"the online matchmaking", content::FightMode::Online, 215,
         {"You Label", "Your Picture", "Opponent Label", "Opponent Picture", "Opponent Flag", "Opponent Found"}, {},
         false},
        {"the online fight", content::FightMode::Online, 320, {"Online Home", "Identity You", "Identity Opponent"}, {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content::FightSetup setup;
        setup.mode = c.mode;
        content::startFight(rt, setup);
        frames(c.frames);
        ASSERT_EQ(scene().buildIndex(), content::kFightScene);
        std::vector<Box> boxes = c.hud ? fightHud() : std::vector<Box>{};
        for (const char* n : c.elements) addElement(boxes, n);
        for (const char* n : c.sprites) addSprite(boxes, n);
        ASSERT_GE(boxes.size(), c.elements.size() + c.sprites.size()) << "every part of the mode is shown";
        expectApartAndOnScreen(boxes, s.w, s.h);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudOnScreen, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& i) { return std::string(i.param.name); });

// Texts and icons of the HUD against their own panels, the panels laid over a white and a
// black sky: every pair reads (a contrast of 4.5 or more).
TEST_F(Hud, TextsAndIconsReadOnTheirPanelsOverAnySky) {
    fight(true);
    frames(5);
    knockOutRed();
    struct Pair {
        const char* what;
        Color ink, panel;
    };
    auto textOf = [&](const char* n) { return any(n)->getComponent<Text>()->color; };
    auto imageOf = [&](const char* n) { return any(n)->getComponent<Image>()->color; };
    auto spriteOf = [&](const char* n) { return any(n)->getComponent<SpriteRenderer>()->color; };
    const Pair pairs[] = {
        {"blue score", textOf("ScoreGauche"), imageOf("ScoreGauche")},
        {"red score", textOf("ScoreDroite"), imageOf("ScoreDroite")},
        {"result", any("End Text")->getComponent<TextMesh>()->color, spriteOf("End Panel")},
        {"home icon", imageOf("Home Icon"), imageOf("Home Button")},
        {"sound icon", imageOf("Sound Icon"), imageOf("Sound Button")},
        {"sound off icon", imageOf("Sound Off Icon"), imageOf("SoundStop")},
    };
    for (const Pair& p : pairs) {
        for (Color sky : {Color(1, 1, 1), Color(0, 0, 0), Color(0.25f, 0.45f, 0.95f)}) {
            Color panel = over(p.panel, sky);
            EXPECT_GE(contrast(over(p.ink, panel), panel), 4.5f) << p.what;
        }
    }
}

// Survival has no arena: its run used to show a plain grey (the middle of the backdrop band's
// grey-to-white, stretched over the run) with nothing on the background root.
TEST_F(Hud, ASurvivalRunHasASkyAndAFarPictureBehindIt) {
    content::FightSetup setup;
    setup.mode = content::FightMode::Survival;
    content::startFight(rt, setup);
    frames(10);
    ASSERT_EQ(scene().buildIndex(), content::kFightScene);
    auto* far = any("levelbackground")->getComponent<SpriteRenderer>();
    ASSERT_NE(far, nullptr);
    EXPECT_NE(far->shape.picture, nullptr) << "the hills behind the run";
    auto* band = any("SwordCharge")->getComponent<LineRenderer>();
    ASSERT_NE(band, nullptr);
    const Color seen = lerp(band->startColor, band->endColor, 0.5f);
    EXPECT_GT(seen.b - seen.r, 0.2f) << "a sky, not a grey";
    // The hint reads on its pill over that sky.
    auto* hint = any("Survival Hint")->getComponent<TextMesh>();
    auto* pill = any("Survival Hint Backing")->getComponent<SpriteRenderer>();
    EXPECT_GE(contrast(hint->color, over(pill->color, seen)), 4.5f);
}

TEST_F(Hud, BarsThatAreOffShowNothingOfThemselves) {
    fight(false);
    frames(5);
    for (const char* bar : {"BarreGauche", "BarreDroite"}) {
        SCOPED_TRACE(bar);
        SceneObject* frame = any(bar)->parent()->parent();
        EXPECT_FALSE(frame->activeInHierarchy());
        frame->forEachInHierarchy([](SceneObject& o) { EXPECT_FALSE(o.activeInHierarchy()) << o.name(); });
        EXPECT_FALSE(any(bar)->activeInHierarchy()) << "and it runs no step";
    }
}

// A knock-out and an emptied bar show the same result: the panel with the text, edged in
// the winner's colour; only the round's banner flag (which draws nothing) tells them apart.
TEST_F(Hud, EveryRoundEndShowsOneResultLook) {
    struct Look {
        bool shown;
        Color panel, edge, text;
        Vec2 panelSize;
    };
    auto look = [&] {
        SceneObject* text = any("End Text");
        return Look{text->activeInHierarchy(), any("End Panel")->getComponent<SpriteRenderer>()->color,
                    any("End Accent")->getComponent<SpriteRenderer>()->color,
                    text->getComponent<TextMesh>()->color, any("End Panel")->getComponent<SpriteRenderer>()->shape.size};
    };
    fight(true, false);
    frames(60);
    knockOutRed();
    Look ko = look();
    Color blueHead = scene().find("Tete")->getComponent<SpriteRenderer>()->color.withAlpha(1);
    EXPECT_TRUE(ko.shown);
    EXPECT_EQ(ko.edge, blueHead) << "edged in the winner's colour";

    fight(true, false);
    frames(60);
    emptyBar("BarreDroite");
    Look bar = look();
    EXPECT_TRUE(bar.shown);
    EXPECT_TRUE(any("EndMessage")->getComponent<SpriteRenderer>()->enabled()) << "the bar raised its banner flag";
    EXPECT_EQ(any("EndMessage")->getComponent<SpriteRenderer>()->shape.size, Vec2(0, 0)) << "which draws nothing";
    EXPECT_EQ(bar.panel, ko.panel);
    EXPECT_EQ(bar.edge, ko.edge);
    EXPECT_EQ(bar.text, ko.text);
    EXPECT_EQ(bar.panelSize, ko.panelSize);

    fight(true, false);
    frames(60);
    emptyBar("BarreGauche");
    EXPECT_EQ(look().edge, scene().find("Tete (3)")->getComponent<SpriteRenderer>()->color.withAlpha(1))
        << "red won this one";
}

TEST_F(Hud, TheSoundButtonShowsWhetherSoundIsOn) {
    prefs().setInt("Volume", 1);   // left off by the last run
    rt.loadScene(content::kMenuScene);
    frames(3);
    SceneObject* stop = any("SoundStop");
    EXPECT_TRUE(stop->activeInHierarchy()) << "off at launch";
    auto click = [&] {
        Rect r = scene().find("Sound Button")->getComponent<RectTransform>()->worldRect();
        rt.input().pressFinger(1, {r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        frames(1);
        rt.input().releaseFinger(1);
        frames(1);
    };
    click();
    EXPECT_EQ(prefs().getInt("Volume"), 0);
    EXPECT_FALSE(stop->activeInHierarchy()) << "on: the waves show";
    click();
    EXPECT_EQ(prefs().getInt("Volume"), 1);
    EXPECT_TRUE(stop->activeInHierarchy()) << "off: the cross shows";
}

// Without a touch screen the sticks stay out of sight until the mouse (or a finger) has used
// one; from then on they show, also in the next rounds. Their logic does not change.
TEST_F(Hud, TouchSticksShowOnceAPointerHasUsedThem) {
    fight(true, false);
    frames(60);
    auto* right = any("Right Joystick")->getComponent<game::StickBase>();
    auto* left = any("Left Joystick")->getComponent<game::StickBase>();
    EXPECT_EQ(right->lookAlpha(), 0);
    EXPECT_EQ(left->lookAlpha(), 0);
    EXPECT_EQ(any("Right Joystick")->getComponent<Image>()->color.a, 0) << "not drawn";

    Vec2 press{float(rt.screenWidth()) * 0.75f, float(rt.screenHeight()) * 0.45f};
    rt.input().pressFinger(0, press);
    frames(1);
    rt.input().moveFinger(0, press + Vec2{60, 0});
    frames(1);
    EXPECT_TRUE(right->IsTouching) << "a hidden stick takes the press as before";
    EXPECT_GT(right->inputVector.x, 0);
    frames(20);
    rt.input().releaseFinger(0);
    frames(5);
    EXPECT_GT(right->lookTarget(), 0);
    EXPECT_GT(right->lookAlpha(), 0);
    EXPECT_GT(any("Right Joystick")->getComponent<Image>()->color.a, 0);

    fight(true, false);
    frames(30);
    EXPECT_GT(any("Left Joystick")->getComponent<game::StickBase>()->lookAlpha(), 0) << "the next fight shows them";
}

// A stick lying over a knock-out zone shows only faintly, so the zone stays in sight.
TEST_F(Hud, ASticksLookIsFaintOverAKnockoutZone) {
    rt.device().setTouchScreenOverride(true);
    fight(true);
    frames(60);
    SceneObject* stickObj = any("Right Joystick");
    auto* stick = stickObj->getComponent<game::StickBase>();
    const float w = float(rt.screenWidth()), h = float(rt.screenHeight());
    stick->comeUnder({w * 0.75f, h * 0.6f});   // in the sky
    frames(30);
    ASSERT_EQ(stick->lookTarget(), 1) << "a stick clear of the zones shows its full look";
    Color built = stickObj->getComponent<Image>()->color;

    // Bring the stick over the middle of a zone on its half, as a finger there would.
    Camera* cam = Camera::main(scene());
    Vec3 mid;
    bool found = false;
    for (game::endgame* zone : scene().findObjectsOfType<game::endgame>()) {
        Vec2 lo, hi;
        zone->getComponent<Collider>()->bounds(lo, hi);
        mid = cam->worldToScreenPoint({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0});
        if ((found = mid.x > w * 0.5f && mid.x < w && mid.y > 0 && mid.y < h)) break;
    }
    ASSERT_TRUE(found) << "the arena has a knock-out zone on the right half of the screen";
    stick->comeUnder({mid.x, mid.y});
    frames(30);
    EXPECT_FLOAT_EQ(stick->lookTarget(), game::StickBase::kFaintOverZone);
    EXPECT_FLOAT_EQ(stick->lookAlpha(), game::StickBase::kFaintOverZone);
    EXPECT_NEAR(stickObj->getComponent<Image>()->color.a, built.a * game::StickBase::kFaintOverZone, 1e-6f);
    EXPECT_EQ(stickObj->getComponent<Image>()->raycastTarget, true) << "and it still takes presses";
}
