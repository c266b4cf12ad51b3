#include "game/menus/RandomBoxes.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/menus/SelectItemsScript.h"

namespace game {

void RandomBoxes::onEnable() {
    SelectItemsScript* menu = SelectItemsScript::instance;
    if (!menu || menu->_boxsprite.empty()) return;
    picked_ = runtime().random().range(0, int(menu->_boxsprite.size()));
    const Sprite& box = menu->_boxsprite[size_t(picked_)];
    auto* image = getComponent<eng::Image>();
    if (!image || box.empty()) return;
    // The first layer is the box; the others are drawn by the images under it, as many as
    // the picture has, each hidden when this picture has fewer.
    image->shape = box.layers[0].shape;
    image->color = box.layers[0].color;
    const auto& kids = object().children();
    for (size_t i = 0; i < kids.size(); ++i) {
        auto* layer = kids[i]->getComponent<eng::Image>();
        if (!layer) continue;
        const bool shown = i + 1 < box.layers.size();
        kids[i]->setActive(shown);
        if (shown) {
            layer->shape = box.layers[i + 1].shape;
            layer->color = box.layers[i + 1].color;
        }
    }
}

} // namespace game
