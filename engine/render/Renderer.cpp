// Placeholder until the renderer lands.
#include "engine/render/Renderer.h"
namespace eng {
std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window*, Runtime&) { return nullptr; }
std::unique_ptr<Renderer> Renderer::createOffscreen(int, int, Runtime&) { return nullptr; }
} // namespace eng
