// The fight's skin offer: on the loads where the bootstrap may offer a locked skin, a panel
// over the still fighters shows that skin on a small fighter, with WATCH VIDEO, a close
// button and the five-second countdown. The bootstrap shows it when it does offer one
// (GameBeginManager::panelWatchVideo[0]); a paid video opens the skin and dresses the blue
// fighter in it for this fight. The panel is not built where no video could pay for it (no
// ad layer, no rewarded video loaded on either network, as with --no-ads), nor in the
// practice arena or the online-style match, whose own screens hold the fight's opening.
//
// The card and the fighter are drawn in the world under the camera (the fighter's parts are
// sprites), pinned to a slot of the panel's own canvas; the texts and buttons are on that
// canvas, above them. Keys and pads: Enter (a pad's A) presses the focused button, WATCH
// VIDEO first; Escape (a pad's B) closes the panel.
#include <SDL.h>

#include "content/FightRefs.h"
#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/appearance/Appearance.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsContext.h"
#include "game/ads/AdsManager.h"
#include "game/match/GameBeginManager.h"
#include "game/match/HudPin.h"
#include "game/match/Revive.h"
#include "game/menus/ChangeBodyPart.h"
#include "game/menus/ManualChangeBodyPart.h"
#include "game/menus/OnGameRewardScript.h"
#include "game/menus/RewardedVideoAdCaller.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/modes/PracticeArena.h"
#include "services/Services.h"

namespace content {
namespace {

using namespace eng;

struct OfferLook {
    Vec2 slotSize{640, 320};      // canvas units: the card
    float slotY = -60;            // below the centre: clear of the match's banner at the top
    float cardRound = 0.12f;      // corner radius, in card heights
    float edge = 0.025f;          // the gold edge around it
    int hudLayer = 5;             // over the fight's HUD pieces (orders up to 63)
    int dimOrder = 64, cardOrder = 66, fighterOrder = 70;
    float fighterX = -0.6f;       // the small fighter's feet, in card heights from its centre
    float fighterY = -0.36f;
    float fighterScale = 0.15f;
    float textX = 120;            // the right part of the card, canvas units from its centre
    Color dim{0, 0, 0, 0.55f};
    Color light{0.30f, 0.34f, 0.48f};   // the disc the small fighter stands in front of
    float lightSize = 0.72f;
    Color video{0.16f, 0.5f, 0.3f};
};

// A rewarded video is loaded on one of the networks: a WATCH VIDEO pressed now can pay.
bool aVideoCanPay() {
    services::Services* outside = game::outside();
    if (!game::AdsManager::instance || !outside) return false;
    return outside->ads().mediation().isReady(services::AdFormat::Rewarded) ||
           outside->ads().second().isReady(services::AdFormat::Rewarded);
}

// Enter on the first key press presses the focused button: the navigator's first key only
// shows its frame, and a panel that closes in five seconds should not take two presses.
class OfferKeys : public Component {
public:
    FocusNavigator* navigator = nullptr;

protected:
    void update() override {
        const bool shownBefore = frameWasShown_;
        frameWasShown_ = navigator && navigator->frameShown();
        const Input& in = runtime().input();
        const bool activate = in.keyPressed(SDL_SCANCODE_RETURN) || in.keyPressed(SDL_SCANCODE_KP_ENTER) ||
                              in.keyPressed(SDL_SCANCODE_SPACE) || in.keyPressed(SDL_SCANCODE_SELECT);
        if (!activate || shownBefore || !navigator) return;
        if (Focusable* f = navigator->focused(); f && f->canFocus()) f->activate();
    }
    void onEnable() override { frameWasShown_ = false; }

private:
    bool frameWasShown_ = false;
};

// The offered skin on a standing fighter: the preview's parts show the bootstrap's skin
// (ManualChangeBodyPart with isGame) instead of the menu's choice.
void offeredSkinFighter(Scene& scene, SceneObject* card, const OfferLook& look) {
    appearance::PreviewSpec spec;
    spec.name = "Offer Fighter";
    spec.position = {look.fighterX, look.fighterY, -0.1f};
    spec.scale = look.fighterScale;
    spec.orderBase = look.fighterOrder;
    appearance::PreviewFighter f = appearance::buildPreviewFighter(scene, card, spec);
    for (SceneObject* part : f.dressing.dressedParts) {
        auto* dressed = part->getComponent<game::ChangeBodyPart>();
        if (!dressed) continue;
        dressed->PlayerName = "Offer";   // a name of no side: it leaves the pictures alone
        auto& shown = part->addComponent<game::ManualChangeBodyPart>();
        shown.playerSkinsUpdated = dressed->playerSkinsUpdated;
        shown.spriteInt = dressed->spriteInt;
        shown.sideColor = dressed->sideColor;
        shown.isGame = true;
    }
    for (SpriteRenderer* s : f.root->getComponentsInChildren<SpriteRenderer>(true)) s->sortingLayer = look.hudLayer;
}

} // namespace

void buildFightOffer(Scene& scene, FightRefs& refs) {
    game::GameBeginManager* boot = refs.boot;
    if (!boot || !refs.camera || !game::GameBeginManager::mayOfferSkin()) return;
    if (game::PracticeArena::on || game::ForOnlineMOde::ischeckOnlinemode || !aVideoCanPay()) return;
    const OfferLook look;
    const float w = look.slotSize.x / look.slotSize.y;

    SceneObject* root = scene.createObject("Skin Offer", &refs.camera->object());
    root->transform().setLocalPosition({0, 0, 9});
    SceneObject* dim = scene.createObject("Skin Offer Dim", root);
    dim->addComponent<SpriteRenderer>(Shape::rect({400, 400}), look.dim, look.dimOrder).sortingLayer = look.hudLayer;

    SceneObject* canvas = ui::canvas(scene, "Skin Offer Canvas", 14, root);
    SceneObject* slot = ui::element(scene, canvas, "Skin Offer Slot", ui::Anchor::centre(), {0, look.slotY}, look.slotSize);

    SceneObject* card = scene.createObject("Skin Offer Card", root);
    auto& pin = card->addComponent<game::HudPin>();
    pin.slot = slot->getComponent<RectTransform>();
    pin.keepAspect = true;
    SceneObject* accent = scene.createObject("Skin Offer Edge", card);
    accent->addComponent<SpriteRenderer>(Shape::rounded({w + 2 * look.edge, 1 + 2 * look.edge}, look.cardRound + look.edge),
                                         palette::Gold, look.cardOrder - 1)
        .sortingLayer = look.hudLayer;
    SceneObject* face = scene.createObject("Skin Offer Face", card);
    face->addComponent<SpriteRenderer>(Shape::rounded({w, 1}, look.cardRound), palette::Panel.withAlpha(1), look.cardOrder)
        .sortingLayer = look.hudLayer;
    SceneObject* light = scene.createObject("Skin Offer Light", card);
    light->transform().setLocalPosition({look.fighterX, 0, 0});
    light->addComponent<SpriteRenderer>(Shape::circle(look.lightSize), look.light, look.cardOrder + 1).sortingLayer =
        look.hudLayer;
    offeredSkinFighter(scene, card, look);

    auto& offer = root->addComponent<game::OnGameRewardScript>();
    auto& caller = root->addComponent<game::RewardedVideoAdCaller>();
    caller.isGameSkin = true;
    caller._gamebeginManager = boot;
    caller.panel = root;

    const float x = look.textX;
    ui::label(scene, slot, "Skin Offer Title", "NEW SKIN!", ui::Anchor::centre(), {x, 112}, {360, 56}, 40, palette::Gold);
    ui::label(scene, slot, "Skin Offer Text", "Watch a video to wear it now", ui::Anchor::centre(), {x, 62}, {380, 34}, 22,
              palette::Text, false);
    Button& watch = ui::button(scene, slot, "Skin Offer Watch Video", "WATCH VIDEO", ui::Anchor::centre(), {x, -18},
                               {300, 74}, [&caller] { caller.WatchRewardedVideo(); }, look.video);
    caller.btn = &watch.object();
    Text& counter = ui::label(scene, slot, "Skin Offer Countdown", "00:05", ui::Anchor::centre(), {x, -100}, {200, 44},
                              32, palette::TextDim);
    auto close = [&offer] {
        offer.cross();
        game::GameBeginManager::isStop = false;
    };
    Button& cross = ui::iconButton(scene, slot, "Skin Offer Close", ui::Anchor::topRight(), {26, 26}, 60, close,
                                   palette::Button);
    ui::iconPart(scene, &cross.object(), "Skin Offer Close Cross", {0, 0}, {30, 30}, palette::Icon, ui::icons::cross(0.22f));

    auto& countdown = root->addComponent<game::Revive>();
    countdown.TimeCount = 5;
    countdown.counterText = &counter;
    countdown.panel = root;

    // The keys and pads: the two buttons, WATCH VIDEO first; the back key closes.
    auto& nav = root->addComponent<FocusNavigator>();
    nav.onBack = [close](int) {
        close();
        return true;
    };
    SceneObject* frame = ui::element(scene, canvas, "Skin Offer Focus", ui::Anchor::bottomLeft(), {0, 0}, {10, 10});
    frame->getComponent<RectTransform>()->setPivot({0, 0});
    Shape ring = Shape::rounded({1, 1}, 20);
    ring.outlineWidth = 4;
    ring.outlineColor = Color(0.55f, 0.95f, 1.0f);
    frame->addComponent<Image>(ring, Color::clear()).raycastTarget = false;
    frame->setActive(false);
    nav.frame = frame->getComponent<RectTransform>();
    watch.object().addComponent<Focusable>();
    cross.object().addComponent<Focusable>();
    nav.focus(watch.getComponent<Focusable>());
    root->addComponent<OfferKeys>().navigator = &nav;

    root->setActive(false);
    boot->panelWatchVideo = {root};
}

} // namespace content
