// Build index 1, "Menu": a plain screen with the three starts (one player against the AI,
// two players on one screen, quit).
#include <algorithm>
#include <string>

#include "content/Common.h"
#include "content/MatchConfig.h"
#include "content/Palette.h"
#include "content/SceneBuilders.h"
#include "content/UiKit.h"
#include "content/ads/AdScreens.h"
#include "content/ads/AdsSettings.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "game/GameContext.h"
#include "game/match/Forpanel.h"
#include "game/match/GameManager.h"
#include "game/match/MatchMarkers.h"
#include "game/match/TransitionScene.h"
#include "game/menus/SelectItemsScript.h"
#include "game/modes/ForOnlineMOde.h"

namespace content {
namespace {

using namespace eng;

game::GameManager& config() { return *game::GameManager::instance; }

void startOnePlayer(Runtime& rt) {
    game::GameManager& gm = config();
    gm.ForPlayer1();
    gm.HBtn();
    game::Store(rt.prefs()).add(game::keys::Levels, 1);
}

void startTwoPlayers(Runtime& rt) {
    game::GameManager& gm = config();
    gm.OnePlayer = false;
    gm.Survival = false;
    gm.player2Te = "Player 2";
    gm._FightFun();
    gm.HBtn();
    game::Store(rt.prefs()).add(game::keys::Levels, 1);
}

constexpr const char* kLevelNames[9] = {"Beginner", "Amateur", "Hustler", "Semi-Pro", "Professional",
                                        "Master", "Champ", "Superstar", "Legend"};

std::string levelText(int level) { return "AI: " + std::string(kLevelNames[level - 1]) + " (" + std::to_string(level) + ")"; }
std::string barsText(bool on) { return on ? "HEALTH BARS: ON" : "HEALTH BARS: OFF"; }

// The plain menu's three tiers, top to bottom: the title, the starts, the settings row.
struct MenuLayout {
    float titleTop = 44;      // the title's top edge below the screen's top
    float titleHeight = 110;
    float rowBottom = 96;     // the settings row above the screen's bottom, clear of the banner ad (50 high)
    float rowHeight = 58;
    float gap = 16;           // the least room between two tiers
    float bandTop() const { return titleTop + titleHeight + gap; }
    float bandBottom() const { return rowBottom + rowHeight + gap; }
};

// The two match settings of the plain menu: the AI level and the health-bar rule.
// `built` is this visit's copy: on the first visit it becomes the configuration, later the first one stays.
void settingsRow(Scene& scene, SceneObject* parent, game::GameManager& built, const MenuLayout& layout) {
    const float y = layout.rowBottom;
    game::GameManager& gm = game::GameManager::instance ? *game::GameManager::instance : built;
    Text& level = ui::label(scene, parent, "AI Level", levelText(gm.AiLevel), ui::Anchor::bottom(), {-250, y + 4},
                            {360, layout.rowHeight - 8}, 28, palette::TextDim);
    Text* levelPtr = &level;
    auto step = [levelPtr](int d) {
        game::GameManager& g = config();
        g.AiLevel = std::clamp(g.AiLevel + d, 1, 9);
        levelPtr->text = levelText(g.AiLevel);
    };
    ui::button(scene, parent, "AI Easier", "<", ui::Anchor::bottom(), {-470, y}, {64, layout.rowHeight}, [step] { step(-1); },
               palette::Button);
    ui::button(scene, parent, "AI Harder", ">", ui::Anchor::bottom(), {-30, y}, {64, layout.rowHeight}, [step] { step(1); },
               palette::Button);
    Text* bars = nullptr;
    eng::Button& toggle = ui::button(scene, parent, "Health Bars", barsText(gm.HealthBar), ui::Anchor::bottom(),
                                     {300, y}, {360, layout.rowHeight}, [] {}, palette::Button);
    bars = toggle.object().transform().child(0).object().getComponent<Text>();
    toggle.onClick = [bars] {
        game::GameManager& g = config();
        g.HealthBar = !g.HealthBar;
        if (bars) bars->text = barsText(g.HealthBar);
    };
}

// The black fade that covers the screen when a fight starts.
void fadeOverlay(Scene& scene, SceneObject* camera) {
    SceneObject* fade = scene.createObject("Transition", camera);
    fade->transform().setLocalPosition({0, 0, 1});
    fade->addComponent<SpriteRenderer>(Shape::rect({400, 400}), Color(0, 0, 0, 0), 1000).sortingLayer = 10;
    fade->addComponent<game::TransitionScene>().SpeedTrans = 0.08f;
    fade->setActive(false);
}

} // namespace

void buildMenuScene(Scene& scene) {
    Runtime& rt = scene.runtime();
    // A visit to the menu ends story play and the online-style match (their flags belong to
    // the main menu's instance, which this plain menu does not have yet).
    game::SelectItemsScript::ischeckTournament = false;
    game::ForOnlineMOde::ischeckOnlinemode = false;
    Camera& cam = mainCamera(scene, 5, {0, 0, -10}, palette::Night);
    soundEffect(scene);
    game::GameManager& built = buildGameManager(scene);
    fadeOverlay(scene, &cam.object());
    music(scene, 0.35f);

    SceneObject* canvas = ui::canvas(scene, "Menu Canvas", 0);
    auto& holder = canvas->addComponent<game::Forpanel>();
    SceneObject* main = ui::element(scene, canvas, "Main Panel", ui::Anchor::stretch(), {0, 0}, {0, 0});
    holder.mainPanel = main;
    const MenuLayout layout;
    ui::label(scene, main, "Titre", "RAGDOLL DUEL", ui::Anchor::top(), {0, -layout.titleTop}, {800, layout.titleHeight},
              88, palette::Text)
        .object()
        .addComponent<game::MenuType>();
    // The starts sit in the band between the title and the settings row, so a short screen
    // (21:9) brings them closer to both instead of onto the row.
    SceneObject* column = ui::band(scene, main, "Starts", layout.bandTop(), layout.bandBottom());
    ui::button(scene, column, "One Player", "1 PLAYER", ui::Anchor::centre(), {0, 104}, {380, 90},
               [&rt] { startOnePlayer(rt); }, palette::Blue);
    ui::button(scene, column, "Two Players", "2 PLAYERS", ui::Anchor::centre(), {0, 0}, {380, 90},
               [&rt] { startTwoPlayers(rt); }, palette::Red);
    ui::button(scene, column, "Quit", "QUIT", ui::Anchor::centre(), {0, -104}, {380, 80},
               [&rt] { rt.device().quit(); }, palette::Button);
    settingsRow(scene, main, built, layout);
    menuAds(scene, canvas, main, AdsSettings{});

    SceneObject* loading = ui::panel(scene, canvas, "Loading Panel", ui::Anchor::stretch(), {0, 0}, {0, 0},
                                     palette::Night, Shape::rect({1, 1}));
    ui::label(scene, loading, "Loading Text", "LOADING...", ui::Anchor::centre(), {0, 0}, {600, 80}, 48, palette::Text);
    loading->setActive(false);
    holder.LoadingPanel = loading;
}

} // namespace content
