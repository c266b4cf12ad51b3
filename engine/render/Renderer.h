#pragma once
// Draws the loaded scene through SDL2's renderer: the main camera's view of every sprite,
// line, text and particle system in sorting order, then the screen-space UI, then (when
// asked) the physics debug overlay. The same code draws to a window or to an offscreen
// target (headless runs, tests and screenshots).
//
// Frame order: clear with the main camera's background colour; world items sorted by
// sorting layer, then sorting order, then creation (Component::serial()); every active
// screen-space canvas by its sorting order, its images and texts in hierarchy order
// (children over parents, later siblings over earlier ones); the debug overlay; the
// screen-space canvases of the overlay scene, when one is set; present.
// The runtime's screen size is the coordinate space of cameras and canvases; the frame is
// drawn at the output size (they are the same once the app has matched them).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace eng {

class Runtime;
class Scene;

class Renderer {
public:
    // Window mode: draws to the window's renderer. Offscreen: a software target of w x h
    // (needs no video subsystem). Null, after one log line, when SDL cannot provide it.
    static std::unique_ptr<Renderer> createForWindow(SDL_Window* window, Runtime& runtime);
    static std::unique_ptr<Renderer> createOffscreen(int width, int height, Runtime& runtime);
    virtual ~Renderer() = default;

    virtual void render() = 0;   // the runtime's scene and UI, then present
    virtual bool saveScreenshot(const std::string& pngPath) = 0;   // the last rendered frame
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;
    virtual SDL_Renderer* sdl() = 0;

    bool debugColliders = false;   // overlay of colliders and joints
    // A scene of its own (the replay viewer's controls) whose screen-space canvases are drawn
    // over every frame and screenshot, laid out at the same screen size. Not owned; null = none.
    Scene* overlay = nullptr;
    // Drops cached glyph textures (low-memory handling); they are rebuilt on demand.
    virtual void releaseCaches() = 0;

    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel&) const = default;
    };
    // The last rendered frame as RGBA rows, top row first (a window is drawn again for it).
    virtual bool readPixels(std::vector<uint8_t>& rgba) = 0;
    // One pixel of the last frame in screen coordinates of the output (origin bottom-left).
    virtual Pixel readPixel(int x, int y) = 0;

    // What the last frame drew (measurements and tests).
    struct Stats {
        int worldItems = 0;      // sprites, lines, texts and particle systems drawn
        int uiElements = 0;      // images and texts drawn
        int culled = 0;          // items outside the view, skipped
        int triangles = 0;
        int geometryCalls = 0;   // batches submitted to SDL
        int textDraws = 0;
        size_t textCacheEntries = 0;
        int pictureRecords = 0;  // pictures tessellated this frame (the rest came from the cache)
    };
    virtual const Stats& stats() const = 0;
};

} // namespace eng
