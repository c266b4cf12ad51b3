#pragma once
// The menu scene's builder, in parts: the first screen in the world (the touch menu with the
// two previews) and the canvas panels. The menu's tuning values are here, in canvas units of
// the 1280 x 720 reference screen; every size is chosen to fit the shortest screen of the
// menu (21:9, 628 units high) and the narrowest (4:3, 1108 wide).

#include <vector>

#include "content/appearance/Appearance.h"
#include "content/menu/MenuKit.h"

namespace eng {
class Scene;
class SceneObject;
class FocusNavigator;
} // namespace eng

namespace game {
class GameManager;
class SelectItemsScript;
class WorldMenu;
class PlayerSettingsPanel;
} // namespace game

namespace content::menu {

struct MenuTuning {
    // The top strip: the coin bar, the title, the settings and sound buttons.
    float margin = 20;
    float topStrip = 100;        // from the screen's top to the band
    float titleHeight = 72;
    float titleWidth = 560;
    float coinWidth = 200, coinHeight = 60;
    float settingsButton = 76;   // square, left of the sound button
    // The side column of links.
    float sideButton = 54, sideGap = 8, sideTop = 116;
    // The bottom row of match settings, above the banner's strip.
    float bannerStrip = 54;
    float rowHeight = 56;
    float rowGap = 14;
    // The two preview boxes and the strips under them.
    float boxWidth = 230, boxHeight = 196;
    float boxInset = 96;         // from the screen's side to the box (the side column)
    float stripRow = 42, stripGap = 6;
    // The play buttons in the middle.
    float playWidth = 270, playHeight = 54, playGap = 9, goHeight = 66;
    // The customisation panel between the boxes.
    float panelGap = 14;         // from the boxes
    float panelTop = 96, panelBottom = 58;
    float cell = 48, cellGap = 5;
    int columns = 7;

    float bandBottom() const { return bannerStrip + rowHeight + rowGap; }
};

// What the parts hand each other.
struct MenuRefs {
    eng::SceneObject* camera = nullptr;
    eng::SceneObject* canvas = nullptr;       // the menu canvas (SelectItemsScript's object)
    eng::SceneObject* firstScreen = nullptr;  // its first child's sibling: the slots of the world menu
    eng::SceneObject* band = nullptr;         // the middle band of the first screen
    game::GameManager* config = nullptr;      // the configuration the rows change
    game::SelectItemsScript* menu = nullptr;
    game::WorldMenu* world = nullptr;
    eng::FocusNavigator* navigator = nullptr;
    appearance::PreviewFighter blue, red;
    game::PlayerSettingsPanel* settingsPage = nullptr;   // the settings panel's OPTIONS page
};

// The world's first screen: title, preview boxes with their strips, play buttons, the row of
// match settings (MenuWorld.cpp).
void buildWorldMenu(eng::Scene& scene, MenuRefs& refs, const MenuTuning& t);
// The canvas: coin bar, settings button, side links, the customisation, settings, story and
// claim panels (MenuPanels.cpp).
void buildPanels(eng::Scene& scene, MenuRefs& refs, const MenuTuning& t);
// The rewards: the DAILY and SPIN buttons, the daily boxes, the prize wheel, the claim and the
// watch-video button's caller (RewardPanels.cpp; buildPanels calls it last).
void buildRewardPanels(eng::Scene& scene, MenuRefs& refs, const MenuTuning& t);

// Marks an object for the keys and pads on a screen of the menu; a world object activates as
// a touch on it would.
void focusable(eng::SceneObject* o, int screen, game::GameManager* touchRows = nullptr);

} // namespace content::menu
