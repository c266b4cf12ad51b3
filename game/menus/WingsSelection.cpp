#include "game/menus/WingsSelection.h"

#include "engine/core/SceneObject.h"
#include "game/SceneNames.h"
#include "game/menus/SelectItemsScript.h"

namespace game {

void WingsSelection::onEnable() {
    int shown;
    if (object().name() == names::WingsBlue) shown = SelectItemsScript::_selectWingsNum;
    else if (object().name() == names::WingsRed) shown = SelectItemsScript::selectWingsNum2;
    else return;
    // A choice past the holder's children (wings the table no longer has) shows none.
    const auto& children = object().children();
    for (size_t i = 0; i < children.size(); ++i) children[i]->setActive(int(i) == shown);
}

} // namespace game
