/*
 * Compares layered pictures and paints them onto a frame's existing image children, matched in
 * order. No children are created, so layers beyond the last image child are not drawn.
 */
#include "game/modes/Picture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

bool Picture::operator==(const Picture& o) const {
    if (layers.size() != o.layers.size()) return false;
    for (size_t i = 0; i < layers.size(); ++i) {
        const Layer& a = layers[i];
        const Layer& b = o.layers[i];
        // Only the fields listed here count; a new one has to be added or differing pictures would
        // compare equal.
        if (a.shape.kind != b.shape.kind || a.color != b.color || a.min != b.min || a.max != b.max ||
            a.shape.points != b.shape.points || a.shape.cornerRadius != b.shape.cornerRadius)
            return false;
    }
    return true;
}

void showPicture(eng::SceneObject* frame, const Picture& picture) {
    if (!frame) return;
    size_t i = 0;
    for (eng::SceneObject* child : frame->children()) {
        auto* image = child->getComponent<eng::Image>();
        if (!image) continue;
        // Spare images are hidden: two layers on four image children leave the last two off.
        if (i >= picture.layers.size()) {
            child->setActive(false);
            continue;
        }
        const Picture::Layer& layer = picture.layers[i++];
        image->shape = layer.shape;
        image->color = layer.color;
        if (auto* rt = child->getComponent<eng::RectTransform>()) {
            rt->setAnchors(layer.min, layer.max);
            // With no extra size or offset, the child fills exactly the box between its anchors.
            rt->sizeDelta = eng::Vec2{0, 0};
            rt->setAnchoredPosition({0, 0});
        }
        child->setActive(true);
    }
}

} // namespace game
