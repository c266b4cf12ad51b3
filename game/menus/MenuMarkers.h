#pragma once
// Markers of the menu previews without behaviour of their own.

#include "engine/core/Component.h"

namespace game {

class EnemyWeaponSelection : public eng::Component {};
class skinPres : public eng::Component {};
class PlayerSelectionScript : public eng::Component {};

} // namespace game
