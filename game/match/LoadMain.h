#pragma once
// Start-up scene: opens the menu two seconds after it is enabled (the memory guard enables it).

#include "engine/core/Component.h"

namespace game {

class LoadMain : public eng::Component {
public:
    void GoMainMenu();
protected:
    void start() override;
};

} // namespace game
