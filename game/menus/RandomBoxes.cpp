/*
 * Draws an index into the menu's box pictures on being enabled and shows only that child; without
 * a menu or pictures, the children and picked_ stay unchanged.
 */
#include "game/menus/RandomBoxes.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "game/menus/SelectItemsScript.h"

namespace game {

void RandomBoxes::onEnable() {
    SelectItemsScript* menu = SelectItemsScript::instance;
    if (!menu || menu->_boxsprite.empty()) return;
    picked_ = runtime().random().range(0, int(menu->_boxsprite.size()));
    const auto& kids = object().children();
    for (size_t i = 0; i < kids.size(); ++i) kids[i]->setActive(int(i) == picked_);
}

} // namespace game
