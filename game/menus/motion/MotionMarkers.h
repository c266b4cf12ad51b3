#pragma once
// Markers of menu objects without behaviour of their own.

#include "engine/core/Component.h"

namespace game {

class Forlayer : public eng::Component {};
class OnBG : public eng::Component {};

} // namespace game
