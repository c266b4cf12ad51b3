#pragma once
// On the platform's low-memory notification: lowest render quality, drop cached textures and
// sound clips no longer referenced.

#include "engine/core/Component.h"

namespace game {

class LowMemoryHandler : public eng::Component {
protected:
    void start() override;
    void onDisable() override;
    void onEnable() override;
private:
    void subscribe();
    void onLowMemory();
    int subscription_ = 0;
    bool started_ = false;
};

} // namespace game
