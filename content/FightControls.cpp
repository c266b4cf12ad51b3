// The fight's controls: the two on-screen sticks, the layout that shows them, the sticks
// each fighter reads, and the physics layer matrix of the fight.
#include "content/FightRefs.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Layers.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/RightJoystickTouchContoller.h"
#include "game/fighters/StickBase.h"
#include "game/fighters/StickTouchZone.h"
#include "game/fighters/TwoPlayerJoyStickerController.h"
#include "game/match/GameManager.h"

namespace content {
namespace {

using namespace eng;

struct StickTuning {
    bool fixedPosition = false;  // floating: a stick comes to where a finger lands on its half
    int handleDistance = 2;      // at full reach the knob sits under the finger
    bool alwaysVisible = true;   // resting sticks show where they are
};

// The catch area over one screen half, above its stick on the fight canvas (panels added
// to the canvas later stay above it).
void touchZone(Scene& scene, SceneObject* canvas, const char* name, bool right, game::StickBase& stick) {
    SceneObject* o = scene.createObject(name, canvas);
    o->setLayer(game::layers::Ui);
    auto& rt = o->addComponent<RectTransform>();
    rt.anchorMin = {right ? 0.5f : 0.0f, 0};
    rt.anchorMax = {right ? 1.0f : 0.5f, 1};
    rt.sizeDelta = {0, 0};
    rt.setAnchoredPosition({0, 0});
    o->addComponent<Image>(Shape::rect({1, 1}), Color::clear());
    o->addComponent<game::StickTouchZone>().stick = &stick;
}

// Layers: 8 / 11 the blue / red fighter, 9 / 12 their weapons (and shields), 18 / 19 the
// weapons during some power moves, 10 the ground, 20 a part that no longer counts.
void fightLayerMatrix(PhysicsWorld& physics) {
    struct Side { int body, weapon, power; };
    namespace layers = game::layers;
    const Side sides[2] = {{layers::BlueParts, layers::BlueWeapon, layers::BlueSpecialWeapon},
                           {layers::RedParts, layers::RedWeapon, layers::RedSpecialWeapon}};
    for (const Side& s : sides) {
        // A fighter's parts never touch each other, nor its own weapon.
        physics.setLayersCollide(s.body, s.body, false);
        physics.setLayersCollide(s.body, s.weapon, false);
        physics.setLayersCollide(s.body, s.power, false);
    }
    for (int l = 0; l < layers::Count; ++l) physics.setLayersCollide(layers::Untouchable, l, l == layers::Ground);
}

} // namespace

void wireControls(Scene& scene, FightRefs& refs) {
    const StickTuning tuning;
    auto& left = refs.leftStick->addComponent<game::LeftJoystick>();
    auto& right = refs.rightStick->addComponent<game::RightJoystick>();
    for (game::StickBase* s : {static_cast<game::StickBase*>(&left), static_cast<game::StickBase*>(&right)}) {
        s->joystickStaysInFixedPosition = tuning.fixedPosition;
        s->joystickHandleDistance = tuning.handleDistance;
    }
    if (!tuning.fixedPosition) {
        touchZone(scene, refs.canvas, "Left Touch Zone", false, left);
        touchZone(scene, refs.canvas, "Right Touch Zone", true, right);
    }
    left.deviceSide = 0;    // WASD and pad 1
    right.deviceSide = 1;   // arrow keys and pad 2 (the blue keys in a one-player match)

    for (FighterRefs* f : {&refs.blue, &refs.red}) {
        if (!f->driver) continue;
        f->driver->leftJoystick = &left;
        f->driver->rightJoystick = &right;
    }

    // One-player matches show the stick of the chosen hand (the fight bootstrap switches the
    // stick objects); the right-stick layout serves them, the two-player layout both halves.
    const game::GameManager* config = game::GameManager::instance;
    SceneObject* layout = scene.createObject("Joystick Layout");
    if (config && config->OnePlayer) {
        auto& c = layout->addComponent<game::RightJoystickTouchContoller>();
        c.rightJoystickBackgroundImage = refs.rightStick->getComponent<Image>();
        c.rightJoyStickAlwaysVisible = tuning.alwaysVisible;
    } else {
        auto& c = layout->addComponent<game::TwoPlayerJoyStickerController>();
        c.leftJoystickBackgroundImage = refs.leftStick->getComponent<Image>();
        c.rightJoystickBackgroundImage = refs.rightStick->getComponent<Image>();
        c.leftJoystickAlwaysVisible = c.rightJoystickAlwaysVisible = tuning.alwaysVisible;
    }

    fightLayerMatrix(scene.physics());
}

} // namespace content
