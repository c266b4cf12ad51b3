// The menu's rewards: the first screen's DAILY and SPIN buttons (a column at the right edge,
// the side links' twin), the daily rewards panel with its seven boxes, the prize wheel with
// its eight slots, the free-spin clock and the video for another spin, the claim panel's
// claim, and the customisation panel's watch-video button's caller.
#include <cmath>
#include <string>
#include <vector>

#include "content/Palette.h"
#include "content/appearance/Appearance.h"
#include "content/menu/MenuBuild.h"
#include "content/weapons/Catalogue.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/ClaimPanelScriptGame.h"
#include "game/menus/DailyRewardsInterface.h"
#include "game/menus/GivingDailyRewards.h"
#include "game/menus/MiniGame_Controller.h"
#include "game/menus/RandomBoxes.h"
#include "game/menus/RewardedVideoAdCaller.h"
#include "game/menus/SelectItemsScript.h"

namespace content::menu {
namespace {

using eng::Color;
using eng::SceneObject;
using eng::Shape;
using eng::Vec2;
using game::RewardGrant;
using game::SelectItemsScript;
using ui::Anchor;
using S = SelectItemsScript;

constexpr float kPi = 3.14159265f;
constexpr Color kClaimGreen{0.16f, 0.62f, 0.34f};
constexpr Color kVideoGreen{0.16f, 0.5f, 0.3f};
const Color kDim{0, 0, 0, 0.6f};

// The sizes fit together: seven day boxes of 124 with six gaps of 12 take 940 of the daily box's
// 980. With eight slots of 45 degrees, six edges per arc make steps of 7.5 degrees, fine enough to
// look round.
struct RewardTuning {
    float dayWidth = 124, dayHeight = 206, dayGap = 12;
    float dailyWidth = 980, dailyHeight = 420;
    float wheelBoxWidth = 820, wheelBoxHeight = 500;
    float wheel = 380;   // the disc's diameter
    int wheelSegments = 6;   // polygon edges per slot's arc
};

// One slot of the wheel: its value (a key of the controller's grants), its label and its
// share of the draws; the rarer the prize, the smaller the share.
struct SlotLook {
    int value;
    const char* label;
    float weight;
    Color color;
};
// The position in this table is the slot's place on the disc, with coins and items alternating.
// The weights add up to 100 (30 + 3 + 25 + 4 + 20 + 3 + 10 + 5), so each can be read as a
// percentage. The picture on the wedge comes from grantOf(value) and not from the label, so the
// two must be kept in step.
const SlotLook kSlots[] = {
    {2, "10", 30, Color(0.22f, 0.45f, 0.85f)},        {150, "SKIN", 3, Color(0.85f, 0.3f, 0.55f)},
    {3, "50", 25, Color(0.2f, 0.62f, 0.45f)},         {100, "WEAPON", 4, Color(0.55f, 0.32f, 0.8f)},
    {80, "100", 20, Color(0.9f, 0.55f, 0.18f)},       {200, "SKIN", 3, Color(0.8f, 0.25f, 0.3f)},
    {1, "500", 10, Color(0.85f, 0.7f, 0.15f)},        {140, "WEAPON", 5, Color(0.25f, 0.6f, 0.75f)},
};

// Adds the focus registration for the given screen to a normal button. A font size above 0 is
// written to the button's first child, which must hold its Text; 0 leaves the caption as it was
// built, as for the day boxes' "Closed" button.
eng::Button& button(eng::Scene& scene, SceneObject* parent, const std::string& name, const std::string& text, Anchor a,
                    Vec2 pos, Vec2 size, std::function<void()> fn, Color c, int screen, int fontSize = 0) {
    eng::Button& b = ui::button(scene, parent, name, text, a, pos, size, std::move(fn), c);
    if (fontSize > 0) b.object().transform().child(0).object().getComponent<eng::Text>()->fontSize = fontSize;
    focusable(&b.object(), screen);
    return b;
}

// The corner cross shared by both reward panels. The handler holds the menu script by reference,
// so the script must outlive the button.
eng::Button& closeButton(eng::Scene& scene, SceneObject* box, const std::string& name, S& m, int screen) {
    eng::Button& cross = ui::iconButton(scene, box, name, Anchor::topRight(), {-14, -14}, 48,
                                        [&m] { m.closeRewardPanels(); }, palette::Button);
    ui::iconPart(scene, &cross.object(), "Close Icon", {0, 0}, {26, 26}, palette::Icon, ui::icons::cross(0.26f));
    focusable(&cross.object(), screen);
    return cross;
}

// A gift box (unit square): the box, its lid and the ribbon.
game::Sprite giftBox(Color box, Color ribbon) {
    // The parts are set to meet in the unit square: the body reaches from y -0.46 to 0.10, the lid
    // from 0.06 to 0.26, and the ribbon from -0.46 to 0.30. The bow starts at 0.26, the lid's top
    // edge.
    game::Sprite s;
    Shape body = Shape::rounded({0.8f, 0.56f}, 0.06f);
    body.offset = {0, -0.18f};
    Shape lid = Shape::rounded({0.92f, 0.2f}, 0.05f);
    lid.offset = {0, 0.16f};
    Shape band = Shape::rect({0.14f, 0.76f});
    band.offset = {0, -0.08f};
    Shape bowL = Shape::polygon({{0, 0.26f}, {-0.3f, 0.44f}, {-0.26f, 0.26f}});
    Shape bowR = Shape::polygon({{0, 0.26f}, {0.3f, 0.44f}, {0.26f, 0.26f}});
    // The ribbon and the bow come after the box and the lid in the list, so they lie across them.
    s.layers = {{body, box}, {lid, eng::lerp(box, Color::white(), 0.15f)}, {band, ribbon}, {bowL, ribbon}, {bowR, ribbon}};
    return s;
}

// A tick mark (unit square).
Shape tickShape() {
    return Shape::polygon({{-0.42f, 0.02f}, {-0.28f, 0.16f}, {-0.1f, -0.04f}, {0.32f, 0.4f}, {0.46f, 0.26f}, {-0.1f, -0.32f}});
}

// What a reward looks like: coins as a coin with the amount, items as their pictures.
SceneObject* giftPicture(eng::Scene& scene, SceneObject* parent, const std::string& name, const RewardGrant& g, float size,
                         const game::PlaySkin& skins) {
    // The holder is centred in its parent, and callers that want another place move it with
    // setAnchoredPosition. A grant of Nothing gives back an empty holder, so the result can be
    // used without a check.
    SceneObject* holder = ui::element(scene, parent, name, Anchor::centre(), {0, 0}, {size, size});
    switch (g.kind) {
    case RewardGrant::Coins: {
        // The coin sits above the middle by 12 percent of the size, which leaves room for the
        // amount at the bottom.
        uiCoin(scene, holder, name + " Coin", {0, size * 0.12f}, size * 0.58f);
        ui::label(scene, holder, name + " Amount", std::to_string(g.amount), Anchor::bottom(), {0, size * 0.08f},
                  {size * 1.2f, size * 0.26f}, int(size * 0.2f), palette::Gold);
        break;
    }
    case RewardGrant::Skin:
        uiPicture(scene, holder, name + " Look", skinIcon(skins, g.amount), appearance::sideColor(false),
                  {size * 0.8f, size * 0.8f});
        break;
    case RewardGrant::Wings:
        uiPicture(scene, holder, name + " Look", appearance::wingsPicture(g.amount), appearance::sideColor(false),
                  {size * 0.9f, size * 0.9f});
        break;
    case RewardGrant::Weapon:
        // Grants count weapons from 0, the catalogue from 1, hence the + 1: amount 0 shows weapon
        // 1.
        uiPicture(scene, holder, name + " Look", content::weapons::weaponPicture(g.amount + 1), palette::BlueText,
                  {size * 0.9f, size * 0.9f}, -45);
        break;
    case RewardGrant::Nothing: break;
    }
    return holder;
}

// Puts a grant into words for the middle of a sentence, such as "500 coins" or "the skin " with
// its name. Items begin with "the ", and dailyRewards cuts off exactly these four characters for
// its captions, so the prefix cannot change alone.
std::string grantText(const RewardGrant& g, const S& m) {
    // Looks a name up with both ends checked: a negative number or one past the list gives "?",
    // which is also the result while the list is still empty.
    auto named = [](const std::vector<std::string>& names, int n) {
        return n >= 0 && size_t(n) < names.size() ? names[size_t(n)] : std::string("?");
    };
    switch (g.kind) {
    case RewardGrant::Coins: return std::to_string(g.amount) + " coins";
    case RewardGrant::Skin: return "the skin " + named(m.skinNames, g.amount);
    case RewardGrant::Wings: return "the wings " + named(m.wingsNames, g.amount);
    case RewardGrant::Weapon: return "the " + named(m.weaponNames, g.amount);
    case RewardGrant::Nothing: break;
    }
    return "nothing";
}

// A result panel over a reward box: the title, the message, a random gift box behind the
// prize's picture, and OK back to the box.
struct ResultPanel {
    // The full-screen veil that contains the card, so switching this object shows or hides the
    // whole result.
    SceneObject* panel;
    SceneObject* stage;   // the pictures' place
    // Starts empty. The daily panel receives this pointer and the wheel writes to it in onGranted.
    eng::Text* message;
};
ResultPanel resultPanel(eng::Scene& scene, SceneObject* root, const std::string& name, const char* title,
                        SceneObject* backTo, const S& m, int screen) {
    // The veil covers the whole parent and the card is its child, so the reward box behind is
    // dimmed while a result shows.
    SceneObject* dim = ui::panel(scene, root, name, Anchor::stretch(), {0, 0}, {0, 0}, kDim, Shape::rect({1, 1}));
    SceneObject* panel = ui::panel(scene, dim, name + " Card", Anchor::centre(), {0, 0}, {460, 400},
                                   Color(0.14f, 0.15f, 0.22f));
    ui::label(scene, panel, name + " Title", title, Anchor::top(), {0, -34}, {420, 40}, 30, palette::Gold);
    // The opened gift box (a random one of the menu's) and the prize coming out of it.
    SceneObject* box = ui::element(scene, panel, name + " Box", Anchor::centre(), {0, -20}, {130, 130});
    // One picture for each entry in _boxsprite, all on the same spot. The list must be filled
    // before this runs; with an empty list the card has no gift box.
    for (size_t i = 0; i < m._boxsprite.size(); ++i)
        uiPicture(scene, box, name + " Box " + std::to_string(i), m._boxsprite[i], palette::Gold, {130, 130});
    box->addComponent<game::RandomBoxes>();
    SceneObject* stage = ui::element(scene, panel, name + " Stage", Anchor::centre(), {0, 58}, {100, 100});
    eng::Text& message = ui::label(scene, panel, name + " Message", "", Anchor::bottom(), {0, 104}, {440, 30}, 22,
                                   palette::Text);
    // The handler copies the two pointers, because the function's own variables are gone when OK
    // is pressed. With a null backTo it just closes the result, which suits the wheel, whose box
    // stays open behind it.
    button(scene, panel, name + " OK", "OK", Anchor::bottom(), {0, 46}, {160, 52}, [dim, backTo] {
        dim->setActive(false);
        if (backTo) backTo->setActive(true);
    }, palette::Button, screen, 22);
    // Hidden after it is complete; the script that grants the prize opens it through the returned
    // pointer.
    dim->setActive(false);
    return {dim, stage, &message};
}

// ------------------------------------------------------------------ daily rewards

void dailyRewards(eng::Scene& scene, MenuRefs& refs, const RewardTuning& r, const game::PlaySkin& skins) {
    // Builds the panel in two passes. The day boxes come first and fill lists in the interface
    // component; then the granting component is created and the claim buttons get their handlers,
    // which need that component.
    S& m = *refs.menu;
    constexpr int kScreen = S::DailyRewards;
    SceneObject* root = ui::panel(scene, refs.canvas, "Daily Rewards", Anchor::stretch(), {0, 0}, {0, 0}, kDim,
                                  Shape::rect({1, 1}));
    SceneObject* box = ui::panel(scene, root, "Daily Box", Anchor::centre(), {0, 0}, {r.dailyWidth, r.dailyHeight},
                                 palette::Panel);
    ui::label(scene, box, "Daily Title", "DAILY REWARDS", Anchor::top(), {0, -34}, {500, 40}, 30, palette::Text);
    eng::Button& cross = closeButton(scene, box, "Daily Close", m, kScreen);
    // This component sits on the box itself, while the granting one goes on the root above it.
    auto& panel = box->addComponent<game::DailyRewardsInterface>();
    panel.textTimeDue = &ui::label(scene, box, "Daily Time Due", "", Anchor::top(), {0, -74}, {600, 28}, 20, palette::Gold);

    // The distance between the centres of two days, 124 + 12 = 136. The seven boxes then run from
    // -408 to 408 around day 4 in the middle; the 3 below is that middle index, so another number
    // of boxes needs another value.
    const float step = r.dayWidth + r.dayGap;
    for (int d = 0; d < game::DailyRewardsInterface::kBoxes; ++d) {
        const RewardGrant g = game::GivingDailyRewards::grantOf(d);
        const std::string n = "Day " + std::to_string(d + 1);
        Shape plate = Shape::rounded({1, 1}, 14);
        plate.outlineWidth = 2;
        plate.outlineColor = palette::PanelEdge;
        SceneObject* day = ui::panel(scene, box, n, Anchor::centre(), {(float(d) - 3) * step, -20},
                                     {r.dayWidth, r.dayHeight}, palette::Button, plate);
        // The plate is decoration and takes no pointer hits, which leaves them to the buttons on
        // it.
        day->getComponent<eng::Image>()->raycastTarget = false;
        ui::label(scene, day, n + " Label", "DAY " + std::to_string(d + 1), Anchor::top(), {0, -18}, {110, 22}, 16,
                  palette::TextDim);
        SceneObject* pic = giftPicture(scene, day, n + " Gift", g, 78, skins);
        // giftPicture centres its holder, so it is moved up here to make room for the caption and
        // the button.
        pic->getComponent<eng::RectTransform>()->setAnchoredPosition({0, 22});
        // Coins already show their amount in the picture. For an item the leading "the " is
        // removed, which turns "the skin X" into "skin X".
        ui::label(scene, day, n + " Prize", g.kind == RewardGrant::Coins ? "COINS" : grantText(g, m).substr(4),
                  Anchor::bottom(), {0, 64}, {118, 20}, 12, palette::Text);
        // The box due today: its claim button; the others: a closed plate.
        eng::Button& claimBtn = button(scene, day, n + " Claim", "CLAIM", Anchor::bottom(), {0, 28}, {104, 40}, nullptr,
                                       kClaimGreen, kScreen, 16);
        // The claim button, this closed plate and the remaining time share the same place at the
        // bottom of the box, so they are meant to be shown one at a time.
        eng::Button& closedBtn = button(scene, day, n + " Closed", "", Anchor::bottom(), {0, 28}, {104, 40}, nullptr,
                                        Color(0.16f, 0.17f, 0.24f), kScreen);
        uiPadlock(scene, &closedBtn.object(), n + " Lock", {0, 0}, 26);
        eng::Text& due = ui::label(scene, day, n + " Time Due", "", Anchor::bottom(), {0, 28}, {118, 22}, 15, palette::Gold);
        due.object().setActive(false);
        SceneObject* sel = uiFrame(scene, day, n + " Selected", palette::Gold, 4, 3);
        sel->setActive(false);
        SceneObject* tick = ui::element(scene, day, n + " Tick", Anchor::stretch(), {0, 0}, {0, 0});
        // The veil covers the whole day box and is kept out of pointer hits like the plate below
        // it.
        ui::panel(scene, tick, n + " Tick Veil", Anchor::stretch(), {0, 0}, {0, 0}, Color(0.05f, 0.06f, 0.1f, 0.55f),
                  Shape::rounded({1, 1}, 14))
            ->getComponent<eng::Image>()
            ->raycastTarget = false;
        ui::iconPart(scene, tick, n + " Tick Mark", {0, 22}, {70, 70}, Color(0.35f, 0.9f, 0.5f), tickShape());
        tick->setActive(false);
        // Every state widget of the day is now hidden: claim, closed plate, time, frame and tick.
        // The interface component has to switch on those that fit the day's state.
        claimBtn.object().setActive(false);
        closedBtn.object().setActive(false);
        // The lists run in parallel with the day as their index, so each pass must add exactly one
        // entry to each of them. The loop further down relies on this when it takes
        // buttonsClaim[d].
        panel.buttonsClaim.push_back(&claimBtn.object());
        panel.buttonsClose.push_back(&closedBtn.object());
        panel.textsTimeDue.push_back(&due);
        panel.selectedBox.push_back(sel);
        panel.tick.push_back(tick);
        panel.rewardNames.push_back(grantText(g, m));
    }

    ResultPanel result = resultPanel(scene, root, "Daily Reward Panel", "REWARD", box, m, kScreen);
    panel.message = result.message;
    // The root is the parent of both the day box and the result panel, so this component's object
    // stays active when either of them is switched off.
    auto& giving = root->addComponent<game::GivingDailyRewards>();
    giving._dailyRewardinter = &panel;
    giving.rewardPanel = result.panel;
    giving.dailyRewardPanel = box;
    for (int d = 0; d < game::DailyRewardsInterface::kBoxes; ++d) {
        // One picture per day waits hidden on the result card's stage, in day order, so gifts[d]
        // belongs to day d.
        giving.gifts.push_back(giftPicture(scene, result.stage, "Daily Gift " + std::to_string(d),
                                           game::GivingDailyRewards::grantOf(d), 100, skins));
        giving.gifts.back()->setActive(false);
        // The day is captured by value, so every button keeps its own number, while the component
        // is captured by reference and lives on the same root as the buttons. Before this point
        // the claim buttons have no handler.
        panel.buttonsClaim[size_t(d)]->getComponent<eng::Button>()->onClick = [&giving, d] { giving.claim(d); };
    }
    m.dailyRewardsPanel = root;
    // The close button takes the first focus, because the claim buttons start hidden and which of
    // them appears depends on the day.
    m.screenFocus[kScreen] = cross.object().getComponent<eng::Focusable>();
    root->setActive(false);
}

// ------------------------------------------------------------------ prize wheel

// Slot i's wedge of the disc, in the unit square: from the centre over its arc, centred on
// i * 360 / n degrees from the top (the pointer), turning counter-clockwise.
Shape wedge(int i, int n, int segments) {
    // The first point is the disc's centre; the loop below adds segments + 1 points on the arc, so
    // 6 segments give 8 points. Both n and segments must be above 0, as they are divisors.
    std::vector<Vec2> pts{{0, 0}};
    // Angles start at the top and grow counter-clockwise. For n = 8 and i = 2 the middle is 90 + 2
    // * 45 = 180 degrees, the left side, and the wedge covers 157.5 to 202.5 degrees.
    const float span = 2 * kPi / float(n), mid = kPi / 2 + float(i) * span;
    // The loop includes both ends of the arc, so neighbouring wedges share an edge and no gap
    // opens between them.
    for (int k = 0; k <= segments; ++k) {
        const float a = mid - span / 2 + span * float(k) / float(segments);
        pts.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    return Shape::polygon(pts);
}

// Builds the wheel from kSlots: the same order feeds the controller's slots, the wedges and the
// prizes on them, so the slot the controller draws and the wedge under the pointer mean the same
// prize.
void prizeWheel(eng::Scene& scene, MenuRefs& refs, const RewardTuning& r, const game::PlaySkin& skins) {
    S& m = *refs.menu;
    constexpr int kScreen = S::PrizeWheel;
    SceneObject* root = ui::panel(scene, refs.canvas, "Prize Wheel", Anchor::stretch(), {0, 0}, {0, 0}, kDim,
                                  Shape::rect({1, 1}));
    SceneObject* box = ui::panel(scene, root, "Wheel Box", Anchor::centre(), {0, 0}, {r.wheelBoxWidth, r.wheelBoxHeight},
                                 palette::Panel);
    eng::Button& cross = closeButton(scene, box, "Wheel Close", m, kScreen);
    auto& wheel = root->addComponent<game::MiniGame_Controller>();
    std::vector<services::WheelSlot> slots;
    // The controller gets value, label and weight; the colour is used for the wedge alone.
    for (const SlotLook& s : kSlots) slots.push_back({s.value, s.label, s.weight});
    wheel.setWheel(std::move(slots));

    // The disc on the left: the wedges, their prizes, the rim and the hub; the pointer on top.
    const Vec2 centre{-r.wheelBoxWidth * 0.5f + r.wheel * 0.5f + 40, -18};
    // With the default sizes the centre lies at x -410 + 190 + 40 = -180. The rim is 22 wider than
    // the disc, so a ring of 11 shows around it.
    SceneObject* rim = ui::panel(scene, box, "Wheel Rim", Anchor::centre(), centre, {r.wheel + 22, r.wheel + 22},
                                 Color(0.9f, 0.72f, 0.25f), Shape::circle(1));
    rim->getComponent<eng::Image>()->raycastTarget = false;
    // The wedges and the prizes are children of this object and turn with it. Rim, hub and pointer
    // are children of the box, so they stand still.
    SceneObject* disc = ui::element(scene, box, "Wheel Disc", Anchor::centre(), centre, {r.wheel, r.wheel});
    const int n = int(std::size(kSlots));
    for (int i = 0; i < n; ++i) {
        const SlotLook& s = kSlots[i];
        const std::string name = "Wheel Slot " + std::to_string(i);
        SceneObject* w = ui::panel(scene, disc, name, Anchor::stretch(), {0, 0}, {0, 0}, s.color,
                                   wedge(i, n, r.wheelSegments));
        w->getComponent<eng::Image>()->raycastTarget = false;
        // The prizes sit at 0.32 of the diameter, about 122 from the centre of a disc with radius
        // 190. The angle is the same middle angle that wedge uses for slot i.
        const float a = kPi / 2 + float(i) * 2 * kPi / float(n), at = r.wheel * 0.32f;
        SceneObject* prize = giftPicture(scene, disc, name + " Prize", game::MiniGame_Controller::grantOf(s.value), 62, skins);
        prize->getComponent<eng::RectTransform>()->setAnchoredPosition({at * std::cos(a), at * std::sin(a)});
        // Turns each picture so that its top points outwards, which makes it upright when its slot
        // is under the pointer. Slot 2, on the left, is turned by 90 degrees.
        prize->transform().setLocalAngle(float(i) * 360.0f / float(n));
    }
    SceneObject* hub = ui::panel(scene, box, "Wheel Hub", Anchor::centre(), centre, {54, 54}, palette::Gold,
                                 Shape::circle(1));
    hub->getComponent<eng::Image>()->raycastTarget = false;
    ui::iconPart(scene, box, "Wheel Pointer", centre + Vec2{0, r.wheel * 0.5f + 4}, {44, 52}, palette::Text,
                 Shape::polygon({{-0.4f, 0.5f}, {0.4f, 0.5f}, {0, -0.5f}}));
    wheel.disc = disc;

    // The right column: the title, the clock, SPIN, the video, the spins left.
    const float x = r.wheelBoxWidth * 0.5f - 190;
    ui::label(scene, box, "Wheel Title", "PRIZE WHEEL", Anchor::centre(), {x, 170}, {320, 40}, 30, palette::Text);
    wheel.timeRemning = &ui::label(scene, box, "Wheel Time", "", Anchor::centre(), {x, 120}, {340, 50}, 17, palette::Gold);
    wheel.timeRemning->alignment = eng::TextAnchor::MiddleCenter;
    eng::Text& left = ui::label(scene, box, "Wheel Free Spins", "", Anchor::centre(), {x, 78}, {300, 26}, 18,
                                palette::TextDim);
    eng::Text& cost = ui::label(scene, box, "Wheel Cost", "", Anchor::centre(), {x, 52}, {300, 22}, 15, palette::TextDim);
    // These handlers keep references to the two labels, so the labels must live as long as the
    // controller. The first one is wrapped further down.
    wheel._OnUpdateFreeRounds = [&left](const std::string& s) { left.text = "Free spins: " + s; };
    wheel._OnUpdateRoundCost = [&cost](const std::string& s) { cost.text = s; };
    eng::Button& spin = button(scene, box, "Wheel Spin", "SPIN", Anchor::centre(), {x, -10}, {220, 66},
                               [&wheel] { wheel.pressSpin(); }, palette::Red, kScreen, 30);
    // Built without a handler, since the caller component it needs is added to this very button
    // below.
    eng::Button& video = button(scene, box, "Wheel Video", "+1 SPIN", Anchor::centre(), {x, -96}, {220, 56}, nullptr,
                                kVideoGreen, kScreen, 20);
    // Moves the caption to the right to make room for the play triangle on the left.
    video.object().transform().child(0).object().getComponent<eng::RectTransform>()->setAnchoredPosition({14, 0});
    ui::iconPart(scene, &video.object(), "Wheel Video Icon", {-74, 0}, {24, 24}, palette::Text,
                 Shape::polygon({{-0.26f, 0.34f}, {0.36f, 0}, {-0.26f, -0.34f}}));
    auto& caller = video.object().addComponent<game::RewardedVideoAdCaller>();
    // Marks this caller as the one for a spin; the caller on the customisation panel's button is
    // created without this flag.
    caller.isSpin = true;
    caller.btn = root;
    video.onClick = [&caller] { caller.WatchRewardedVideo(); };
    ui::label(scene, box, "Wheel Hint", "Watch a video for another spin", Anchor::centre(), {x, -140}, {320, 20}, 13,
              palette::TextDim);
    // The spin button waits while the wheel turns.
    wheel._OnRoundStarted = [&spin] { spin.interactable = false; };
    // Together with the handler above, this blocks SPIN during a round, so a second press cannot
    // start another one while the disc turns.
    wheel._OnStartPlaying = [&spin] { spin.interactable = true; };
    // Keeps a copy of the handler that writes the label. The assignment below replaces it, so
    // without the copy the number of free spins would no longer be shown.
    auto ready = wheel._OnUpdateFreeRounds;
    // An update of the free spins now also makes SPIN usable again, before the label is written.
    wheel._OnUpdateFreeRounds = [&spin, ready](const std::string& s) {
        spin.interactable = true;
        ready(s);
    };

    ResultPanel result = resultPanel(scene, root, "Wheel Reward Panel", "YOU WON", nullptr, m, kScreen);
    wheel.rewardPanel = result.panel;
    // The pictures in the wheel's order of rewards.
    const int byPicture[8] = {150, 200, 140, 100, 2, 3, 80, 1};
    // gifts follows this order and not the slots' order: value 150 is gifts[0] although it is slot
    // 1 on the disc. A new value in kSlots needs its entry here, in the place the controller
    // expects.
    for (int v : byPicture) {
        wheel.gifts.push_back(giftPicture(scene, result.stage, "Wheel Gift " + std::to_string(v),
                                          game::MiniGame_Controller::grantOf(v), 100, skins));
        wheel.gifts.back()->setActive(false);
    }
    // The message is composed when the prize is granted, so it uses the names the menu script has
    // at that moment. A grant of 500 coins reads "You got 500 coins!".
    wheel.onGranted = [msg = result.message, &m](const RewardGrant& g) { msg->text = "You got " + grantText(g, m) + "!"; };
    m.prizeWheelPanel = root;
    // The wheel opens with SPIN in focus, unlike the daily panel, which starts on its close
    // button.
    m.screenFocus[kScreen] = spin.object().getComponent<eng::Focusable>();
    (void)cross;
    root->setActive(false);
}

// A round button of the right column with its caption.
void sideButton(eng::Scene& scene, SceneObject* column, const std::string& name, const std::string& caption, float y,
                float size, std::function<void()> fn, Color c, const game::Sprite& icon) {
    // The icon takes two thirds of the button, and the caption is a child placed at its lower
    // edge, so it moves and hides with the button.
    eng::Button& b = ui::iconButton(scene, column, name, Anchor::top(), {0, y}, size, std::move(fn), c);
    uiPicture(scene, &b.object(), name + " Icon", icon, palette::Gold, {size * 0.66f, size * 0.66f});
    ui::label(scene, &b.object(), name + " Caption", caption, Anchor::bottom(), {0, -16}, {size + 30, 16}, 12,
              palette::TextDim);
    focusable(&b.object(), S::FirstScreen);
}

game::Sprite wheelIcon() {
    game::Sprite s;
    // Eight wedges in two alternating colours; the even number keeps equal colours from meeting
    // where the circle closes. Three edges per arc are enough at this small size.
    for (int i = 0; i < 8; ++i) {
        Shape w = wedge(i, 8, 3);
        s.layers.push_back({w, i % 2 ? Color(0.95f, 0.35f, 0.3f) : Color(1, 0.8f, 0.25f)});
    }
    Shape hub = Shape::circle(0.2f);
    s.layers.push_back({hub, Color::white()});
    return s;
}

} // namespace

// Builds the daily panel, the wheel and their two buttons, then wires the video and claim panels
// where these exist. It must run after the menu script's mainBtn and name lists are set, because
// the day captions and reward names are made once here and would show "?" for items with empty
// lists.
void buildRewardPanels(eng::Scene& scene, MenuRefs& refs, const MenuTuning& t) {
    S& m = *refs.menu;
    RewardTuning r;
    auto skins = appearance::playSkin();
    // Has to come before the two panels are built: each result card makes its pictures from this
    // list at that moment.
    m._boxsprite = {giftBox(Color(0.85f, 0.25f, 0.3f), palette::Gold), giftBox(Color(0.25f, 0.5f, 0.9f), Color::white()),
                    giftBox(Color(0.3f, 0.7f, 0.4f), Color(0.95f, 0.4f, 0.6f))};

    // The first screen's column at the right edge: DAILY and SPIN (in mainBtn: they go with
    // the first screen and come back with it).
    SceneObject* column = ui::element(scene, m.mainBtn, "Reward Buttons", Anchor::topRight(),
                                      {-(t.margin + t.sideButton * 0.5f), -t.sideTop}, {t.sideButton, 200});
    // With the pivot at the top centre, the offset places the column's middle. A margin of 20 and
    // a button of 72 put it 56 from the right edge, which leaves the margin free beside the
    // button.
    column->getComponent<eng::RectTransform>()->setPivot({0.5f, 1});
    sideButton(scene, column, "Daily Button", "DAILY", 0, t.sideButton, [&m] { m.openDailyRewards(); },
               Color(0.5f, 0.22f, 0.5f), giftBox(Color(0.85f, 0.25f, 0.3f), palette::Gold));
    // The 24 between the buttons leaves space for the caption under the first one.
    sideButton(scene, column, "Wheel Button", "SPIN", -(t.sideButton + 24), t.sideButton, [&m] { m.openPrizeWheel(); },
               Color(0.2f, 0.4f, 0.56f), wheelIcon());

    dailyRewards(scene, refs, r, *skins);
    prizeWheel(scene, refs, r, *skins);

    // The customisation panel's watch-video button: its caller, re-pointed at every locked item.
    if (m.watchVideoBtn) m.watchVideoBtn->addComponent<game::RewardedVideoAdCaller>().btn = m.watchVideoBtn;

    // The claim panel's gift: skin 21 and wings 2, then back to the first screen.
    if (SceneObject* claim = m._claimPanel) {
        // The first child of the claim panel is taken as its card, so the panel needs at least one
        // child and the card must stay first.
        SceneObject* box = &claim->transform().child(0).object();
        auto& script = claim->addComponent<game::ClaimPanelScriptGame>();
        const RewardGrant skin = RewardGrant::item(RewardGrant::Skin, game::ClaimPanelScriptGame::kSkin);
        const RewardGrant wings = RewardGrant::item(RewardGrant::Wings, game::ClaimPanelScriptGame::kWings);
        // The two pictures are centred by giftPicture and then moved 70 to either side, which
        // leaves 50 between pictures of size 90.
        SceneObject* a = giftPicture(scene, box, "Claim Skin", skin, 90, *skins);
        a->getComponent<eng::RectTransform>()->setAnchoredPosition({-70, 10});
        SceneObject* b = giftPicture(scene, box, "Claim Wings", wings, 90, *skins);
        b->getComponent<eng::RectTransform>()->setAnchoredPosition({70, 10});
        // Looks among the card's direct children for the close button and turns it into the claim
        // button. If none has this name, nothing is rewired and the panel keeps the handler it
        // had.
        for (SceneObject* c : box->children())
            if (c->name() == "Claim Close") {
                c->transform().child(0).object().getComponent<eng::Text>()->text = "CLAIM";
                // Replaces the old handler: the gift is claimed first and the panel closed
                // afterwards. Both scripts are held by reference and must outlive the button.
                c->getComponent<eng::Button>()->onClick = [&script, &m] {
                    script.claim();
                    m.closeClaimPanel();
                };
            }
    }
}

} // namespace content::menu
