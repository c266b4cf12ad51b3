#pragma once
// A store-page link: tapping its object opens the game's page in the store (the address is
// a setting).

#include <string>

#include "engine/core/Component.h"

namespace game {

class rateus : public eng::Component {
public:
    std::string storeUrl;

    void OnMouseDown();
};

} // namespace game
