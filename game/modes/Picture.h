#pragma once
// A picture made by code (there are no image files): layers of shapes, each with its colour
// and its rectangle inside the picture's frame (0 to 1 on each axis). A flag is a few stripes
// and an emblem, a portrait a backdrop, a face, hair and eyes, a round number its bars.
//
// A frame is a UI object whose children are kPictureLayers UI images, made by the builder;
// showPicture() gives child i the look and rectangle of layer i and hides the children past
// the picture's layers, so changing a frame's picture during a fight creates nothing.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Shape.h"

namespace eng {
class SceneObject;
}

namespace game {

struct Picture {
    static constexpr int kPictureLayers = 6;
    struct Layer {
        eng::Shape shape;
        eng::Color color;
        eng::Vec2 min{0, 0}, max{1, 1};   // the layer's rectangle in the frame
    };
    std::vector<Layer> layers;

    bool operator==(const Picture& o) const;
};

void showPicture(eng::SceneObject* frame, const Picture& picture);

} // namespace game
