#pragma once
// A UI image drawn from a procedural shape filling its rectangle.

#include "engine/core/Component.h"
#include "engine/render/Shape.h"

namespace eng {

class Image : public Component {
public:
    Image() = default;
    explicit Image(Shape s, Color c = Color::white()) : shape(std::move(s)), color(c) {}
    Shape shape;          // size is ignored: the shape fills the rectangle
    Color color = Color::white();
    bool raycastTarget = true;
};

} // namespace eng
