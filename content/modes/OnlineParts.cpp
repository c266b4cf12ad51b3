// The online-style match in the fight scene: the matchmaking screen over everything (two
// panels that slide apart, the search ring, then the opponent's card), the two presentation
// figures with their weapons, and the opponent's identity bar that takes the place of the
// home and sound buttons during the fight.
#include "content/FightRefs.h"
#include "content/Palette.h"
#include "content/modes/Modes.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/modes/PlayerName.h"
#include "game/modes/ScriptForBar.h"
#include "game/modes/WeaponChangeForOnline.h"

namespace content {
namespace {

using namespace eng;

struct OnlineTuning {
    float doorWidth = 680;          // each panel covers half the screen and a little more
    float doorStart = 320;          // local x of the panels' centres before the slide
    float figureOffset = 210;       // a figure's place from its panel's middle, towards the screen's middle
    float ringSize = 150;
    float ringPulse = 1.18f;        // the search ring breathes between 1 and this
    Vec2 cardSize{420, 150};
    Vec2 portraitSize{190, 190};
    Vec2 flagSize{96, 64};
    float flagDrop = 318;           // under the portrait, not over its chest
    Vec2 barSize{330, 74};
    float barDrop = 104;            // the identity bars sit under the health bars and the scores
    int sideTitle = 32;             // "YOU" and "OPPONENT": inside the screen at 4:3 too
    Vec2 sideTitleBox{220, 60};
    Color door{0.11f, 0.13f, 0.20f, 1};
    Color doorEdge{0.30f, 0.36f, 0.55f};
    Color backdropTop{0.05f, 0.06f, 0.10f};
    Color backdropBottom{0.14f, 0.10f, 0.22f};
};

// A presentation figure: a portrait, and under it the weapon the side fights with (one picture
// per weapon, gloves and sneakers for the two weapons that come with them).
SceneObject* figure(Scene& scene, SceneObject* door, const char* nameGb, float x, const OnlineTuning& t) {
    SceneObject* f = ui::element(scene, door, std::string("Figure ") + nameGb, ui::Anchor::centre(), {x, -40},
                                 {300, 440});
    auto& weapons = f->addComponent<game::WeaponChangeForOnline>();
    weapons.nameGb = nameGb;
    SceneObject* slot = ui::element(scene, f, "Weapon Slot", ui::Anchor::bottom(), {0, 20}, {200, 210});
    for (int n = 1; n <= 31; ++n) weapons.weapons.push_back(weaponPicture(scene, slot, n));
    Shape fist = Shape::circle(1);
    fist.outlineWidth = 3;
    fist.outlineColor = palette::Ink;
    weapons.gloves = ui::element(scene, f, "Gloves", ui::Anchor::bottom(), {0, 240}, {200, 40});
    for (float gx : {-60.0f, 60.0f})
        ui::panel(scene, weapons.gloves, "Glove", ui::Anchor::centre(), {gx, 0}, {40, 40}, palette::Red, fist);
    weapons.gloves->setActive(false);
    Shape shoe = Shape::rounded({1, 1}, 10);
    shoe.outlineWidth = 3;
    shoe.outlineColor = palette::Ink;
    weapons.sneaker1 = ui::panel(scene, f, "Sneaker 1", ui::Anchor::bottom(), {-70, 245}, {54, 26},
                                 Color(0.30f, 0.65f, 1.0f), shoe);
    weapons.sneaker2 = ui::panel(scene, f, "Sneaker 2", ui::Anchor::bottom(), {70, 245}, {54, 26},
                                 Color(0.30f, 0.65f, 1.0f), shoe);
    weapons.sneaker1->setActive(false);
    weapons.sneaker2->setActive(false);
    (void)t;
    return f;
}

SceneObject* door(Scene& scene, SceneObject* parent, const char* name, bool right, const OnlineTuning& t) {
    ui::Anchor a{{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}};
    Shape s = Shape::rect({1, 1});
    s.outlineWidth = 4;
    s.outlineColor = t.doorEdge;
    return ui::panel(scene, parent, name, a, {right ? t.doorStart : -t.doorStart, 0}, {t.doorWidth, 0}, t.door, s);
}

void matchmaking(Scene& scene, game::ForOnlineMOde& m, const game::PlayerName& names, const OnlineTuning& t) {
    SceneObject* canvas = ui::canvas(scene, "Online Canvas", 60);
    m.part1 = ui::panel(scene, canvas, "Matchmaking", ui::Anchor::stretch(), {0, 0}, {0, 0}, Color::white(),
                        Shape::gradient({1, 1}, t.backdropTop, t.backdropBottom));

    m.circle = ui::panel(scene, m.part1, "Search Ring", ui::Anchor::centre(), {0, 40}, {t.ringSize, t.ringSize},
                         palette::Gold, Shape::ring(1, 12));
    TweenParams pulse;
    pulse.x = pulse.y = t.ringPulse;
    pulse.time = 0.6f;
    pulse.ease = EaseType::EaseInOutSine;
    pulse.loop = LoopType::PingPong;
    scene.runtime().tweens().scaleTo(m.circle, pulse);
    m.findopText = &ui::label(scene, m.part1, "Searching", "SEARCHING FOR AN OPPONENT...", ui::Anchor::centre(),
                              {0, -80}, {620, 50}, 30, palette::TextDim)
                        .object();

    m.enemyPlayer = ui::panel(scene, m.part1, "Opponent Found", ui::Anchor::centre(), {0, 20}, t.cardSize, palette::Panel);
    ui::label(scene, m.enemyPlayer, "Found Title", "OPPONENT FOUND", ui::Anchor::top(), {0, -14}, {400, 34}, 24,
              palette::Gold);
    m.playerNameText = &ui::label(scene, m.enemyPlayer, "Opponent Name", "", ui::Anchor::centre(), {0, -4},
                                  {400, 56}, 44, palette::Text);
    ui::label(scene, m.enemyPlayer, "Versus", "YOU  VS  THEM", ui::Anchor::bottom(), {0, 12}, {400, 30}, 20,
              palette::TextDim);
    m.enemyPlayer->setActive(false);

    // The panels: the player's figure on the left, the opponent's on the right.
    m.leftImage = door(scene, m.part1, "Panel Left", false, t);
    m.riteImage = door(scene, m.part1, "Panel Right", true, t);
    const float inner = t.figureOffset;
    ui::label(scene, m.leftImage, "You Label", "YOU", ui::Anchor::top(), {inner, -40}, t.sideTitleBox, t.sideTitle, palette::Blue);
    SceneObject* you = pictureFrame(scene, m.leftImage, "Your Picture", ui::Anchor::top(), {inner, -120}, t.portraitSize);
    game::Picture yours = portraitPicture(2);
    yours.layers[0].color = palette::Blue;
    game::showPicture(you, yours);
    figure(scene, m.leftImage, "1", inner, t);

    ui::label(scene, m.riteImage, "Opponent Label", "OPPONENT", ui::Anchor::top(), {-inner, -40}, t.sideTitleBox, t.sideTitle,
              palette::Red);
    SceneObject* unknown = ui::panel(scene, m.riteImage, "Unknown Opponent", ui::Anchor::top(), {-inner, -120},
                                     t.portraitSize, Color(0.36f, 0.38f, 0.48f), unknownOpponent());
    m.questionMark = unknown->getComponent<Image>();
    m.playerImages = pictureFrame(scene, m.riteImage, "Opponent Picture", ui::Anchor::top(), {-inner, -120}, t.portraitSize);
    m.flagImage = pictureFrame(scene, m.riteImage, "Opponent Flag", ui::Anchor::top(), {-inner, -t.flagDrop}, t.flagSize);
    m.playerImages->setActive(false);
    m.flagImage->setActive(false);
    figure(scene, m.riteImage, "2", -inner, t);
    m.PlayerName = &names;
}

// The opponent's identity under the red health bar, the player's under the blue one, and the
// bar's own home button where the fight's home button was.
void identityBar(Scene& scene, game::ForOnlineMOde& m, const game::PlayerName& names, const OnlineTuning& t) {
    SceneObject* canvas = ui::canvas(scene, "Online Fight Canvas", 20);
    m.part2 = ui::element(scene, canvas, "Online Fight", ui::Anchor::stretch(), {0, 0}, {0, 0});
    auto& bar = m.part2->addComponent<game::ScriptForBar>();
    bar.PlayerName = &names;

    bar.bar1 = ui::panel(scene, m.part2, "Identity You", ui::Anchor::topLeft(), {190, -t.barDrop}, t.barSize, palette::Panel);
    SceneObject* you = pictureFrame(scene, bar.bar1, "Identity You Picture", ui::Anchor::centre(), {-122, 0}, {60, 60});
    game::Picture yours = portraitPicture(2);
    yours.layers[0].color = palette::Blue;
    game::showPicture(you, yours);
    ui::label(scene, bar.bar1, "Identity You Name", "YOU", ui::Anchor::centre(), {30, 0}, {220, 50}, 30, palette::Text);

    bar.bar2 = ui::panel(scene, m.part2, "Identity Opponent", ui::Anchor::topRight(), {-24, -t.barDrop}, t.barSize,
                         palette::Panel);
    bar.player = pictureFrame(scene, bar.bar2, "Identity Opponent Picture", ui::Anchor::centre(), {-122, 0}, {60, 60});
    bar.flag = pictureFrame(scene, bar.bar2, "Identity Opponent Flag", ui::Anchor::centre(), {118, 0}, {54, 36});
    bar.playrName = &ui::label(scene, bar.bar2, "Identity Opponent Name", "", ui::Anchor::centre(), {-6, 0}, {180, 50},
                               28, palette::Text);
    // The fight's home button, in its place and size: clear of the blue bar at every width.
    const ui::HudMetrics& hud = ui::kHud;
    eng::Button& home = ui::iconButton(scene, m.part2, "Online Home", ui::Anchor::topLeft(), {hud.margin, -hud.margin},
                                       hud.button, [] {}, palette::Button);
    ui::iconPart(scene, &home.object(), "Online Home Icon", {0, 2}, {hud.button * 0.56f, hud.button * 0.56f},
                 palette::Icon, ui::icons::house());
    game::ScriptForBar* barPtr = &bar;
    home.onClick = [barPtr] { barPtr->homeBtn(); };
    bar.homeBtnz = &home.object();
    m.part2->setActive(false);
}

} // namespace

void wireOnline(Scene& scene, FightRefs&) {
    const OnlineTuning t;
    const game::PlayerName& names = onlineIdentities();
    SceneObject* root = scene.createObject("Online Presentation");
    auto& m = root->addComponent<game::ForOnlineMOde>();
    matchmaking(scene, m, names, t);
    identityBar(scene, m, names, t);
}

} // namespace content
