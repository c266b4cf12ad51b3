#pragma once
// Text drawn in the world at its object's position (end messages, scores, labels).

#include <string>

#include "engine/core/Component.h"

namespace eng {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::white();
    float characterSize = 0.5f;   // world height of one line
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool bold = true;
    int sortingLayer = 0;
    int sortingOrder = 10;
};

} // namespace eng
