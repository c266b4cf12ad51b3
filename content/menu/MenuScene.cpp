// Build index 1, "Menu": the first screen (the world's touch menu with the two previews, the
// coin bar, the links and the settings button) and the panels of the main menu, all driven by
// SelectItemsScript and GameManager's touch rows; keys and pads move a focus over them.
#include "content/Common.h"
#include "content/MatchConfig.h"
#include "content/Palette.h"
#include "content/SceneBuilders.h"
#include "content/UiKit.h"
#include "content/ads/AdScreens.h"
#include "content/ads/AdsSettings.h"
#include "content/menu/MenuBuild.h"
#include "content/menu/SettingsPage.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/privacypolicy.h"
#include "game/match/Forpanel.h"
#include "game/match/GameManager.h"
#include "game/modes/PracticeArena.h"
#include "game/match/TransitionScene.h"
#include "game/menus/PlayerSettingsPanel.h"
#include "game/menus/SelectItemsScript.h"
#include "game/menus/WorldMenu.h"

namespace content {
namespace {

using namespace eng;

// The black fade that covers the screen when a fight starts.
void fadeOverlay(Scene& scene, SceneObject* camera) {
    SceneObject* fade = scene.createObject("Transition", camera);
    fade->transform().setLocalPosition({0, 0, 1});
    fade->addComponent<SpriteRenderer>(Shape::rect({400, 400}), Color(0, 0, 0, 0), 1000).sortingLayer = 10;
    fade->addComponent<game::TransitionScene>().SpeedTrans = 0.08f;
    fade->setActive(false);
}

// The links of the build (a setting each; nothing of the player's): the ad layer's privacy page
// and store page, and the rest beside them.
game::MenuLinks menuLinks(const AdsSettings& ads) {
    game::MenuLinks l;
    l.rateLinkPrefix = "https://ragdoll-duel.example/store?id=";
    l.packageId = "studio.ragdollduel";
    l.privacyPolicy = ads.privacyPolicyUrl;
    l.developerPage = "https://ragdoll-duel.example/developer";
    l.crossPromo1 = "https://ragdoll-duel.example/store?id=studio.ragdollduel.kart";
    l.crossPromo2 = "https://ragdoll-duel.example/store?id=studio.ragdollduel.golf";
    return l;
}

// The ad layer's pieces of the menu (built only in a run with the outside services): the
// retention counter, the first screen's big-banner rule, the video for coins (beside the coin
// bar), the privacy notice (which holds the blue box back until it is accepted). Its rating
// button would be a second one: the side column's RATE is the menu's.
void adPieces(Scene& scene, SceneObject* canvas, SceneObject* firstScreen, const AdsSettings& ads,
              const menu::MenuTuning& t, game::SelectItemsScript& menuScript) {
    menuAds(scene, canvas, firstScreen, ads);
    auto childNamed = [firstScreen](const char* name) -> SceneObject* {
        for (SceneObject* c : firstScreen->children())
            if (c->name() == name) return c;
        return nullptr;
    };
    if (SceneObject* coins = childNamed("Coins")) coins->setActive(false);   // the coin bar shows them
    if (SceneObject* rate = childNamed("Rate Us")) rate->setActive(false);
    if (SceneObject* video = childNamed("Watch Video")) {
        auto* r = video->getComponent<RectTransform>();
        r->setAnchors({0, 1}, {0, 1});
        r->setPivot({0, 1});
        r->setSizeDelta({170, t.coinHeight});
        r->setAnchoredPosition({t.margin + t.coinWidth + 10, -t.margin - 8});
        if (auto* label = video->transform().child(0).object().getComponent<Text>()) label->fontSize = 16;
        menu::focusable(video, game::SelectItemsScript::FirstScreen);
    }
    if (SceneObject* notice = scene.findIncludingInactive("Privacy Policy"))
        if (auto* pp = notice->getComponent<game::privacypolicy>()) pp->player1Select = menuScript.player1Select;
}

// The frame the keys and pads move: four gold edges on a canvas above everything.
RectTransform* focusFrame(Scene& scene) {
    SceneObject* canvas = ui::canvas(scene, "Focus Canvas", 90);
    SceneObject* frame = ui::element(scene, canvas, "Focus Frame", ui::Anchor::bottomLeft(), {0, 0}, {10, 10});
    auto* rt = frame->getComponent<RectTransform>();
    rt->setPivot({0, 0});
    menu::uiFrame(scene, frame, "Focus Edge", Color(0.55f, 0.95f, 1.0f), 4, 0);
    frame->setActive(false);
    return rt;
}

} // namespace

void buildMenuScene(Scene& scene) {
    Runtime& rt = scene.runtime();
    menu::applyPlayerSettings(rt);
    Camera& cam = mainCamera(scene, 5, {0, 0, -10}, palette::Night);
    soundEffect(scene);
    game::GameManager& built = buildGameManager(scene);
    // The first visit's copy becomes the configuration; a later visit's copy destroys itself
    // and the rows go to the first one.
    game::GameManager& gm = game::GameManager::instance ? *game::GameManager::instance : built;
    game::PracticeArena::end();   // back from a practice (the menu chooses its weapons again)
    const AdsSettings ads;
    gm.storePageUrl = ads.storeUrl;
    gm.privacyPolicyUrl = ads.privacyPolicyUrl;
    fadeOverlay(scene, &cam.object());
    music(scene, 0.35f);

    SceneObject* canvas = ui::canvas(scene, "Menu Canvas", 0);
    auto& holder = canvas->addComponent<game::Forpanel>();
    // The controller's first child holds the customisation panel; the first screen's slots follow.
    SceneObject* selection = ui::element(scene, canvas, "Selection", ui::Anchor::stretch(), {0, 0}, {0, 0});
    auto& menuScript = canvas->addComponent<game::SelectItemsScript>();
    menuScript.cam = &cam;
    menuScript.links = menuLinks(ads);
    SceneObject* first = ui::element(scene, canvas, "First Screen", ui::Anchor::stretch(), {0, 0}, {0, 0});
    holder.mainPanel = first;

    menu::MenuTuning t;
    menu::MenuRefs refs;
    refs.camera = &cam.object();
    refs.canvas = canvas;
    refs.firstScreen = first;
    refs.band = ui::band(scene, first, "Band", t.topStrip, t.bandBottom());
    refs.config = &gm;
    refs.menu = &menuScript;
    SceneObject* worldMenu = scene.createObject("World Menu");
    refs.world = &worldMenu->addComponent<game::WorldMenu>();
    menu::buildWorldMenu(scene, refs, t);
    menu::buildPanels(scene, refs, t);
    adPieces(scene, canvas, first, ads, t, menuScript);
    (void)selection;

    // The keys and pads: the screens' focus and the back key of the panels.
    auto& nav = canvas->addComponent<FocusNavigator>();
    nav.frame = focusFrame(scene);
    game::PlayerSettingsPanel* options = refs.settingsPage;
    nav.onBack = [&menuScript, options](int screen) {
        if (options && (screen == game::PlayerSettingsPanel::kScreen || screen == game::PlayerSettingsPanel::kListening))
            return options->back();
        return menuScript.goBack();
    };
    if (options) options->navigator = &nav;
    menuScript.navigator = &nav;
    if (SceneObject* sound = scene.find("Sound Button")) menu::focusable(sound, game::SelectItemsScript::FirstScreen);
    const char* firsts[4] = {"Go", "Tab WEAPONS", "Level 1", "Story Level 1"};
    for (int s = 0; s < 4; ++s)
        if (SceneObject* o = scene.findIncludingInactive(firsts[s])) menuScript.screenFocus[s] = o->getComponent<Focusable>();

    SceneObject* loading = ui::panel(scene, canvas, "Loading Panel", ui::Anchor::stretch(), {0, 0}, {0, 0},
                                     palette::Night, Shape::rect({1, 1}));
    ui::label(scene, loading, "Loading Text", "LOADING...", ui::Anchor::centre(), {0, 0}, {600, 80}, 48, palette::Text);
    loading->setActive(false);
    holder.LoadingPanel = loading;
    (void)rt;
}

} // namespace content
