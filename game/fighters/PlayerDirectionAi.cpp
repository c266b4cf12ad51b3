// The AI's decisions for the body driver: the weights of a difficulty level and the routine
// that runs every 0.5 s for AI drivers. This file is the only place the AI decides anything;
// the driver itself only follows Devx, Devy, PauseCherche, ability and PowerWeapon.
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

// For now every decision is a straight chase of the target torso.
void PlayerDirection::lul() {
    PauseCherche = 1;
    ability = 1;
    Devx = 0;
    Devy = 0;
}

} // namespace game
