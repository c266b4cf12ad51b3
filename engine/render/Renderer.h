#pragma once
// Draws the loaded scene through SDL2's renderer: the main camera's view of every sprite,
// line, text and particle system in sorting order, then the screen-space UI. The same code
// draws to a window or to an offscreen target (headless runs and screenshots).

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace eng {

class Runtime;
class Scene;

class Renderer {
public:
    // Window mode: draws to the window's renderer. Offscreen: a software target of w x h.
    static std::unique_ptr<Renderer> createForWindow(SDL_Window* window, Runtime& runtime);
    static std::unique_ptr<Renderer> createOffscreen(int width, int height, Runtime& runtime);
    virtual ~Renderer() = default;

    virtual void render() = 0;   // the runtime's scene and UI, then present
    virtual bool saveScreenshot(const std::string& pngPath) = 0;   // the last rendered frame
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;
    virtual SDL_Renderer* sdl() = 0;

    bool debugColliders = false;   // overlay of colliders and joints
    // Drops cached glyph textures (low-memory handling); they are rebuilt on demand.
    virtual void releaseCaches() = 0;
};

} // namespace eng
