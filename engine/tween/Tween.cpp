// Placeholder until the tween layer lands.
#include "engine/tween/Tween.h"
namespace eng {
void TweenSystem::update(float) {}
void TweenSystem::stopAll() { tweens_.clear(); }
} // namespace eng
