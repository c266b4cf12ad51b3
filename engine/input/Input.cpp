// Placeholder until the input layer lands.
#include "engine/input/Input.h"
namespace eng {
Input::Input() = default;
Input::~Input() = default;
void Input::beginFrame() {}
void Input::endFrame() { primaryDown_ = false; backPressed_ = false; }
} // namespace eng
namespace eng {
void Input::handleEvent(const SDL_Event&, int, int) {}
} // namespace eng
