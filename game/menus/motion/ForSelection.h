#pragma once
// Two groups of tabs: a tab button opens its panel, hides the other panels of its group and
// slides the group's highlight under it. Both groups take their highlight places from XValue1.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class ForSelection : public eng::Component {
public:
    std::vector<eng::SceneObject*> panels1, panels2;
    std::vector<float> XValue1;   // local x of the highlight under each tab
    eng::SceneObject* selectImg1 = nullptr;
    eng::SceneObject* selectImg2 = nullptr;

    static constexpr float kSlideTime = 0.2f;

    void openPanel1(int num);
    void openpanel2(int num);

private:
    void open(std::vector<eng::SceneObject*>& panels, eng::SceneObject* highlight, int num);
};

} // namespace game
