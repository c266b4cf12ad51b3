#pragma once
// A PNG of the frame a renderer shows, written through an output file (see OutputFile).

namespace eng {
class Renderer;
}

namespace app {

class OutputFile;

// Reads the renderer's frame (drawing it first when `draw` is set: an offscreen renderer of a
// headless run draws only when asked), writes it as a PNG through `file`, which is open, and
// commits the file. False when the frame could not be read or the file not written (logged).
bool writeScreenshot(eng::Renderer& renderer, OutputFile& file, bool draw);

} // namespace app
