#pragma once
// The privacy notice of the menu scene. At creation it fits its canvas to the screen (wide
// screens, above 1.9:1, match the height) and, while the terms are not accepted ("ppAccept"
// 0), shows the notice and keeps the one-player start hidden. Accept stores "ppAccept" = 1,
// hides the notice and shows the start again; visit opens the privacy-policy page first.

#include <string>

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace eng {
class CanvasScaler;
}

namespace game {

class privacypolicy : public eng::Component {
public:
    eng::CanvasScaler* canvasRez = nullptr;
    eng::SceneObject* pp = nullptr;
    eng::SceneObject* player1Select = nullptr;   // hidden while the notice is up
    std::string policyUrl;                       // a setting
    static inline privacypolicy* insatnce = nullptr;
    static inline const ResetBetweenRuns statics_{insatnce};

    // The screen's aspect (width / height) rounded to two decimals, ties to even.
    static double roundedAspect(int width, int height);

    void accept();
    void visit();

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace game
