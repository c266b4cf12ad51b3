/*
 * Takes the picture a renderer holds, drops its fourth channel, encodes the rest as a PNG and
 * stores it through the caller's output file, which is discarded when reading or encoding fails.
 */
#include "app/Screenshot.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/OutputFile.h"
#include "engine/core/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"

namespace app {

bool writeScreenshot(eng::Renderer& renderer, OutputFile& file, bool draw) {
    if (draw) renderer.render();
    std::vector<uint8_t> rgba;
    if (!renderer.readPixels(rgba)) {
        eng::logError("app", "cannot write the screenshot " + file.path() + ": the frame could not be read (" +
                                 SDL_GetError() + ")");
        file.discard();
        return false;
    }
    const int w = renderer.outputWidth(), h = renderer.outputHeight();
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    // Pixels arrive as four bytes and leave as three: pixel 2 is read from bytes 8 to 10 and lands
    // in bytes 6 to 8.
    for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i) {
        rgb[i * 3] = rgba[i * 4];
        rgb[i * 3 + 1] = rgba[i * 4 + 1];
        rgb[i * 3 + 2] = rgba[i * 4 + 2];
    }
    const std::vector<uint8_t> png = eng::encodePng(w, h, 3, rgb.data());
    if (png.empty()) {
        eng::logError("app", "cannot write the screenshot " + file.path() + ": the image could not be encoded");
        file.discard();
        return false;
    }
    // The commit runs only when the write succeeded.
    return file.write(png.data(), png.size()) && file.commit();
}

} // namespace app
