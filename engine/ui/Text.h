#pragma once
// A UI text inside its rectangle (DejaVu Sans through SDL2_ttf).

#include <string>

#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

namespace eng {

class Text : public Component {
public:
    Text() = default;
    explicit Text(std::string t, int size = 32, Color c = Color::white()) : text(std::move(t)), fontSize(size), color(c) {}
    std::string text;
    int fontSize = 32;     // canvas units
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool raycastTarget = false;
};

} // namespace eng
