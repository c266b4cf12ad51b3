// The duel inside the fight scene: the weapon manager with the builder of the catalogue's rows
// (it builds the weapons the selection keeps), the hit sparks, the limb components of the
// fighters, the health bars with their hit indicators, the rating prompt, and the fight camera
// that frames both fighters.
#include <array>
#include <memory>

#include "content/FightRefs.h"
#include "content/Palette.h"
#include "content/weapons/Catalogue.h"
#include "content/weapons/ComponentsByName.h"
#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/MultiPlayerJoyStick.h"
#include "game/fighters/ParticleAutoDisable.h"
#include "game/fighters/StickBase.h"
#include "game/fighters/ZoomScaledHud.h"
#include "game/fighters/skinad.h"
#include "game/match/GameManager.h"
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

// The bar object of the scene gets its barre, and its fill area (the bar's parent, which the
// fight scene keeps in the HUD's top strip) the two hit indicators.
game::barre* healthBar(Scene& scene, SceneObject* bar, bool measuresRed, const DuelTuning& t) {
    if (!bar) return nullptr;
    SceneObject* area = bar->parent();
    auto& b = bar->addComponent<game::barre>();
    b.Hp = 1;
    b.HpMemo = 1;
    b.SurvivalModeOff = true;
    b.playerOne = measuresRed;
    if (area) {
        b.TexteRouge = &hudRect(scene, area, "TexteRouge", {1, 1}, {0, 0}, t.hitFlash, 40);
        b.TexteVert = &hudRect(scene, area, "TexteVert", {1, 0.16f}, {0, 0.58f}, t.hitGlow, 42);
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

// The side's hit spark: a short burst that switches itself off.
SceneObject* buildSpark(Scene& scene, bool red) {
    SceneObject* o = scene.createObject(red ? "Spark Rouge" : "Spark Bleu");
    auto& ps = o->addComponent<ParticleSystem>();
    ps.maxParticles = 32;
    ps.playOnEnable = true;
    ps.duration = 0.05f;
    ps.burstOnPlay = 16;
    ps.startSpeed = 8;
    ps.speedRandomness = 0.6f;
    ps.startLifetime = 0.32f;
    ps.lifetimeRandomness = 0.4f;
    ps.startSize = 0.24f;
    ps.endSize = 0;
    ps.gravity = 12;
    ps.startColor = {1, 0.95f, 0.6f, 1};
    ps.endColor = weapons::inkColor(weapons::Ink::Side, red).withAlpha(0);
    ps.sortingOrder = 60;
    o->addComponent<game::ParticleAutoDisable>();
    o->setActive(false);
    return o;
}

// The weapon manager builds the rows the selection keeps, for the side that uses them, wired
// to that side's fighter, sticks, spark and the other side's health.
void weaponRows(Scene& scene, game::WeaponManager& wm, const FightRefs& refs, game::barre* blueBar,
                game::barre* redBar) {
    auto* left = refs.leftStick ? refs.leftStick->getComponent<game::LeftJoystick>() : nullptr;
    auto* right = refs.rightStick ? refs.rightStick->getComponent<game::RightJoystick>() : nullptr;
    auto sides = std::make_shared<std::array<weapons::WeaponSide, 2>>();
    (*sides)[0] = {false, refs.blue, refs.red, redBar, buildSpark(scene, false), left, right};
    (*sides)[1] = {true, refs.red, refs.blue, blueBar, buildSpark(scene, true), left, right};
    // Where each side's pools go, the rows that have pools fill them.
    scene.createObject(weapons::kPoolRootBlue);
    scene.createObject(weapons::kPoolRootRed);
    auto sideOf = [sides](game::WeaponManager& m, bool red) {
        weapons::WeaponSide side = (*sides)[red ? 1 : 0];
        // The bootstrap has moved a two-player survival run's red fighter to the blue layers.
        const game::GameManager* gm = game::findGameManager(m.scene());
        side.twoPlayerSurvival = gm && gm->Survival && gm->TwoPlayerSurvival;
        return side;
    };
    wm.buildRow = [sideOf](game::WeaponManager& m, int number, bool red) {
        weapons::buildRow(m.scene(), m, sideOf(m, red), number);
    };
    wm.buildComponent = [sideOf](game::WeaponManager& m, std::string_view name, bool red) {
        return weapons::buildComponent(m.scene(), m, sideOf(m, red), name);
    };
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
    SceneObject* camObj = refs.camera ? &refs.camera->object() : nullptr;
    if (camObj) ratingPrompt(scene, camObj);

    // After the bootstrap, so that its start (which builds the arena) runs first.
    auto& wm = scene.createObject("WeaponManager")->addComponent<game::WeaponManager>();
    weaponRows(scene, wm, refs, blueBar, redBar);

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
