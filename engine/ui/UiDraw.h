#pragma once
// Drawing of UI canvases: the images and texts of a canvas's tree in hierarchy order
// (depth first: children over their parent, later siblings over earlier ones). Layout and
// pointer handling live elsewhere; this only reads RectTransforms and draws.

#include "engine/render/Painter.h"

namespace eng {

class Canvas;

// `worldToPx` maps the canvas's world space to output pixels: screen pixels (origin bottom-
// left) for a screen-space canvas, the camera's view for a world-space one.
void drawCanvasTree(Painter& painter, const Canvas& canvas, const Affine2& worldToPx, Renderer::Stats& stats);

} // namespace eng
