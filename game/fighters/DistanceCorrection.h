#pragma once
// Puts a part back where it stood when it was last shown: the pose is taken whenever the
// object is enabled and restored when it is disabled, ready for its next appearance.

#include "engine/core/Component.h"

namespace game {

class DistanceCorrection : public eng::Component {
public:
    eng::Vec2 InitPosition;
    eng::Quat InitRotation;

protected:
    void start() override { capture(); }
    void onEnable() override { capture(); }
    void onDisable() override;

private:
    void capture();
};

} // namespace game
