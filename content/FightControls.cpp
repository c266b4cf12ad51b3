// The fight's controls: the two on-screen sticks, the layout that shows them, the sticks
// each fighter reads, and the physics layer matrix of the fight.
#include "content/FightRefs.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Image.h"
#include "game/fighters/Joysticks.h"
#include "game/fighters/PlayerDirection.h"
#include "game/match/GameManager.h"

namespace content {
namespace {

using namespace eng;

struct StickTuning {
    bool fixedPosition = true;   // a floating base can only follow a drag that starts on it
    int handleDistance = 1;      // the knob travels a quarter of the stick's size at full reach
    bool alwaysVisible = true;   // hidden backgrounds would not catch the press that shows them
};

// Layers: 8 / 11 the blue / red fighter, 9 / 12 their weapons (and shields), 18 / 19 the
// weapons during some power moves, 10 the ground, 20 a part that no longer counts.
void fightLayerMatrix(PhysicsWorld& physics) {
    struct Side { int body, weapon, power; };
    const Side sides[2] = {{8, 9, 18}, {11, 12, 19}};
    for (const Side& s : sides) {
        // A fighter's parts never touch each other, nor its own weapon.
        physics.setLayersCollide(s.body, s.body, false);
        physics.setLayersCollide(s.body, s.weapon, false);
        physics.setLayersCollide(s.body, s.power, false);
    }
    for (int l = 0; l < 32; ++l) physics.setLayersCollide(20, l, l == 10);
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
