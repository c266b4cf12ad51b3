#pragma once
// Marker components of the menus: their objects are found by scanning every component of the type
// (inactive ones included) and picked by name.

#include "engine/core/Component.h"

namespace game {

class MenuType : public eng::Component {};
class skip : public eng::Component {};

} // namespace game
