// The AI's decisions for the body driver: the weights of a difficulty level and the routine
// that runs every 0.5 s for AI drivers. This file is the only place the AI decides anything;
// the driver itself only follows Devx, Devy, PauseCherche, ability and PowerWeapon.
#include "engine/Runtime.h"
#include "game/fighters/PlayerDirection.h"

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
    // Survival minions (drivers without the ability system) get their own pause-and-bend
    // decision; until then they chase straight.
    if (!IsHuman) return;

    // The weaker levels barely block and barely fire their weapon.
    if (Level < 4) {
        R_Ability = 1;
        R_Shield = 1;
    } else if (Level < 7) {
        R_Shield = 1;
    }

    eng::Random& random = runtime().random();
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

} // namespace game
