// The menu's canvas: the coin bar and the settings button of the top strip, the column of
// links, and the panels: the customisation panel (weapons, skins and wings of a side, with the
// unlock buttons and the starts), the settings panel (the AI's level, the sound, the hand),
// the story panel and the claim panel's place.
#include <cmath>
#include <string>

#include "content/Palette.h"
#include "content/weapons/Catalogue.h"
#include "content/menu/MenuBuild.h"
#include "content/menu/Names.h"
#include "content/menu/Prices.h"
#include "content/menu/SettingsPage.h"
#include "content/modes/Modes.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ToShowBigBanner.h"
#include "game/match/GameManager.h"
#include "game/menus/PlayerWeaponsScript.h"
#include "game/menus/SelectItemsScript.h"
#include "game/modes/LevelLockSystem.h"

namespace content::menu {
namespace {

using eng::Color;
using eng::SceneObject;
using eng::Shape;
using eng::Vec2;
using game::SelectItemsScript;
using ui::Anchor;

using S = SelectItemsScript;

// Hands back whatever getComponent finds. noRaycast and the tab code below use the result without
// a test, so they may be given only objects that carry an Image.
eng::Image* imageOf(SceneObject* o) { return o->getComponent<eng::Image>(); }
void noRaycast(SceneObject* o) { imageOf(o)->raycastTarget = false; }

// Adds two things to ui::button: a scaled caption and a place in the key and pad focus of the
// given screen. The caption is looked for in the button's child 0. The scaled size is cut down to
// a whole number, so a size of 22 at 0.72 gives 15.84 and ends as 15.
eng::Button& button(eng::Scene& scene, SceneObject* parent, const std::string& name, const std::string& text, Anchor a,
                    Vec2 pos, Vec2 size, std::function<void()> fn, Color c, int screen, float fontScale = 1) {
    eng::Button& b = ui::button(scene, parent, name, text, a, pos, size, std::move(fn), c);
    if (fontScale != 1)
        if (auto* t = b.object().transform().child(0).object().getComponent<eng::Text>())
            t->fontSize = int(float(t->fontSize) * fontScale);
    focusable(&b.object(), screen);
    return b;
}

// A polygon star, a gear and the other small icons of the links (unit square).
Shape star() {
    // Ten points, 0.6283 radians (36 degrees) apart, starting straight up at 1.5708. Even points
    // lie on the outer radius 0.46 and odd ones on the inner 0.2, which gives five tips with a
    // notch between neighbours.
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = 1.5708f + float(i) * 0.6283f, r = i % 2 ? 0.2f : 0.46f;
        pts.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return Shape::polygon(pts);
}

Shape gear() {
    std::vector<Vec2> pts;
    constexpr int kTeeth = 8;
    // Four points a tooth, 32 in all, 11.25 degrees apart. Points 0 and 1 of a tooth lie on the
    // outer radius and 2 and 3 on the inner one, so tooth and gap are equally wide and the last
    // gap closes against point 0.
    for (int i = 0; i < kTeeth * 4; ++i) {
        const float a = float(i) * 6.2832f / float(kTeeth * 4);
        const float r = (i % 4 == 0 || i % 4 == 1) ? 0.48f : 0.36f;
        pts.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return Shape::polygon(pts);
}

Shape shield() {
    // Runs clockwise from the top middle and mirrors itself about x = 0, so a change to a point on
    // one side needs the same change on the other.
    return Shape::polygon({{0, 0.46f}, {0.38f, 0.32f}, {0.34f, -0.08f}, {0, -0.46f}, {-0.34f, -0.08f}, {-0.38f, 0.32f}});
}

// A triangle pointing right, used for the promo links and for the video button.
Shape play() { return Shape::polygon({{-0.26f, 0.34f}, {0.36f, 0}, {-0.26f, -0.34f}}); }

// A small square button with an icon and a caption under it.
eng::Button& linkButton(eng::Scene& scene, SceneObject* column, const std::string& name, const std::string& caption,
                        float y, float size, std::function<void()> fn, Color c, Shape icon, Color iconColor) {
    // The y is measured from the top of the column, so a caller stacks its buttons by passing
    // multiples of its own step.
    eng::Button& b = ui::iconButton(scene, column, name, Anchor::top(), {0, y}, size, std::move(fn), c);
    // An empty polygon means "no icon": the part is left out and the caller can lay its own pieces
    // on the button, as the shelf of squares in buildPanels does. The test has to come before the
    // shape is moved away.
    if (!(icon.kind == eng::ShapeKind::Polygon && icon.points.empty()))
        ui::iconPart(scene, &b.object(), name + " Icon", {0, 0}, {size * 0.58f, size * 0.58f}, iconColor, std::move(icon));
    // The caption is 30 wider than the button, so a word such as DEVELOPER may stick out on both
    // sides of it.
    ui::label(scene, &b.object(), name + " Caption", caption, Anchor::bottom(), {0, -16}, {size + 30, 16}, 12,
              palette::TextDim);
    focusable(&b.object(), S::FirstScreen);
    return b;
}

// The coin bar: the coin (child 0), the word (child 1) and the balance (child 2).
void coinBar(eng::Scene& scene, MenuRefs& refs, const MenuTuning& t) {
    // A corner radius of half the height turns the two ends of the bar into half circles.
    SceneObject* bar = ui::panel(scene, refs.canvas, "Coin Bar", Anchor::topLeft(), {t.margin, -t.margin - 8},
                                 {t.coinWidth, t.coinHeight}, palette::Panel,
                                 Shape::rounded({1, 1}, t.coinHeight * 0.5f));
    noRaycast(bar);
    // The x is the centre of the left round end. With a bar 200 wide and 50 high it is -100 + 25 =
    // -75. The coin, the word and the balance must be made in this order to keep their child
    // numbers.
    uiCoin(scene, bar, "Coin Icon", {-t.coinWidth * 0.5f + t.coinHeight * 0.5f, 0}, t.coinHeight * 0.7f);
    ui::label(scene, bar, "Coin Word", "COINS", Anchor::centre(), {8, 12}, {100, 18}, 13, palette::TextDim);
    eng::Text& balance = ui::label(scene, bar, "Coin Text", "0", Anchor::centre(), {24, -8}, {130, 30}, 26, palette::Gold);
    refs.menu->_coinBar = bar;
    refs.menu->coinText = &balance;
}

// ------------------------------------------------------------------ the customisation panel

struct Grid {
    // The parent of the cells; switching it on or off shows or hides a whole tab.
    SceneObject* panel;
    // In item order, so a position in this list is the item's number counted from 0. The NONE
    // button is not put in it.
    std::vector<eng::Button*> buttons;
};

Grid itemGrid(eng::Scene& scene, SceneObject* parent, const char* name, const std::vector<game::Sprite>& pictures,
              const std::vector<Color>& sides, const MenuTuning& t, Vec2 topCentre, float angle = 0) {
    Grid g;
    // The panel has no size of its own, so the cells are placed around a single point: columns
    // spread evenly to both sides of it and rows go down from it.
    g.panel = ui::element(scene, parent, name, Anchor::top(), topCentre, {0, 0});
    const float step = t.cell + t.cellGap;
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Fills row by row. With 6 columns, item 8 lands in column 2 of row 1, and its x is (2 -
        // 2.5) steps, half a step left of the middle.
        const int col = int(i) % t.columns, row = int(i) / t.columns;
        const Vec2 at{(float(col) - float(t.columns - 1) * 0.5f) * step, -t.cell * 0.5f - float(row) * step};
        Shape plate = Shape::rounded({1, 1}, 9);
        plate.outlineWidth = 2;
        plate.outlineColor = palette::PanelEdge;
        SceneObject* cell = ui::panel(scene, g.panel, std::string(name) + " " + std::to_string(i), Anchor::top(), at,
                                      {t.cell, t.cell}, palette::Button, plate);
        auto& b = cell->addComponent<eng::Button>();
        uiPicture(scene, cell, "Picture", pictures[i], sides[i], {t.cell * 0.8f, t.cell * 0.8f}, angle);
        // The padlock is built on each cell but starts hidden; nothing here decides which items
        // are locked.
        uiPadlock(scene, cell, "Lock", {t.cell * 0.3f, -t.cell * 0.3f}, t.cell * 0.42f)->setActive(false);
        focusable(cell, S::Customise);
        g.buttons.push_back(&b);
    }
    return g;
}

// The "None" button at the end of a grid.
SceneObject* noneButton(eng::Scene& scene, Grid& g, const char* name, std::function<void()> fn, const MenuTuning& t) {
    // The number of items is also the index of the first free cell. With 6 columns and 12 items
    // that is column 0 of row 2, so the button opens a new row.
    const int i = int(g.buttons.size());
    const float step = t.cell + t.cellGap;
    const int col = i % t.columns, row = i / t.columns;
    // The same placing as in itemGrid; if one changes, the other must change with it, or NONE
    // drifts off the grid.
    const Vec2 at{(float(col) - float(t.columns - 1) * 0.5f) * step, -t.cell * 0.5f - float(row) * step};
    eng::Button& b = ui::button(scene, g.panel, name, "NONE", Anchor::top(), at, {t.cell, t.cell}, std::move(fn),
                                palette::Button);
    b.object().transform().child(0).object().getComponent<eng::Text>()->fontSize = 14;
    focusable(&b.object(), S::Customise);
    return &b.object();
}

// Builds the panel switched off and stores its parts in the menu script. The click handlers hold
// the script by reference, so it must live as long as the buttons do.
void customisePanel(eng::Scene& scene, MenuRefs& refs, const MenuTuning& t, SceneObject* selection) {
    S& m = *refs.menu;
    // The space kept free on the left and on the right, enough for the box at that side, its inset
    // and a gap. It is taken off the stretched width twice.
    const float inset = t.boxInset + t.boxWidth + t.panelGap;
    // The shift makes up for unequal top and bottom gaps. With panelTop 100 and panelBottom 60 the
    // height shrinks by 160 and the centre moves down 20, which leaves exactly 100 above and 60
    // below.
    SceneObject* panel = ui::panel(scene, selection, "Customise Panel", Anchor::stretch(),
                                   {0, (t.panelBottom - t.panelTop) * 0.5f},
                                   {-2 * inset, -(t.panelTop + t.panelBottom)}, palette::Panel);
    panel->setActive(false);

    // Title, the tabs and their sliding highlight.
    m.plaText = &ui::label(scene, panel, "Panel Title", "PLAYER 1", Anchor::top(), {0, -26}, {400, 36}, 28, palette::Text);
    m.playerText = {"PLAYER 1", "PLAYER 2"};
    SceneObject* tabs = ui::element(scene, panel, "Tabs", Anchor::top(), {0, -70}, {390, 36});
    // One list of centres serves both the tabs and the highlight, so the highlight lines up with
    // tab i at XValue[i].
    m.XValue = {-130, 0, 130};
    m._selectImg = ui::panel(scene, tabs, "Tab Highlight", Anchor::centre(), {m.XValue[0], 0}, {120, 36},
                             eng::lerp(palette::ButtonHot, palette::Panel, 0.25f), Shape::rounded({1, 1}, 18));
    // The highlight lies in the same place as a tab, so it must not catch the pointer meant for
    // the tab.
    noRaycast(m._selectImg);
    const char* tabNames[] = {"WEAPONS", "SKINS", "WINGS"};
    for (int i = 0; i < 3; ++i) {
        // The handler copies i, since the loop variable is gone by the time of a click, and passes
        // it as the tab's number. The face is nearly clear (alpha 0.04) so that the highlight
        // stays visible with it.
        eng::Button& b = ui::button(scene, tabs, std::string("Tab ") + tabNames[i], tabNames[i], Anchor::centre(),
                                    {m.XValue[size_t(i)], 0}, {120, 36}, [&m, i] { m._SelectPanel(i); },
                                    Color(1, 1, 1, 0.04f));
        imageOf(&b.object())->shape.outlineWidth = 0;
        b.object().transform().child(0).object().getComponent<eng::Text>()->fontSize = 17;
        focusable(&b.object(), S::Customise);
    }

    // The three grids: pictures of every item in the side's colours.
    const Vec2 gridTop{0, -96};
    const int weapons = game::PlayerWeaponsScript::kWeaponCount;
    std::vector<game::Sprite> pictures;
    std::vector<Color> sides;
    for (int n = 0; n < weapons; ++n) {
        // weaponPicture counts weapons from 1 while the grid counts from 0, so button 0 shows
        // weapon 1.
        pictures.push_back(content::weapons::weaponPicture(n + 1));
        sides.push_back(palette::BlueText);
    }
    // Weapons are long: they lie across their buttons.
    Grid w = itemGrid(scene, panel, "Weapon", pictures, sides, t, gridTop, -45);
    m.weaponNoneBtn = noneButton(scene, w, "Weapon None", [&m] { m.nullWeapons(); }, t);
    // The two lists are reused for the next grid; without the clearing, the weapons would appear
    // again at the head of the skins.
    pictures.clear();
    sides.clear();
    auto skins = appearance::playSkin();
    for (int k = 0; k < appearance::kSkinCount; ++k) {
        pictures.push_back(skinIcon(*skins, k));
        sides.push_back(appearance::sideColor(false));
    }
    // Skins get no NONE button, unlike weapons and wings.
    Grid s = itemGrid(scene, panel, "Skin", pictures, sides, t, gridTop);
    pictures.clear();
    sides.clear();
    for (int n = 0; n < appearance::kWingsCount; ++n) {
        pictures.push_back(appearance::wingsPicture(n));
        sides.push_back(appearance::sideColor(false));
    }
    Grid g = itemGrid(scene, panel, "Wings", pictures, sides, t, gridTop);
    m.wingsNoneBtn = noneButton(scene, g, "Wings None", [&m] { m.wingsNull(); }, t);
    m._weaponSel = w.buttons;
    m._skinSel = s.buttons;
    m._wingSel = g.buttons;
    // The order has to match the tab names: 0 weapons, 1 skins, 2 wings.
    m._selPanels = {w.panel, s.panel, g.panel};
    // The three grids start at the same point, so they would lie over one another if shown
    // together. The weapons stay on, in line with the highlight, which starts at XValue[0].
    s.panel->setActive(false);
    g.panel->setActive(false);
    // The selection frames, each on its tab's chosen button (named with the frames' mark).
    m.selSprWeapon = uiFrame(scene, &w.buttons[0]->object(), "SelSprWeapon", palette::Gold, 3, 3);
    m.selSprSkin = uiFrame(scene, &s.buttons[0]->object(), "SelSprSkin", palette::Gold, 3, 3);
    m.selSprWings = uiFrame(scene, &g.buttons[0]->object(), "SelSprWings", palette::Gold, 3, 3);

    // The item on show, and the bar of actions.
    m.itemName = &ui::label(scene, panel, "Item Name", "", Anchor::bottom(), {0, 86}, {400, 28}, 20, palette::Text);
    // The four places fill the 412 exactly, with gaps of 8: BACK from -206 to -122, the price from
    // -114 to -10, VIDEO from -2 to 102 and FIGHT! from 110 to 206. Widening one means moving its
    // neighbours.
    SceneObject* bar = ui::element(scene, panel, "Panel Bar", Anchor::bottom(), {0, 32}, {412, 50});
    m.backbtn = &button(scene, bar, "Back Button", "BACK", Anchor::centre(), {-164, 0}, {84, 46}, [&m] { m.backBtn(); },
                        palette::Button, S::Customise, 0.85f)
                     .object();
    eng::Button& buy = button(scene, bar, "Coin Buy Button", "0", Anchor::centre(), {-62, 0}, {104, 46},
                              [&m] { m.buyItems(); }, Color(0.46f, 0.34f, 0.08f), S::Customise, 0.9f);
    // Moves the price to the right to make room for the coin, which covers -46 to -22 of the
    // button. The caption is reached as child 0, so nothing may be put in front of it.
    buy.object().transform().child(0).object().getComponent<eng::RectTransform>()->setAnchoredPosition({14, 0});
    uiCoin(scene, &buy.object(), "Buy Coin", {-34, 0}, 24);
    m.coinBuyBtn = &buy.object();
    eng::Button& video = button(scene, bar, "Watch Video Button", "VIDEO", Anchor::centre(), {50, 0}, {104, 46},
                                [&m] { m.watchVideo(); }, Color(0.16f, 0.5f, 0.3f), S::Customise, 0.8f);
    video.object().transform().child(0).object().getComponent<eng::RectTransform>()->setAnchoredPosition({12, 0});
    ui::iconPart(scene, &video.object(), "Video Icon", {-36, 0}, {22, 22}, palette::Text, play());
    m.watchVideoBtn = &video.object();
    // Both start buttons stand at the same place and differ in handler and colour, so they are
    // meant to be shown one at a time.
    m.onePlayerstart = &button(scene, bar, "One Player Start", "FIGHT!", Anchor::centre(), {158, 0}, {96, 46},
                               [&m] { m.OnePlayerFight(); }, palette::Blue, S::Customise, 0.85f)
                            .object();
    m.twoPlayerStart = &button(scene, bar, "Two Player Start", "FIGHT!", Anchor::centre(), {158, 0}, {96, 46},
                               [&m] { m.twoPlayerFight(); }, palette::Red, S::Customise, 0.85f)
                            .object();
    // BACK is the one button of the bar left showing; the menu script keeps pointers to these four
    // to bring them up.
    for (SceneObject* o : {m.coinBuyBtn, m.watchVideoBtn, m.onePlayerstart, m.twoPlayerStart}) o->setActive(false);
}

// ------------------------------------------------------------------ the settings panel

void settingsPanel(eng::Scene& scene, MenuRefs& refs, const MenuTuning& t) {
    S& m = *refs.menu;
    (void)t;
    // The dimming sheet covers the whole canvas and is the parent of the box, so switching the
    // sheet switches the entire panel.
    SceneObject* dim = ui::panel(scene, refs.canvas, "Settings Panel", Anchor::stretch(), {0, 0}, {0, 0},
                                 Color(0, 0, 0, 0.55f), Shape::rect({1, 1}));
    SceneObject* box = ui::panel(scene, dim, "Settings Box", Anchor::centre(), {0, 0}, {580, 500}, palette::Panel);
    ui::label(scene, box, "Settings Title", "SETTINGS", Anchor::top(), {0, -30}, {400, 40}, 30, palette::Text);
    eng::Button& cross = ui::iconButton(scene, box, "Settings Close", Anchor::topRight(), {-14, -14}, 48,
                                        [&m] { m.crossbtn(); }, palette::Button);
    ui::iconPart(scene, &cross.object(), "Close Icon", {0, 0}, {26, 26}, palette::Icon, ui::icons::cross(0.26f));
    focusable(&cross.object(), S::Settings);

    ui::label(scene, box, "Level Caption", "CPU LEVEL", Anchor::top(), {0, -72}, {400, 24}, 16, palette::TextDim);
    for (int level = 1; level <= 9; ++level) {
        // Levels count from 1 and the grid from 0, hence the - 1. Level 6 gives column 2 of row 1,
        // at x = 176 and y = -162.
        const int col = (level - 1) % 3, row = (level - 1) / 3;
        eng::Button& b = button(scene, box, "Level " + std::to_string(level),
                                std::to_string(level) + "  " + game::GameManager::levelName(level), Anchor::top(),
                                {float(col - 1) * 176, -112 - float(row) * 50}, {168, 42},
                                [&m, level] { m.selectDifficulty(level); }, palette::Button, S::Settings, 0.72f);
        b.object().transform().child(0).object().getComponent<eng::Text>()->alignment = eng::TextAnchor::MiddleCenter;
        SceneObject* tick = uiFrame(scene, &b.object(), "Tick", palette::Gold, 3, 2);
        tick->setActive(false);
        // tick[level - 1] belongs to the level; the frames start hidden, so none is marked until
        // the menu script marks one.
        m.tick.push_back(tick);
    }

    // Sound: the speaker with its waves while on, crossed out while off.
    ui::label(scene, box, "Sound Caption", "SOUND", Anchor::top(), {-150, -270}, {200, 24}, 16, palette::TextDim);
    eng::Button& sound = ui::iconButton(scene, box, "Settings Sound", Anchor::top(), {-150, -300}, 76, [&m] { m.SOUND(); },
                                        palette::Button);
    focusable(&sound.object(), S::Settings);
    const Vec2 icon{46, 46};
    // VolOn and VolOff are two groups over the same button, each stretched to its size, so the
    // icon is changed by switching a group and not its parts.
    m.VolOn = ui::element(scene, &sound.object(), "VolOn", Anchor::stretch(), {0, 0}, {0, 0});
    ui::iconPart(scene, m.VolOn, "VolOn Speaker", {0, 0}, icon, palette::Icon, ui::icons::speaker());
    ui::iconPart(scene, m.VolOn, "VolOn Wave", {0, 0}, icon, palette::Icon, ui::icons::wave(0.15f, 0.24f));
    ui::iconPart(scene, m.VolOn, "VolOn Wave 2", {0, 0}, icon, palette::Icon, ui::icons::wave(0.31f, 0.4f));
    m.VolOff = ui::element(scene, &sound.object(), "VolOff", Anchor::stretch(), {0, 0}, {0, 0});
    ui::iconPart(scene, m.VolOff, "VolOff Speaker", {0, 0}, icon, palette::TextDim, ui::icons::speaker());
    // With the icon at 46, the cross sits about 12 right of the middle and is about 19 wide, where
    // the waves are in the other group.
    ui::iconPart(scene, m.VolOff, "VolOff Cross", {icon.x * 0.27f, 0}, icon * 0.42f, palette::Danger, ui::icons::cross(0.26f));

    // The hand option: the sticks' layout for a right- or a left-handed player.
    ui::label(scene, box, "Hand Caption", "HAND", Anchor::top(), {120, -270}, {240, 24}, 16, palette::TextDim);
    // Entry 0 is the colour the two buttons are built with; entry 1 is the blue taken a fifth of
    // the way towards it. Left and right share the same pair.
    m.leftbtnsSpr[0] = m.ritebtnsSpr[0] = palette::Button;
    m.leftbtnsSpr[1] = m.ritebtnsSpr[1] = eng::lerp(palette::Blue, palette::Button, 0.2f);
    eng::Button& left = button(scene, box, "Hand Left", "LEFT", Anchor::top(), {60, -300}, {110, 56},
                               [&m] { m.leftRitebtn(false); }, palette::Button, S::Settings, 0.6f);
    eng::Button& right = button(scene, box, "Hand Right", "RIGHT", Anchor::top(), {180, -300}, {110, 56},
                                [&m] { m.leftRitebtn(true); }, palette::Button, S::Settings, 0.6f);
    // The script is given the images and not the buttons, since it is the image that carries the
    // colour. In leftRitebtn, false stands for left and true for right.
    m.leftbtn = imageOf(&left.object());
    m.ritebtn = imageOf(&right.object());
    // The script's difficultyPanel is this whole settings panel, sound and hand included, not just
    // the level buttons.
    m.difficultyPanel = dim;
    buildSettingsPage(scene, refs, box);
    dim->setActive(false);
    // The settings panel carries the big banner (added while the panel is down: it shows the
    // banner whenever the panel comes up).
    dim->addComponent<game::ToShowBigBanner>();
}

// ------------------------------------------------------------------ story and claim

void storyPanel(eng::Scene& scene, MenuRefs& refs) {
    S& m = *refs.menu;
    SceneObject* dim = ui::panel(scene, refs.canvas, "Story Panel", Anchor::stretch(), {0, 0}, {0, 0},
                                 Color(0, 0, 0, 0.55f), Shape::rect({1, 1}));
    SceneObject* box = ui::panel(scene, dim, "Story Box", Anchor::centre(), {0, 0}, {600, 400}, palette::Panel);
    ui::label(scene, box, "Story Title", "STORY", Anchor::top(), {0, -30}, {400, 40}, 30, palette::Text);
    ui::label(scene, box, "Story Hint", "Win two rounds of three to open the next level", Anchor::top(), {0, -64},
              {560, 22}, 15, palette::TextDim);
    eng::Button& cross = ui::iconButton(scene, box, "Story Close", Anchor::topRight(), {-14, -14}, 48,
                                        [&m] { m.closeStoryPanel(); }, palette::Button);
    ui::iconPart(scene, &cross.object(), "Close Icon", {0, 0}, {26, 26}, palette::Icon, ui::icons::cross(0.26f));
    focusable(&cross.object(), S::Story);
    // One button a level, in the story's order (its place in the order on it); each shows its
    // lock and starts its level.
    const std::vector<int>& order = storyTable();
    for (size_t i = 0; i < order.size(); ++i) {
        // Six to a row, centred by the 2.5. Button 7 falls in column 1 of row 1, at x = -132 and y
        // = -210, and carries the text "8".
        const int col = int(i) % 6, row = int(i) / 6;
        // Kept in step with the buttons: entry i is the level that button i stands for, which need
        // not be i or i + 1.
        m.storyModelevelnum.push_back(order[i]);
        // The click handler is left null because LevelLockSystem, added below, is what starts the
        // level.
        eng::Button& b = button(scene, box, "Story Level " + std::to_string(i + 1), std::to_string(i + 1), Anchor::top(),
                                {(float(col) - 2.5f) * 88, -124 - float(row) * 86}, {76, 76}, nullptr,
                                Color(0.36f, 0.26f, 0.62f), S::Story);
        // This padlock is left showing, unlike the ones in the item grids.
        uiPadlock(scene, &b.object(), "Lock", {22, -22}, 30);
        auto& level = b.object().addComponent<game::LevelLockSystem>();
        // leveNumber is the level itself and getNum its place in the story's order, from 0. They
        // differ wherever the table is not in plain counting order, so they must not be swapped.
        level.leveNumber = order[i];
        level.getNum = int(i);
    }
    m.storyModePanel = dim;
    dim->setActive(false);
}

void claimPanel(eng::Scene& scene, MenuRefs& refs) {
    // The place of the claim of a first-run gift; what it grants belongs to the rewards.
    SceneObject* dim = ui::panel(scene, refs.canvas, "Claim Panel", Anchor::stretch(), {0, 0}, {0, 0},
                                 Color(0, 0, 0, 0.55f), Shape::rect({1, 1}));
    SceneObject* box = ui::panel(scene, dim, "Claim Box", Anchor::centre(), {0, 0}, {480, 280}, palette::Panel);
    ui::label(scene, box, "Claim Title", "A GIFT FOR YOU", Anchor::top(), {0, -40}, {440, 40}, 30, palette::Gold);
    // The handler copies the pointer to the sheet and switches it off directly, without going
    // through the menu script. The button takes its focus on the first screen, as the claim has no
    // screen number of its own here.
    button(scene, box, "Claim Close", "OK", Anchor::bottom(), {0, 40}, {160, 56}, [dim] { dim->setActive(false); },
           palette::Button, S::FirstScreen);
    refs.menu->_claimPanel = dim;
    dim->setActive(false);
}

} // namespace

// Makes an object reachable by keys and pads on a screen. It can be called again for the same
// object: the second call adds a screen to the Focusable already there, rather than a second
// component, and leaves its onActivate as it was.
void focusable(SceneObject* o, int screen, game::GameManager*) {
    auto* f = o->getComponent<eng::Focusable>();
    if (f) {
        f->alsoOnScreen(screen);
        return;
    }
    f = &o->addComponent<eng::Focusable>();
    f->onScreen(screen);
    // A world object of the touch menu activates as a touch on it does.
    if (!o->getComponent<eng::RectTransform>())
        f->onActivate = [o] {
            // The manager is looked up at the moment of activation and not captured, because a
            // copy of it built on a later visit to the menu destroys itself. If none is found, the
            // activation does nothing.
            if (game::GameManager* gm = game::findGameManager(o->scene())) gm->touchRows(*o);
        };
}

// Needs refs.canvas and refs.menu set, and is to be run once for a menu script: several of its
// lists are filled by push_back and would otherwise hold their entries twice. The tables come
// first, then the first screen's pieces, then the panels.
void buildPanels(eng::Scene& scene, MenuRefs& refs, const MenuTuning& t) {
    S& m = *refs.menu;
    eng::AudioSystem& audio = scene.runtime().audio();
    m.btnclick = &refs.canvas->addComponent<eng::AudioSource>();
    m.btnclickClip = audio.clip("click");
    // What each weapon sounds like in the preview, by its kind.
    for (int n = 0; n < game::PlayerWeaponsScript::kWeaponCount; ++n) {
        // Both lists hold numbers counted from 0, like the grid's buttons, so 3 here is the weapon
        // that weaponName knows as 4. They share no number, so the order of the two loops does not
        // matter; a weapon in neither keeps "whoosh".
        static constexpr int kShooters[] = {3, 6, 14, 20, 21, 25, 27};
        static constexpr int kSpace[] = {2, 4, 11, 15, 29};
        const char* clip = "whoosh";
        for (int s : kShooters)
            if (s == n) clip = "explosion";
        for (int s : kSpace)
            if (s == n) clip = "spark";
        // Pushed together with the animation name, so that entry n of both lists describes the
        // same weapon.
        m._weaponSou.push_back(audio.clip(clip));
        m._animName.push_back(appearance::previewAnimation(n));
    }
    m._weaponPrice = weaponPrices();
    m._skinPrice = skinPrices();
    m._wingsPrice = wingsPrices();
    // weaponName counts from 1, skinName and wingsName from 0, yet the three lists all start at 0:
    // weaponNames[0] is weaponName(1).
    for (int n = 1; n <= game::PlayerWeaponsScript::kWeaponCount; ++n) m.weaponNames.push_back(weaponName(n));
    for (int n = 0; n < appearance::kSkinCount; ++n) m.skinNames.push_back(skinName(n));
    for (int n = 0; n < appearance::kWingsCount; ++n) m.wingsNames.push_back(wingsName(n));

    coinBar(scene, refs, t);
    // The x goes past the margin by the width of a HUD button and 24 more, which leaves the corner
    // itself free.
    eng::Button& settings = ui::iconButton(scene, refs.canvas, "Settings Button", Anchor::topRight(),
                                           {-(t.margin + ui::kHud.button + 24), -t.margin}, t.settingsButton,
                                           [&m] { m.openDifficultypanel(); }, palette::Button);
    ui::iconPart(scene, &settings.object(), "Gear", {0, 0}, {44, 44}, palette::Icon, gear());
    // Not a real hole but a disc in the button's own colour on top of the gear; if the button's
    // colour is changed here, the disc's must follow.
    ui::iconPart(scene, &settings.object(), "Gear Hole", {0, 0}, {18, 18}, palette::Button, Shape::circle(1));
    m.settingBtn = &settings.object();
    focusable(m.settingBtn, S::FirstScreen);

    SceneObject* side = ui::element(scene, refs.canvas, "Side Buttons", Anchor::topLeft(),
                                    {t.margin + t.sideButton * 0.5f, -t.sideTop}, {t.sideButton, 400});
    // With the pivot at the top middle, the column hangs down from its position, and half a button
    // in the x puts its left edge on the margin: margin 20 and button 60 give x = 50 and a column
    // from 20 to 80.
    side->getComponent<eng::RectTransform>()->setPivot({0.5f, 1});
    // The 24 between two buttons is where the caption, 16 high, of the upper one goes.
    const float step = t.sideButton + 24;
    linkButton(scene, side, "Rate Button", "RATE", 0, t.sideButton, [&m] { m.rateus(); }, palette::Button, star(),
               palette::Gold);
    linkButton(scene, side, "Privacy Button", "PRIVACY", -step, t.sideButton, [&m] { m.pp(); }, palette::Button,
               shield(), palette::BlueText);
    eng::Button& more = linkButton(scene, side, "More Games Button", "DEVELOPER", -2 * step, t.sideButton,
                                   [&m] { m.moregame(); }, palette::Button, Shape::polygon({}), palette::Icon);
    for (int i = 0; i < 4; ++i) {   // a shelf of four games
        // The lowest bit of i picks left or right and i / 2 picks the lower or upper pair. With a
        // button of 50 the centres lie 7 from the middle and the squares are 11 wide, which leaves
        // a gap of 3 between them.
        const Vec2 at{(i % 2 ? 1.0f : -1.0f) * t.sideButton * 0.14f, (i / 2 ? 1.0f : -1.0f) * t.sideButton * 0.14f};
        ui::iconPart(scene, &more.object(), "More Games Square", at, {t.sideButton * 0.22f, t.sideButton * 0.22f},
                     palette::Icon, Shape::rounded({1, 1}, 3));
    }
    linkButton(scene, side, "Promo 1", "GAME 1", -3 * step, t.sideButton, [&m] { m.crossPromoFun(1); },
               Color(0.5f, 0.22f, 0.5f), play(), palette::Text);
    linkButton(scene, side, "Promo 2", "GAME 2", -4 * step, t.sideButton, [&m] { m.crossPromoFun(2); },
               Color(0.2f, 0.4f, 0.56f), play(), palette::Text);
    m.sideBtns = side;

    // The first screen's own canvas buttons: the places of the daily rewards and the wheel.
    SceneObject* main = ui::element(scene, refs.canvas, "Main Buttons", Anchor::stretch(), {0, 0}, {0, 0});
    m.mainBtn = main;

    // Built hidden, and kept as the object rather than the text, since it is shown and hidden but
    // its words are fixed here.
    m.vsText = &ui::label(scene, refs.canvas, "VS Text", "BLUE  VS  RED", Anchor::top(), {0, -40}, {500, 50}, 34,
                          palette::Gold)
                    .object();
    m.vsText->setActive(false);

    // Child 0 of the menu script's object has to be the Selection element, which buildMenuScene
    // makes on the canvas before anything else there. Creating another child ahead of it would put
    // the customisation panel under the wrong parent.
    customisePanel(scene, refs, t, refs.menu->object().transform().childCount() > 0
                                       ? &refs.menu->object().transform().child(0).object()
                                       : nullptr);
    settingsPanel(scene, refs, t);
    storyPanel(scene, refs);
    claimPanel(scene, refs);
    buildRewardPanels(scene, refs, t);
}

} // namespace content::menu
