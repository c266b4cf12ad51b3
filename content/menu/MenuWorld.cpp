// The first screen of the menu in the world: the touch menu of the match configuration.
//
//   title
//   [ blue preview ]      1 PLAYER          [ red preview ]
//   < weapon >            2 PLAYERS         < weapon >
//   < accessory >         ONLINE            < accessory >
//   outline | left hand   SURVIVAL  co-op   outline | CPU level
//                         STORY
//   < arena >   health bars   same weapon   more games   quit
//
// Every piece is a world object (sprite, text, collider) that GameManager's touch rows know
// by its name or tag, kept on a slot of the menu canvas so the canvas's anchors lay it out.
#include <string>

#include "content/Palette.h"
#include "content/menu/MenuBuild.h"
#include "content/menu/Names.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "game/match/GameManager.h"
#include "game/match/HudPin.h"
#include "game/match/MatchMarkers.h"
#include "game/menus/PlayerWeaponsScript.h"
#include "game/menus/SelectItemsScript.h"
#include "game/menus/SkinManager.h"
#include "game/menus/WorldMenu.h"

namespace content::menu {
namespace {

using eng::Color;
using eng::SceneObject;
using eng::Shape;
using eng::Vec2;
using ui::Anchor;

// previewFighter scale divides by this, so a change here resizes both previews inside their boxes.
constexpr float kPreviewHeight = 4.4f;   // a standing preview fighter, feet to head, in its units

WorldStyle plain() { return {palette::Button, palette::PanelEdge, palette::Text, 0.42f, 0.3f}; }
// The second colour is the fill moved 35 percent towards white, so each button carries a lighter
// shade of its own colour.
WorldStyle coloured(Color c) { return {c, eng::lerp(c, Color::white(), 0.35f), palette::Text, 0.44f, 0.3f}; }
WorldStyle arrow() { return {eng::lerp(palette::Button, palette::PanelEdge, 0.3f), palette::PanelEdge, palette::Text, 0.6f, 0.3f}; }

// Creates a plain parent object, with the game::MenuType component added on request. The strips,
// the play column and the settings row ask for it; the previews' parent and the two groups inside
// "Centre Go" do not.
SceneObject* group(eng::Scene& scene, SceneObject* parent, const char* name, bool menuType = false) {
    SceneObject* o = scene.createObject(name, parent);
    if (menuType) o->addComponent<game::MenuType>();
    return o;
}

// A world background that covers the whole screen (stretched both ways).
void backdrop(eng::Scene& scene, SceneObject* slots, SceneObject* camera) {
    // The slot stretches over its parent with no margins, and the pin below ties the world object
    // to that rectangle, so the background follows the screen's size and shape.
    SceneObject* slot = ui::element(scene, slots, "Backdrop Slot", Anchor::stretch(), {0, 0}, {0, 0});
    SceneObject* o = scene.createObject("Backdrop", camera);
    o->transform().setLocalPosition({0, 0, 10});
    // The sorting orders -100, -99 and -98 keep the gradient, the glow and the core in this order
    // behind the pieces of the menu, whose orders here start at 0.
    o->addComponent<eng::SpriteRenderer>(Shape::gradient({1, 1}, Color(0.16f, 0.18f, 0.3f), palette::Night), Color::white(), -100);
    auto& pin = o->addComponent<game::HudPin>();
    pin.slot = slot->getComponent<eng::RectTransform>();
    // A soft light behind the middle, where the play buttons stand.
    SceneObject* glow = worldShape(scene, o, "Backdrop Glow", Shape::circle(1), Color(0.3f, 0.36f, 0.6f, 0.07f), -99);
    glow->transform().setLocalScale({0.5f, 0.9f, 1});
    SceneObject* core = worldShape(scene, o, "Backdrop Core", Shape::circle(1), Color(0.3f, 0.36f, 0.6f, 0.06f), -98);
    core->transform().setLocalScale({0.32f, 0.58f, 1});
}

// `<` text `>`: the two arrows named `minus` / `plus` and the label between them.
eng::TextMesh* chooser(eng::Scene& scene, SceneObject* slots, SceneObject* world, const std::string& minus,
                       const std::string& plus, const std::string& labelName, Anchor a, Vec2 centre, float width,
                       float height, MenuRefs& refs) {
    // The arrows are a little wider than high and their outer edges meet the ends of the given
    // width. For width 300 and height 40 an arrow is 42 wide, its centre lies 129 from the middle,
    // and the label gets 300 - 84 - 8 = 208, which leaves a gap of 4 on each side.
    const float arrowW = height * 1.05f;
    WorldPiece l = worldButton(scene, slots, world, minus, "<", a, {centre.x - (width - arrowW) * 0.5f, centre.y},
                               {arrowW, height}, arrow());
    WorldPiece r = worldButton(scene, slots, world, plus, ">", a, {centre.x + (width - arrowW) * 0.5f, centre.y},
                               {arrowW, height}, arrow());
    WorldPiece label = worldPiece(scene, slots, world, labelName, a, centre, {width - 2 * arrowW - 8, height});
    // Order 19 puts the dark plate under the text, which uses 22.
    label.object->addComponent<eng::SpriteRenderer>(Shape::rounded({label.aspect, 1}, 0.25f), Color(0.06f, 0.07f, 0.1f, 0.75f), 19);
    // The text object gets no string here. The caller keeps the returned pointer, and whoever
    // holds it writes the current choice, so the label object must live as long as those pointers
    // are used.
    SceneObject* text = scene.createObject(labelName + " Text", label.object);
    auto& tm = text->addComponent<eng::TextMesh>();
    tm.characterSize = 0.36f;
    tm.color = palette::Text;
    tm.sortingOrder = 22;
    // Only the two arrows join the first screen's focus list; the label between them shows the
    // choice and cannot be selected.
    focusable(l.object, game::SelectItemsScript::FirstScreen);
    focusable(r.object, game::SelectItemsScript::FirstScreen);
    (void)refs;
    return &tm;
}

// What a side hands back to buildWorldMenu, which wires box and preview into the menu script once
// both sides exist.
struct Column {
    SceneObject* box = nullptr;
    appearance::PreviewFighter preview;
};

// One side's preview box and the strip of choices under it.
Column sideColumn(eng::Scene& scene, MenuRefs& refs, const MenuTuning& t, SceneObject* playersParent, bool red) {
    // Each column hangs on its own screen edge, so the inset has to point inwards: with boxInset
    // 20 blue sits at x 20 from the left edge and red at x -20 from the right edge.
    const float sign = red ? -1.0f : 1.0f;
    const Anchor a = red ? Anchor{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}} : Anchor{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
    // The box plus three rows, each with its gap above it: a box of 300 with rows of 40 and gaps
    // of 8 gives 300 + 3 * 48 = 444. A fourth row needs the factor raised.
    const float columnH = t.boxHeight + 3 * (t.stripRow + t.stripGap);
    SceneObject* column = ui::element(scene, refs.band, red ? "Red Column" : "Blue Column", a, {sign * t.boxInset, 0},
                                      {t.boxWidth, columnH});
    const Color side = appearance::sideColor(red);
    const Color sideText = red ? palette::RedText : palette::BlueText;

    // The box: a plate in the side's colour, the preview standing in it, its title and hint.
    Column c;
    // The box hangs under playersParent and not under the strip, so it stays when the strip is
    // hidden. previewsHop finds the fighters through the names "Player1Select" and
    // "Player2Select", so a new name must be entered there too.
    WorldPiece box = worldPiece(scene, column, playersParent, red ? "Player2Select" : "Player1Select", Anchor::top(),
                                {0, 0}, {t.boxWidth, t.boxHeight});
    c.box = box.object;
    // Inside a piece the height is 1 and the width is its aspect, so the local positions and sizes
    // below are fractions of the box's height, with y running from -0.5 to 0.5.
    Shape plate = Shape::rounded({box.aspect, 1}, 0.1f);
    plate.outlineWidth = 0.02f;
    plate.outlineColor = eng::lerp(side, Color::white(), 0.25f);
    box.object->addComponent<eng::SpriteRenderer>(plate, eng::lerp(palette::Night, side, 0.22f), 1);
    box.object->addComponent<eng::BoxCollider>(Vec2{box.aspect, 1});
    // A circle squashed to 0.62 by 0.09 makes the shadow on the floor. Order 2 places it over the
    // plate (1) and under the fighter, whose orders start at 10.
    worldShape(scene, box.object, "Floor", Shape::circle(1), Color(0, 0, 0, 0.35f), 2, {0, -0.38f})
        ->transform()
        .setLocalScale({0.62f, 0.09f, 1});
    SceneObject* title = scene.createObject("Title", box.object);
    title->transform().setLocalPosition({0, 0.58f, 0});   // above the box: the weapons reach high
    auto& tt = title->addComponent<eng::TextMesh>();
    tt.text = red ? "PLAYER 2" : "PLAYER 1";
    tt.characterSize = 0.11f;
    tt.color = sideText;
    // Order 40 keeps the title and the hint in front of the fighter.
    tt.sortingOrder = 40;
    SceneObject* hint = scene.createObject("Hint", box.object);
    hint->transform().setLocalPosition({0, -0.44f, 0});
    auto& ht = hint->addComponent<eng::TextMesh>();
    ht.text = "TAP TO CUSTOMISE";
    ht.characterSize = 0.065f;
    ht.color = palette::TextDim;
    ht.sortingOrder = 40;

    appearance::PreviewSpec spec;
    // The names "Player" and "Player2" are the second half of the animation paths in previewsHop.
    spec.name = red ? "Player2" : "Player";
    spec.red = red;
    // Scales the fighter to 64 percent of the box's height: 0.64 / 4.4 is about 0.145 box heights
    // for each of the fighter's own units.
    spec.scale = 0.64f / kPreviewHeight;
    // The y value is also the first and last key of the hop in previewsHop. If the two differ, the
    // fighter jumps when the animation takes over.
    spec.position = {0, -0.39f, 0};
    spec.orderBase = 10;
    c.preview = appearance::buildPreviewFighter(scene, box.object, spec);
    // buildWorldMenu fetches this source from the preview's root for weaponAudioSour and
    // weaponAudioSour2, so it has to be added before the column is returned.
    c.preview.root->addComponent<eng::AudioSource>();   // the weapon's preview sound
    // Registered for two screens, because the box stays in view and can be chosen both on the
    // first screen and during customisation.
    focusable(box.object, game::SelectItemsScript::FirstScreen);
    focusable(box.object, game::SelectItemsScript::Customise);

    // The strip of choices (hidden while a panel is open).
    SceneObject* strip = group(scene, refs.camera, red ? "Player Droite IMAGE" : "Player Gauche IMAGE", true);
    // The base names of the strip's pieces. Each chooser adds "-", "+" and " Name" to them, for
    // example "WeaponRed-", "WeaponRed+" and "WeaponRed Name"; the touch rows look pieces up by
    // name, so the spelling matters.
    const char* weapon = red ? "WeaponRed" : "WeaponBlue";
    const char* access = red ? "accessR" : "accessB";
    // The centre of the first row, measured down from the column's top. With a box of 300, a gap
    // of 8 and rows of 40 it is -328, the next two rows follow at -376 and -424, and the last one
    // ends at -444, the column's full height.
    float y = -t.boxHeight - t.stripGap - t.stripRow * 0.5f;
    auto* config = refs.config;
    // The weapon label is shared: the match configuration and the world menu both receive a
    // pointer to this one text, while the accessory label below goes to the world menu alone.
    eng::TextMesh* weaponText = chooser(scene, column, strip, std::string(weapon) + "-", std::string(weapon) + "+",
                                        std::string(weapon) + " Name", Anchor::top(), {0, y}, t.boxWidth, t.stripRow, refs);
    (red ? config->WeaponRedText : config->WeaponBlueText) = weaponText;
    (red ? refs.world->weaponRed : refs.world->weaponBlue) = weaponText;
    y -= t.stripRow + t.stripGap;
    eng::TextMesh* accessText = chooser(scene, column, strip, std::string(access) + "-", std::string(access) + "+",
                                        std::string(access) + " Name", Anchor::top(), {0, y}, t.boxWidth, t.stripRow, refs);
    (red ? refs.world->accessoryRed : refs.world->accessoryBlue) = accessText;
    // The padlock of an accessory not open yet, over the label's end.
    WorldPiece lock = worldPiece(scene, column, strip, red ? "Verrou Rouge" : "Verrou Bleu", Anchor::top(),
                                 {t.boxWidth * 0.5f - t.stripRow * 1.05f - 14, y}, {t.stripRow * 0.62f, t.stripRow * 0.62f});
    // The padlock is a list of coloured shapes. They get rising orders from 30, so later layers
    // cover earlier ones and the whole lock lies over the label's text at 22.
    const game::Sprite lockPicture = padlockPicture();
    int order = 30;
    for (const game::SpriteLayer& l : lockPicture.layers)
        worldShape(scene, lock.object, "Padlock Layer", l.shape, l.color, order++);
    lock.object->addComponent<eng::BoxCollider>(Vec2{1, 1});
    // The lock starts hidden. Its pointer is kept in refs.world, from which buildWorldMenu passes
    // it on to the SkinManager.
    lock.object->setActive(false);
    (red ? refs.world->padlockRed : refs.world->padlockBlue) = lock.object;
    y -= t.stripRow + t.stripGap;
    // Two equal buttons share the last row with 6 between them. For a box 300 wide each is 147
    // wide with its centre at -76.5 or 76.5, so they cover -150 to -3 and 3 to 150.
    const float half = (t.boxWidth - 6) * 0.5f;
    WorldStyle small = plain();
    small.textSize = 0.34f;
    WorldPiece outline = worldButton(scene, column, strip, red ? "Outline Rouge" : "Outline Bleu", "", Anchor::top(),
                                     {-(half + 6) * 0.5f, y}, {half, t.stripRow - 4}, small);
    // The button is built with an empty text, so its label is created here and stored in
    // refs.world. No string is set; the holder of that pointer has to write the outline's state.
    outline.label = &scene.createObject("Outline Text", outline.object)->addComponent<eng::TextMesh>();
    outline.label->characterSize = 0.32f;
    outline.label->sortingOrder = 22;
    (red ? refs.world->outlineRed : refs.world->outlineBlue) = outline.label;
    // The right half differs by side: blue offers the left-handed option, red the CPU level in a
    // red button. The label goes to the matching pointer, so one call fills either leftHanded or
    // aiLevel.
    WorldPiece other = worldButton(scene, column, strip, red ? "AiLevel" : "Left Handed Option", "", Anchor::top(),
                                   {(half + 6) * 0.5f, y}, {half, t.stripRow - 4}, red ? coloured(palette::Red) : small);
    other.label = &scene.createObject("Option Text", other.object)->addComponent<eng::TextMesh>();
    other.label->characterSize = 0.32f;
    other.label->sortingOrder = 22;
    (red ? refs.world->aiLevel : refs.world->leftHanded) = other.label;
    focusable(outline.object, game::SelectItemsScript::FirstScreen);
    focusable(other.object, game::SelectItemsScript::FirstScreen);
    return c;
}

// The middle column: the starts. "Centre Go" holds the buttons (its first child) and the
// online start's searching line (its second).
void playButtons(eng::Scene& scene, MenuRefs& refs, const MenuTuning& t) {
    SceneObject* centre = group(scene, refs.camera, "Centre Go", true);
    // The order of these two calls fixes the child positions described above, so nothing may be
    // created under "Centre Go" before or between them.
    SceneObject* plays = group(scene, centre, "Play Buttons");
    SceneObject* searching = group(scene, centre, "Searching");
    refs.menu->btnPlays = plays;
    // The height holds the tall first button and four normal rows with a gap above each. A further
    // row needs the 4 raised, or the column is no longer centred around its buttons.
    SceneObject* column = ui::element(scene, refs.band, "Play Column", Anchor::centre(), {0, 0},
                                      {t.playWidth, t.goHeight + 4 * (t.playHeight + t.playGap)});
    // y is the centre of the row being placed, measured down from the column's top. With goHeight
    // 80, playHeight 56 and playGap 10 the rows sit at -40, -118, -184, -250 and -316, and the
    // last ends at -344, the column's height.
    float y = -t.goHeight * 0.5f;
    // Places one button in the current row. It captures y by reference, so the steps between the
    // calls move it down. A width of 0 means the full playWidth, x shifts the centre for rows with
    // two buttons, and a null tag leaves the object untagged.
    auto add = [&](const char* name, const char* tag, const char* text, Color c, float h, float w = 0, float x = 0) {
        WorldStyle s = coloured(c);
        s.textSize = h > t.playHeight ? 0.46f : 0.42f;
        WorldPiece p = worldButton(scene, column, plays, name, text, Anchor::top(), {x, y}, {w > 0 ? w : t.playWidth, h}, s);
        if (tag) p.object->setTag(tag);
        focusable(p.object, game::SelectItemsScript::FirstScreen);
        return p;
    };
    add("Go", nullptr, "1 PLAYER", palette::Blue, t.goHeight);
    // The rows differ in height here, so the step is half of the first button, the gap and half of
    // the next; later rows are equal and need just height plus gap.
    y -= t.goHeight * 0.5f + t.playGap + t.playHeight * 0.5f;
    add("Two Players", "Player2", "2 PLAYERS", palette::Red, t.playHeight);
    y -= t.playHeight + t.playGap;
    add("Online", "OnlineMode", "ONLINE", Color(0.12f, 0.62f, 0.62f), t.playHeight);
    y -= t.playHeight + t.playGap;
    // Survival and co-op share a row with 6 between them. For playWidth 360 "Fight" is 270 wide
    // with its centre at -45 (-180 to 90), and "AddPlayer" is 84 wide with its centre at 138 (96
    // to 180).
    const float coopW = 84;
    add("Fight", nullptr, "SURVIVAL", Color(0.86f, 0.42f, 0.16f), t.playHeight, t.playWidth - coopW - 6,
        -(coopW + 6) * 0.5f);
    WorldPiece coop = add("AddPlayer", nullptr, "", eng::lerp(palette::Button, Color(0.86f, 0.42f, 0.16f), 0.3f),
                          t.playHeight, coopW, (t.playWidth - coopW) * 0.5f);
    // This label stays empty here; its text comes through refs.world->coop.
    coop.label = &scene.createObject("Co-op Text", coop.object)->addComponent<eng::TextMesh>();
    coop.label->characterSize = 0.26f;
    coop.label->sortingOrder = 22;
    refs.world->coop = coop.label;
    // The second player of a survival run, shown while one is added.
    SceneObject* second = group(scene, coop.object, "Player Droite", true);
    second->transform().setLocalPosition({0.58f, 0.4f, 0});
    // The badge uses orders 24 and 25 to lie over the co-op label at 22.
    worldShape(scene, second, "Badge", Shape::circle(0.34f), palette::Red, 24);
    auto& badge = scene.createObject("Badge Text", second)->addComponent<eng::TextMesh>();
    badge.text = "P2";
    badge.characterSize = 0.17f;
    badge.sortingOrder = 25;
    // The badge starts hidden, since no second player has been added when the menu is built.
    second->setActive(false);
    y -= t.playHeight + t.playGap;
    // The same split as the survival row: for playWidth 360 "Story" is 204 wide and covers -180 to
    // 24, and "Practice" covers 30 to 180.
    const float practiceW = 150;
    add("Story", "StoryMode", "STORY", Color(0.5f, 0.34f, 0.86f), t.playHeight, t.playWidth - practiceW - 6,
        -(practiceW + 6) * 0.5f);
    add("Practice", nullptr, "PRACTICE", Color(0.32f, 0.56f, 0.30f), t.playHeight, practiceW,
        (t.playWidth - practiceW) * 0.5f);

    // The line is laid out on the same column as the buttons but belongs to the other group, so it
    // appears in their place when the groups are swapped.
    WorldPiece look = worldLabel(scene, column, searching, "Searching Text", "FINDING AN OPPONENT...", Anchor::centre(),
                                 {0, 0}, {t.playWidth, 40}, palette::Text, 0.5f);
    (void)look;
    searching->setActive(false);
}

// The row of match settings at the bottom.
void settingsRow(eng::Scene& scene, MenuRefs& refs, const MenuTuning& t) {
    SceneObject* row = group(scene, refs.camera, "Bouton Selection", true);
    SceneObject* slots = ui::element(scene, refs.firstScreen, "Settings Row", Anchor::bottom(),
                                     {0, t.bannerStrip}, {1040, t.rowHeight});
    const float h = t.rowHeight;
    // The left end of the row, half of its width of 1040.
    float x = -520;
    // Returns the centre of the next piece and moves x past it and a gap of 12, so the calls must
    // follow the order on screen. With a row height of 40 the centres are -370, -188, -61, 146,
    // 333 and 470, and the last piece ends at 520. A higher row widens the heart, which pushes the
    // later pieces to the right.
    auto next = [&](float w) {
        const float centre = x + w * 0.5f;
        x += w + 12;
        return centre;
    };
    refs.world->arena = chooser(scene, slots, row, "map-", "map+", "Map Name", Anchor::centre(), {next(300), 0}, 300, h, refs);

    const float heartW = h;
    const float heartX = next(heartW);
    WorldPiece heart = worldButton(scene, slots, row, "Coeur1", "", Anchor::centre(), {heartX, 0}, {heartW, h}, plain());
    // The heart: two circles and a point, filled when the bars are on, an outline when off.
    auto heartShape = [&](SceneObject* parent, const char* name, Color c, float s) {
        SceneObject* o = scene.createObject(name, parent);
        // The scale allows one set of coordinates to serve for the full heart and for the smaller
        // one inside the outline.
        o->transform().setLocalScale({s, s, 1});
        worldShape(scene, o, "Lobe L", Shape::circle(0.34f), c, 23, {-0.15f, 0.08f});
        worldShape(scene, o, "Lobe R", Shape::circle(0.34f), c, 23, {0.15f, 0.08f});
        worldShape(scene, o, "Point", Shape::polygon({{-0.31f, 0.02f}, {0.31f, 0.02f}, {0, -0.34f}}), c, 23);
        return o;
    };
    SceneObject* on = heartShape(heart.object, "Vie On", palette::Danger, 1);
    // This holder draws nothing itself: its renderer has a circle of size 0 in a clear colour, and
    // the visible heart is made of the child shapes.
    on->addComponent<eng::SpriteRenderer>(Shape::circle(0), Color::clear(), 0);
    SceneObject* off = heartShape(heart.object, "Vie Off", palette::TextDim, 1);
    off->addComponent<eng::SpriteRenderer>(Shape::circle(0), Color::clear(), 0);
    // A copy at 62 percent in the button's own colour forms the hollow middle. It is a child of
    // "Vie Off", so it shows and hides with the grey heart.
    heartShape(off, "Vie Off Hole", palette::Button, 0.62f)->transform().setLocalPosition({0, 0.02f, 0});
    // Both hearts are still active here; choosing which one shows is left to the code that holds
    // these pointers.
    refs.world->heartOn = on;
    refs.world->heartOff = off;
    focusable(heart.object, game::SelectItemsScript::FirstScreen);
    WorldPiece bars = worldButton(scene, slots, row, "Coeur2", "", Anchor::centre(), {next(190), 0},
                                  {190, h}, plain());
    // As with the outline buttons, the caption is created empty and filled later through
    // refs.world.
    bars.label = &scene.createObject("Bars Text", bars.object)->addComponent<eng::TextMesh>();
    bars.label->characterSize = 0.32f;
    bars.label->sortingOrder = 22;
    refs.world->healthBars = bars.label;
    focusable(bars.object, game::SelectItemsScript::FirstScreen);

    WorldPiece same = worldButton(scene, slots, row, "randomSame Button", "", Anchor::centre(), {next(200), 0}, {200, h},
                                  plain());
    same.label = &scene.createObject("Same Text", same.object)->addComponent<eng::TextMesh>();
    same.label->characterSize = 0.32f;
    same.label->sortingOrder = 22;
    refs.world->randomSame = same.label;
    focusable(same.object, game::SelectItemsScript::FirstScreen);

    WorldStyle small = plain();
    small.textSize = 0.34f;
    focusable(worldButton(scene, slots, row, "MoreGame", "MORE GAMES", Anchor::centre(), {next(150), 0}, {150, h}, small)
                  .object,
              game::SelectItemsScript::FirstScreen);
    WorldStyle quit = coloured(eng::lerp(palette::Button, palette::Danger, 0.45f));
    quit.textSize = 0.36f;
    focusable(worldButton(scene, slots, row, "QuitButton", "QUIT", Anchor::centre(), {next(100), 0}, {100, h}, quit).object,
              game::SelectItemsScript::FirstScreen);
}

// The previews' parent plays a short hop of both previews when a customisation opens
// (its parameter "Back" false) and stands them again when it closes.
void previewsHop(SceneObject* playersParent) {
    auto c = std::make_shared<eng::AnimatorController>();
    // A looping clip without tracks, so the previews are not moved in this state.
    eng::AnimState stand;
    stand.name = "Stand";
    stand.clip.loop = true;
    stand.clip.length = 1;
    eng::AnimState hop;
    hop.name = "Hop";
    hop.clip.length = 0.32f;
    // The paths start at playersParent, which carries the Animator: first the box's name from
    // sideColumn, then the fighter's name from its PreviewSpec. All three places have to agree.
    for (const char* path : {"Player1Select/Player", "Player2Select/Player2"}) {
        eng::AnimTrack y;
        y.path = path;
        y.property = eng::AnimProperty::PositionY;
        // The fighter rises by 0.06, six percent of the box's height, within 0.14 seconds and is
        // back at -0.39 when the clip ends at 0.32. The end values equal the position set in
        // sideColumn.
        y.keys = {{0, -0.39f}, {0.14f, -0.33f}, {0.32f, -0.39f}};
        hop.clip.tracks.push_back(y);
    }
    c->states = {stand, hop};
    // "Back" starts true, so the entry state "Stand" holds until a customisation sets it false.
    c->parameters = {{"Back", true}};
    c->transitions.push_back({"Stand", "Hop", {{"Back", false}}, std::nullopt});
    c->transitions.push_back({"Hop", "Stand", {{"Back", true}}, 1});
    c->entry = "Stand";
    auto& a = playersParent->addComponent<eng::Animator>();
    a.controller = c;
    // The animator begins disabled and leaves the previews where sideColumn put them until other
    // code enables it.
    a.setEnabled(false);
}

} // namespace

// Builds the world part of the menu and hands the pieces to the menu script, the world menu and
// refs. The menu, world, config, camera, firstScreen and band pointers in refs are used without a
// check, so they must be set before the call. The name lists are appended to, so a second call on
// the same world menu would double them.
void buildWorldMenu(eng::Scene& scene, MenuRefs& refs, const MenuTuning& t) {
    game::SelectItemsScript& menu = *refs.menu;
    backdrop(scene, refs.firstScreen, refs.camera);

    WorldPiece title = worldLabel(scene, refs.firstScreen, refs.camera, "Titre", "RAGDOLL DUEL", Anchor::top(),
                                  {0, -t.margin - t.titleHeight * 0.5f}, {t.titleWidth, t.titleHeight}, palette::Text, 0.78f);
    title.object->addComponent<game::MenuType>();
    // The shadow is a second copy of the title's text, shifted right and down. Text and size are
    // written out twice and have to be changed together.
    auto& shadow = scene.createObject("Title Shadow", title.object)->addComponent<eng::TextMesh>();
    shadow.text = "RAGDOLL DUEL";
    shadow.characterSize = 0.78f;
    shadow.color = Color(0.06f, 0.07f, 0.12f, 0.8f);
    shadow.sortingOrder = 21;
    shadow.transform().setLocalPosition({0.04f, -0.05f, 0});

    // Both preview boxes share this parent, so one Animator on it can move both fighters.
    SceneObject* playersParent = group(scene, refs.camera, "Players");
    menu._playersParent = playersParent;
    Column blue = sideColumn(scene, refs, t, playersParent, false);
    Column red = sideColumn(scene, refs, t, playersParent, true);
    previewsHop(playersParent);
    // The previews are copied into refs for the builders that run later; the menu script gets the
    // roots, the boxes, the sound sources and the wings from the same two columns.
    refs.blue = blue.preview;
    refs.red = red.preview;
    menu._player = blue.preview.root;
    menu._player2 = red.preview.root;
    menu.player1Select = blue.box;
    menu.player2Select = red.box;
    menu.weaponAudioSour = blue.preview.root->getComponent<eng::AudioSource>();
    menu.weaponAudioSour2 = red.preview.root->getComponent<eng::AudioSource>();
    menu.player1Panels = blue.preview.dressing.wings;
    menu.player2Panels = red.preview.dressing.wings;
    refs.world->blueAccessories = blue.preview.dressing.accessories;
    refs.world->redAccessories = red.preview.dressing.accessories;

    playButtons(scene, refs, t);
    settingsRow(scene, refs, t);

    // The accessory locks: the mask opens the accessories of its bits; the padlocks follow
    // the accessory each side shows while the customisation view is open.
    SceneObject* locks = scene.createObject("SkinManager");
    auto& manager = locks->addComponent<game::SkinManager>();
    // The padlocks come from refs.world, where sideColumn stored them, so this has to stay after
    // both columns are built.
    manager.VerrouBleu = refs.world->padlockBlue;
    manager.VerrouRouge = refs.world->padlockRed;

    // The names the world menu shows, from the catalogues.
    for (int n = 1; n <= game::PlayerWeaponsScript::kWeaponCount; ++n) refs.world->weaponNames.push_back(weaponName(n));
    // The lists start at different numbers: weaponNames[0] is weapon 1, arenaNames[0] is arena
    // index 0, and accessoryNames[0] is "No accessory", so an accessory's number is its index
    // while a weapon's is one more.
    for (int i = 0; i < 32; ++i) refs.world->arenaNames.push_back(arenaName(i));
    for (int n = 0; n <= appearance::kAccessoryCount; ++n) refs.world->accessoryNames.push_back(accessoryName(n));
}

} // namespace content::menu
