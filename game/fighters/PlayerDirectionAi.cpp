// The AI's decisions for the body driver: the weights of a difficulty level and the routine
// that runs every 0.5 s for AI drivers. This file is the only place the AI decides anything;
// the driver itself only follows Devx, Devy, PauseCherche, ability and PowerWeapon.
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "game/fighters/Ai_HP.h"
#include "game/fighters/PlayerDirection.h"
#include "game/match/GameManager.h"

namespace game {

void PlayerDirection::setAiWeights(int level) {
    const int L = level;
    R_Cherche = 11 * L + 5;
    R_Random = 27 - 3 * L;
    R_Shield = 3 * L + 3;
    R_Jump = 2 * L;
    R_Ability = L * L + 15;
    R_Rienfaire = 4 * (9 - L);
}

void PlayerDirection::lul() {
    eng::Random& random = runtime().random();
    // A survival minion (a driver without the ability system): a pause of 0 to 3 steps, then
    // the chase, bent a little three times in four.
    if (!IsHuman) {
        PowerWeapon = random.range(0, 4);
        if (PowerWeapon != 2) {
            Devx = random.range(-0.7f, 0.7f);
            Devy = random.range(-0.7f, 0.7f);
            return;
        }
        Devx = 0;
        Devy = 0;
        direction = {};
        AiSuivrePlayer = random.range(0, 2);   // which player a two-player run's minion chases
        return;
    }
    // The demo's blue fighter in survival has no red fighter to chase: it goes for the
    // nearest minion still standing.
    if (chasesRed_ && SkinChoose && SkinChoose->Survival) chaseTarget_[1] = nearestMinion();

    // The weaker levels barely block and barely fire their weapon.
    if (Level < 4) {
        R_Ability = 1;
        R_Shield = 1;
    } else if (Level < 7) {
        R_Shield = 1;
    }

    const int total = R_Cherche + R_Random + R_Shield + R_Jump + R_Rienfaire;
    const int r = random.range(0, total);
    PauseCherche = 1;
    ability = 1;

    // Each test is r <= the running sum, so the first choice owns one draw more than its
    // weight and the last one draw less.
    int sum = R_Cherche;
    if (r <= sum) {
        // Chase straight at the other torso, and now and then let go of the weapon: a zero
        // direction for one step is what the weapon reads as a release.
        Devx = 0;
        Devy = 0;
        if (random.range(0, 100) <= R_Ability) ability = 0;
        return;
    }
    if (r <= (sum += R_Random)) {
        // Wander: the body stands while the weapon swings in a bent direction.
        Devx = random.range(-1.0f, 1.0f);
        Devy = random.range(-1.0f, 1.0f);
        PauseCherche = 0;
        return;
    }
    if (r <= (sum += R_Shield)) {
        // Hold nearly straight down: charges the power block while grounded.
        Devy = -30;
        random.range(0, 2);   // a draw whose result is unused; it still moves the generator on
        return;
    }
    if (r <= (sum += R_Jump)) {
        // Hold nearly straight up: charges the power jump while grounded.
        Devy = 30;
        random.range(0, 2);
        return;
    }
    if (r <= (sum += R_Rienfaire)) PauseCherche = 0;   // idle: stand, bend kept
}

eng::SceneObject* PlayerDirection::nearestMinion() const {
    eng::SceneObject* best = nullptr;
    float bestDistance = 0;
    const eng::Vec3 from = transform().position();
    scene().forEachObjectOfType<Ai_HP>([&](Ai_HP& m) {
        if (m.HasTouch) return;
        const float d = (m.transform().position() - from).magnitude();
        if (!best || d < bestDistance) {
            best = &m.object();
            bestDistance = d;
        }
    });
    return best;
}

} // namespace game
