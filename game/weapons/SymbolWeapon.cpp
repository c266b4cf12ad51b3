/*
 * Paints a weapon's readiness symbol in its side's colour, at the start and whenever the step
 * template asks.
 */
#include "game/weapons/SymbolWeapon.h"

#include "game/weapons/ReadyColours.h"

namespace game {

eng::Color SymbolWeapon::readyColour() const { return ready::of(PlayerOneOrTwo); }

void SymbolWeapon::symbolStart() {
    frameStart(true);
    paintSymbols(startColour());
}

void SymbolWeapon::paintSymbols(eng::Color c) { ready::paint(symboleUlt, c); }

} // namespace game
