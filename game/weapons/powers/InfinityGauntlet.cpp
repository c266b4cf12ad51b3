#include "game/weapons/powers/InfinityGauntlet.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/arenas/hazards/MeteoreApparition.h"
#include "game/fighters/PlayerDirection.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

namespace {
// Room for the drivers of a busy survival wave, so that a confusion allocates nothing.
constexpr size_t kDriversReserved = 64;
} // namespace

void InfinityGauntlet::start() {
    Bigger = false;
    frameStart(true);
    // Without its driver named the gauntlet spares its own side's: never the owner confused.
    if (!DirCode) DirCode = sideDriver();
    bent_.reserve(kDriversReserved);
    drawPower();
    ready::paint(ImageCrystale, kCrystal[size_t(StatePower)]);
}

void InfinityGauntlet::drawPower() { StatePower = runtime().random().range(0, kPowerCount); }

void InfinityGauntlet::paintReady() { ready::paint(ImageCrystale, kCrystal[size_t(StatePower)]); }

void InfinityGauntlet::fixedUpdate() {
    // 1. The reflection shows while the gauntlet is ready.
    if (ImageReflet) {
        const eng::Color crystal = ImageCrystale ? ImageCrystale->color : kSpent;
        ImageReflet->color = Cooldown < 0 ? crystal.withAlpha(kReflectionAlpha) : eng::Color::clear();
    }

    // 2-4. Steering with the last aim, the counters, the aim, arming and the crystal's colour.
    if (frameStep({Steering::BeforeReading, true, false, true})) fire();

    // 6. The rain stops after 170 steps; the confusion after 100.
    if (Cooldown == kRainOffAt) {
        if (MeteorLOL) MeteorLOL->Enable = false;
    } else if (ChangePlayer) {
        if (Cooldown > kConfusionEndsAt) confuse();
        else if (Cooldown == kConfusionEndsAt) endConfusion();
    }
}

// 5. The power hit: the charged power, then the next one drawn.
void InfinityGauntlet::fire() {
    playOneShot(source, PowerAbility, kPowerVolume);
    Cooldown = kPowerCooldown;
    const eng::Transform& at = transform();
    switch (StatePower) {
    case kProtection: placePower(Protection, at); break;
    case kBlackHole:
        if (placePower(TrouNoir, at)) impulseInOwnFrame(TrouNoir->getComponent<eng::RigidBody>(), kBlackHoleImpulse);
        break;
    case kObjectRain:
        if (MeteorLOL) {
            MeteorLOL->Enable = true;
            MeteorLOL->CreaBlocs();
        }
        break;
    case kSlowDown: placePower(Ralentissement, at); break;
    case kConfusion: {
        eng::Random& random = runtime().random();
        DirxLol = random.range(-kConfusionReach, kConfusionReach);
        DiryLol = random.range(-kConfusionReach, kConfusionReach);
        bent_.clear();
        confuse();
        ChangePlayer = true;
        setActive(ConfusionSign, true);
        break;
    }
    case kRay:
        if (placePower(Rayon, at))
            if (auto* body = Rayon->getComponent<eng::RigidBody>())
                body->addForce(Power * kRayImpulse, eng::ForceMode::Impulse);
        break;
    default: break;
    }
    powerFired();
    drawPower();
    ready::paint(ImageCrystale, kSpent);
}

// Every fighter driver but the owner's steers with the confusion's deviation; one met for the
// first time is remembered with the deviation it had.
void InfinityGauntlet::confuse() {
    scene().forEachObjectOfType<PlayerDirection>([this](PlayerDirection& d) {
        if (&d == DirCode) return;
        const bool known = std::any_of(bent_.begin(), bent_.end(), [&](const Bent& b) { return b.driver == &d; });
        if (!known) bent_.push_back({&d, d.Devx, d.Devy});
        d.Devx = DirxLol;
        d.Devy = DiryLol;
    });
}

// Each driver the confusion bent gets its own deviation back, where it still steers with the
// confusion's. The drivers are met in the scene again (a remembered pointer is only compared),
// switched-off ones included: a pooled minion put away meanwhile is straightened too.
void InfinityGauntlet::endConfusion() {
    scene().forEachObjectOfType<PlayerDirection>(
        [this](PlayerDirection& d) {
            auto it = std::find_if(bent_.begin(), bent_.end(), [&](const Bent& b) { return b.driver == &d; });
            if (it == bent_.end() || d.Devx != DirxLol || d.Devy != DiryLol) return;
            d.Devx = it->devx;
            d.Devy = it->devy;
        },
        true);
    bent_.clear();
    ChangePlayer = false;
    setActive(ConfusionSign, false);
}

} // namespace game
