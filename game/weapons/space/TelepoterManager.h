#pragma once
// The marker of an object that passes through portals by itself: a portal moves an object that
// carries it enabled as one single body to the other portal, and leaves it alone when the
// portal carries a fighter. A disabled marker makes the object neither a single body nor a
// fighter's part (the electric axe switches its markers on only while it flies).

#include "engine/core/Component.h"

namespace game {

class TelepoterManager : public eng::Component {};

} // namespace game
