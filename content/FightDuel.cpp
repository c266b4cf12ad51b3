// The duel inside the fight scene: every weapon of both sides with its hit rules, the limb
// components of the fighters, the health bars with their hit indicators, the rating prompt,
// and the fight camera that frames both fighters.
#include "content/FightRefs.h"
#include "content/Palette.h"
#include "content/Weapons.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/MultiPlayerJoyStick.h"
#include "game/fighters/StickBase.h"
#include "game/fighters/ZoomScaledHud.h"
#include "game/fighters/skinad.h"
#include "game/match/barre.h"
#include "game/weapons/WeaponManager.h"

namespace content {
namespace {

using namespace eng;
namespace layers = game::layers;

constexpr int kHudLayer = 5;

struct DuelTuning {
    float cameraTwoPlayerFocus = 12;   // smallest camera size of a two-player survival run
    float cameraDelay = 0;
    Color hitFlash{0.50f, 0.13f, 0.12f, 0};  // the health lost lately, dark so a lost bar reads empty (100 steps)
    Color hitGlow{0.55f, 1.0f, 0.6f, 0};     // the line over a bar that was just hit
    Color barBack{0.05f, 0.06f, 0.09f, 0.85f};
    float barX = 11.0f;      // frame centres, camera-local, at the reference zoom
    float barY = 11.3f;
    float barWidth = 11;
};

// A weapon never touches its own fighter or the other pieces of its own side; an untouchable
// part (layer 20) touches only the ground.
void weaponLayers(PhysicsWorld& w) {
    for (int weapon : {layers::BlueWeapon, layers::BlueSpecialWeapon}) {
        w.setLayersCollide(weapon, layers::BlueParts, false);
        w.setLayersCollide(weapon, layers::BlueWeapon, false);
        w.setLayersCollide(weapon, layers::BlueSpecialWeapon, false);
    }
    for (int weapon : {layers::RedWeapon, layers::RedSpecialWeapon}) {
        w.setLayersCollide(weapon, layers::RedParts, false);
        w.setLayersCollide(weapon, layers::RedWeapon, false);
        w.setLayersCollide(weapon, layers::RedSpecialWeapon, false);
    }
    for (int other : {layers::BlueParts, layers::BlueWeapon, layers::RedParts, layers::RedWeapon,
                      layers::BlueSpecialWeapon, layers::RedSpecialWeapon, layers::Untouchable})
        w.setLayersCollide(layers::Untouchable, other, false);
}

SpriteRenderer& hudRect(Scene& scene, SceneObject* parent, const char* name, Vec2 size, Vec2 at, Color c, int order) {
    SceneObject* o = scene.createObject(name, parent);
    o->transform().setLocalPosition({at.x, at.y, 0});
    auto& s = o->addComponent<SpriteRenderer>(Shape::rect(size), c, order);
    s.sortingLayer = kHudLayer;
    return s;
}

// The bar object of the scene gets its barre; its frame gets a backing, the two hit
// indicators and the zoom follower.
game::barre* healthBar(Scene& scene, SceneObject* bar, bool measuresRed, const DuelTuning& t) {
    if (!bar) return nullptr;
    SceneObject* frame = bar->parent();
    auto& b = bar->addComponent<game::barre>();
    b.Hp = 1;
    b.HpMemo = 1;
    b.SurvivalModeOff = true;
    b.playerOne = measuresRed;
    if (frame) {
        frame->transform().setLocalPosition({measuresRed ? t.barX : -t.barX, t.barY, 10});
        frame->transform().setLocalScale({t.barWidth, 1, 1});
        hudRect(scene, frame, "Barre Fond", {1.03f, 1.35f}, {0, 0}, t.barBack, 38);
        b.TexteRouge = &hudRect(scene, frame, "TexteRouge", {1, 0.9f}, {0, 0}, t.hitFlash, 40);
        b.TexteVert = &hudRect(scene, frame, "TexteVert", {1.03f, 0.18f}, {0, 0.62f}, t.hitGlow, 42);
        frame->addComponent<game::ZoomScaledHud>();
    }
    return &b;
}

// Shown after many rounds decided by a bomb: a panel with the question and its two answers.
void ratingPrompt(Scene& scene, SceneObject* camera) {
    SceneObject* rate = scene.createObject(game::names::RateButton, camera);
    rate->transform().setLocalPosition({0, -3.5f, 10});
    Shape panel = Shape::rounded({13, 3.2f}, 0.8f);
    panel.outlineWidth = 0.12f;
    panel.outlineColor = palette::PanelEdge;
    auto& sprite = rate->addComponent<SpriteRenderer>(panel, palette::Panel, 55);
    sprite.sortingLayer = kHudLayer;
    sprite.setEnabled(false);
    auto& text = rate->addComponent<TextMesh>();
    text.text = "Enjoying the duel? Rate us!      YES      NO";
    text.characterSize = 0.8f;
    text.sortingLayer = kHudLayer;
    text.sortingOrder = 56;
    text.setEnabled(false);
    for (auto [name, x] : {std::pair{"Yes", 2.4f}, std::pair{"No", 4.6f}}) {
        SceneObject* answer = scene.createObject(name, rate);
        answer->transform().setLocalPosition({x, 0, 0});
        auto& box = answer->addComponent<BoxCollider>(Vec2{1.8f, 1.2f});
        box.setTrigger(true);
        box.setEnabled(false);
    }
    rate->addComponent<game::ZoomScaledHud>();
}

// Every visible part of a fighter carries the limb component (its colour and the hit rules
// of the body).
void limbs(const FighterRefs& f, bool red, game::barre* blueBar, game::barre* redBar) {
    if (!f.root) return;
    f.root->forEachInHierarchy([&](SceneObject& o) {
        int layer = o.layer();
        if (layer != layers::BlueParts && layer != layers::RedParts) return;
        if (!o.getComponent<SpriteRenderer>() || !o.getComponent<RigidBody>() || o.getComponent<game::skinad>()) return;
        auto& s = o.addComponent<game::skinad>();
        s.Player1 = red;
        s.JoueurVIe = blueBar;
        s.JoueurVIe2 = redBar;
    });
}

} // namespace

void wireDuel(Scene& scene, FightRefs& refs) {
    const DuelTuning t;
    weaponLayers(scene.physics());

    game::barre* blueBar = healthBar(scene, refs.barLeft, false, t);
    game::barre* redBar = healthBar(scene, refs.barRight, true, t);
    if (refs.endMessage) refs.endMessage->addComponent<game::ZoomScaledHud>();
    SceneObject* camObj = refs.camera ? &refs.camera->object() : nullptr;
    if (camObj) ratingPrompt(scene, camObj);

    auto* left = refs.leftStick ? refs.leftStick->getComponent<game::LeftJoystick>() : nullptr;
    auto* right = refs.rightStick ? refs.rightStick->getComponent<game::RightJoystick>() : nullptr;
    // After the bootstrap, so that its start (which builds the arena) runs first.
    auto& wm = scene.createObject("WeaponManager")->addComponent<game::WeaponManager>();
    WeaponSide blue{false, &refs.blue, &refs.red, redBar, buildSpark(scene, false), left, right};
    WeaponSide red{true, &refs.red, &refs.blue, blueBar, buildSpark(scene, true), left, right};
    buildWeapons(scene, wm, blue);
    buildWeapons(scene, wm, red);

    limbs(refs.blue, false, blueBar, redBar);
    limbs(refs.red, true, blueBar, redBar);

    if (camObj) {
        auto& follow = camObj->addComponent<game::MultiPlayerJoyStick>();
        follow.cam = refs.camera;
        follow.tailleCamera = refs.camera->orthographicSize;
        follow.delay = t.cameraDelay;
        follow.TwoPlayerFocusValue = t.cameraTwoPlayerFocus;
        follow.Joueur = refs.blue.head ? &refs.blue.head->object() : refs.blue.root;
        follow.Joueur2 = refs.red.head ? &refs.red.head->object() : refs.red.root;
    }
}

} // namespace content
