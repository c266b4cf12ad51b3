// The settings panel's OPTIONS page: the volumes in steps, the side colours, calm effects, the
// pad's side and both sides' stick keys, with a line for what just happened and the way back.
#include "content/menu/SettingsPage.h"

#include <string>

#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/menu/MenuBuild.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Text.h"
#include "game/ads/UmpManager.h"
#include "game/menus/PlayerSettingsPanel.h"
#include "game/menus/SelectItemsScript.h"

namespace content::menu {
namespace {

using eng::Color;
using eng::SceneObject;
using eng::Vec2;
using game::PlayerSettingsPanel;
using ui::Anchor;

// Where the page's pieces go, canvas units from the page's top (its size fits the shortest
// and the narrowest screens of the menu).
struct PageTuning {
    Vec2 size{820, 560};
    // Rows count downward from the box's top: row 4 lands at -92 - 4 * 50 = -292, 40 above the
    // KEYS caption at -332. A sixth row would fall at -342 and run into that caption, so adding
    // one means moving the key rows as well.
    float firstRow = -92, rowStep = 50;
    float labelX = -250, controlX = 90;
    float keysCaption = -332, keysRows[2] = {-370, -414};
    // The columns are 130 apart and the key buttons are 10 narrower than keyWidth, so 110 wide
    // with 20 between neighbours. Changing the width means changing the spacing too.
    float keyX[4] = {-90, 40, 170, 300}, keyWidth = 120;
    float messageFromBottom = 84, barFromBottom = 32;
    int labelFont = 17, valueFont = 18;
};

// Makes a button hung from the top of its parent, sets its font size and registers it for focus
// under the page's own screen. The callback is moved into the button, so the caller's copy is
// spent.
eng::Button& pageButton(eng::Scene& scene, SceneObject* parent, const std::string& name, const std::string& text,
                        Vec2 pos, Vec2 size, std::function<void()> fn, int fontSize = 16, Color c = palette::Button) {
    eng::Button& b = ui::button(scene, parent, name, text, Anchor::top(), pos, size, std::move(fn), c);
    // The label is reached as the button's first child, so this depends on ui::button creating its
    // text there. If that child has no Text, the size is simply left alone.
    if (auto* t = b.object().transform().child(0).object().getComponent<eng::Text>()) t->fontSize = fontSize;
    focusable(&b.object(), PlayerSettingsPanel::kScreen);
    return b;
}

// Returns null when the first child carries no Text. It also assumes that the button has a child
// at all, which holds for buttons made by ui::button with a label.
eng::Text* buttonText(eng::Button& b) { return b.object().transform().child(0).object().getComponent<eng::Text>(); }

// The text doubles as the object's name, so "SOUND" makes an object called "SOUND Caption". Two
// rows with the same text would share a name.
void rowLabel(eng::Scene& scene, SceneObject* page, const std::string& text, float y, const PageTuning& t,
              Color c = palette::TextDim) {
    ui::label(scene, page, text + " Caption", text, Anchor::top(), {t.labelX, y}, {240, 30}, t.labelFont, c);
}

// A row of steps: [-] value [+].
eng::Text* stepper(eng::Scene& scene, SceneObject* page, const std::string& name, float y, const PageTuning& t,
                   std::function<void(int)> step) {
    rowLabel(scene, page, name, y, t);
    // Both buttons capture their own copy of step, because the parameter is gone once this
    // function returns. They sit 110 either side of controlX, at -20 and 200, and pass -1 or +1.
    pageButton(scene, page, name + " Down", "-", {t.controlX - 110, y}, {56, 42}, [step] { step(-1); }, 24);
    // The value starts blank. Its address goes back to the caller, which stores it in the panel.
    eng::Text& value = ui::label(scene, page, name + " Value", "", Anchor::top(), {t.controlX, y}, {140, 34}, t.valueFont,
                                 palette::Text);
    pageButton(scene, page, name + " Up", "+", {t.controlX + 110, y}, {56, 42}, [step] { step(1); }, 24);
    return &value;
}

// A row with one button that switches its value (the button shows the value).
eng::Button& switcher(eng::Scene& scene, SceneObject* page, const std::string& name, float y, const PageTuning& t,
                      std::function<void()> fn) {
    rowLabel(scene, page, name, y, t);
    // The width matches a whole stepper row: 110 + 110 between the two button centres plus 56 for
    // their halves makes 276.
    return pageButton(scene, page, name + " Switch", "", {t.controlX, y}, {276, 42}, std::move(fn), 16);
}

} // namespace

void applyPlayerSettings(eng::Runtime& rt) {
    const game::PlayerSettings s = game::PlayerSettings::read(rt.prefs());
    s.apply(rt);
    // These two palette lines are repeated in the page's onChange callback below. A new setting
    // that lives in the palette has to be added in both places, or it would change only at one of
    // the two moments.
    palette::useSafeSides(s.safeColours);
    palette::flashScale = s.flashScale();
}

void buildSettingsPage(eng::Scene& scene, MenuRefs& refs, SceneObject* settingsBox) {
    const PageTuning t;
    SceneObject* page = ui::panel(scene, refs.canvas, "Options Panel", Anchor::stretch(), {0, 0}, {0, 0},
                                  Color(0, 0, 0, 0.55f), eng::Shape::rect({1, 1}));
    SceneObject* box = ui::panel(scene, page, "Options Box", Anchor::centre(), {0, 0}, t.size, palette::Panel);
    // The component sits on the page, and the callbacks below capture this reference. They refer
    // to the component itself and not to a local, so they stay valid after this function returns,
    // for as long as the page exists.
    auto& panel = page->addComponent<PlayerSettingsPanel>();
    panel.page = page;
    panel.covers = settingsBox;
    panel.backScreen = game::SelectItemsScript::Settings;
    panel.click = &page->addComponent<eng::AudioSource>();
    panel.clickClip = scene.runtime().audio().clip("click");
    panel.onChange = [](const game::PlayerSettings& s) {
        palette::useSafeSides(s.safeColours);
        palette::flashScale = s.flashScale();
    };
    ui::label(scene, box, "Options Title", "OPTIONS", Anchor::top(), {0, -34}, {400, 40}, 30, palette::Text);

    // Captures the local tuning by reference, which is fine only because row is used during this
    // call and is never stored in a button.
    auto row = [&t](int i) { return t.firstRow - float(i) * t.rowStep; };
    panel.soundValue = stepper(scene, box, "SOUND", row(0), t, [&panel](int d) { panel.stepSound(d); });
    panel.musicValue = stepper(scene, box, "MUSIC", row(1), t, [&panel](int d) { panel.stepMusic(d); });
    // The panel is given the switch's label and not the button, since the label is what shows the
    // value.
    panel.coloursValue = buttonText(switcher(scene, box, "SIDE COLOURS", row(2), t, [&panel] { panel.toggleColours(); }));
    panel.effectsValue = buttonText(switcher(scene, box, "FLASHES", row(3), t, [&panel] { panel.toggleEffects(); }));
    panel.padValue = buttonText(switcher(scene, box, "PAD 1 DRIVES", row(4), t, [&panel] { panel.togglePadSide(); }));

    rowLabel(scene, box, "KEYS", t.keysCaption, t);
    // The index dir has one meaning throughout: it picks the name, the column, the key passed to
    // listen and the slots in keyText and keyFocus. Reordering one of these means reordering them
    // all.
    for (int dir = 0; dir < 4; ++dir)
        ui::label(scene, box, std::string("Key Caption ") + game::PlayerSettings::kDirectionNames[dir],
                  game::PlayerSettings::kDirectionNames[dir], Anchor::top(), {t.keyX[dir], t.keysCaption}, {t.keyWidth, 26},
                  14, palette::TextDim);
    // Side 0 is blue and side 1 is red, in the rows as well as in the panel's arrays.
    for (int side = 0; side < 2; ++side) {
        const std::string sideName = side ? "RED" : "BLUE";
        rowLabel(scene, box, sideName, t.keysRows[side], t, side ? palette::RedText : palette::BlueText);
        for (int dir = 0; dir < 4; ++dir) {
            // side and dir are captured by value, since each button must remember its own pair
            // after the loops have moved on.
            eng::Button& b = pageButton(scene, box, sideName + " Key " + game::PlayerSettings::kDirectionNames[dir], "",
                                        {t.keyX[dir], t.keysRows[side]}, {t.keyWidth - 10, 40},
                                        [&panel, side, dir] { panel.listen(side, dir); }, 15);
            panel.keyText[side][dir] = buttonText(b);
            // Read after pageButton has made the button focusable; before that there would be no
            // Focusable to find.
            panel.keyFocus[side][dir] = b.object().getComponent<eng::Focusable>();
        }
    }

    panel.message = &ui::label(scene, box, "Options Message", "", Anchor::bottom(), {0, t.messageFromBottom}, {760, 28}, 16,
                               palette::Gold, false);
    // The bottom bar calls ui::button directly, so these buttons keep its default font size and
    // each needs its own focusable call.
    eng::Button& back = ui::button(scene, box, "Options Back", "BACK", Anchor::bottom(), {150, t.barFromBottom}, {200, 46},
                                   [&panel] { panel.close(); }, palette::Blue);
    focusable(&back.object(), PlayerSettingsPanel::kScreen);
    eng::Button& reset = ui::button(scene, box, "Options Reset Keys", "RESET KEYS", Anchor::bottom(), {-80, t.barFromBottom},
                                    {220, 46}, [&panel] { panel.resetKeys(); }, palette::Button);
    focusable(&reset.object(), PlayerSettingsPanel::kScreen);
#ifndef NDEBUG
    // The developer's fresh start (every stored setting deleted): debug builds only.
    eng::Button& wipe = ui::button(scene, box, "Options Restart", "WIPE (DEBUG)", Anchor::bottom(), {-300, t.barFromBottom},
                                   {180, 46}, [&scene] {
                                       // The manager is looked up when the button is pressed, not
                                       // when the page is built. If the object or its component is
                                       // absent, the press does nothing.
                                       if (SceneObject* o = scene.find("UmpManager"))
                                           if (auto* ump = o->getComponent<game::UmpManager>()) ump->Restart();
                                   },
                                   Color(0.45f, 0.16f, 0.16f));
    focusable(&wipe.object(), PlayerSettingsPanel::kScreen);
#endif
    // Found by the name stepper builds from "SOUND" plus " Down", so renaming that row leaves
    // firstFocus null unless this string changes too.
    panel.firstFocus = scene.findIncludingInactive("SOUND Down") ? scene.findIncludingInactive("SOUND Down")->getComponent<eng::Focusable>()
                                                                 : nullptr;
    page->setActive(false);

    // The settings box's way in.
    eng::Button& open = ui::button(scene, settingsBox, "Options Button", "MORE OPTIONS", Anchor::bottom(), {0, 38},
                                   {300, 48}, [&panel] { panel.open(); }, palette::Button);
    if (auto* txt = buttonText(open)) txt->fontSize = 17;
    // This button stands on the settings box, so it is registered under the Settings screen and
    // not under the page's own.
    focusable(&open.object(), game::SelectItemsScript::Settings);
    panel.openFocus = open.object().getComponent<eng::Focusable>();
    refs.settingsPage = &panel;
}

} // namespace content::menu
