#pragma once
// Draws a procedural shape at its object's pose and scale. Sorting: lower sorting layer
// first, then lower order, then creation order. The component's enabled flag hides it.

#include "engine/core/Component.h"
#include "engine/render/Shape.h"

namespace eng {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Shape s, Color c = Color::white(), int order = 0)
        : shape(std::move(s)), color(c), sortingOrder(order) {}

    Shape shape;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

} // namespace eng
