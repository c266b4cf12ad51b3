#pragma once
// Start-up guard: devices with more than 1236 MB go on to the splash loader; others keep the
// not-supported screen, whose button quits.

#include "engine/core/Component.h"

namespace game {

class LoadMain;

class DeviceNotSupported : public eng::Component {
public:
    static constexpr int kMinimumMB = 1236;
    LoadMain* loadPanel = nullptr;
    void qu();
protected:
    void awake() override;
};

} // namespace game
