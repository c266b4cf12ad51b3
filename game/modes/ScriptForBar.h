#pragma once
// The opponent's identity bar during an online-style fight: the opponent's flag, picture
// and name (the same identity as the matchmaking card), in place of the fight's home and
// sound buttons. The buttons it hides are the persistent ones of the match configuration:
// whatever of them was showing when the bar came up shows again when it goes, so the next
// fight, online or not, has its sound button. Outside the online-style match the bar hides
// its own parts.

#include "engine/core/Component.h"

namespace eng {
class Text;
}

namespace game {

class PlayerName;

class ScriptForBar : public eng::Component {
public:
    const game::PlayerName* PlayerName = nullptr;
    eng::SceneObject* flag = nullptr;       // picture frames
    eng::SceneObject* player = nullptr;
    eng::Text* playrName = nullptr;
    eng::SceneObject* bar1 = nullptr;
    eng::SceneObject* bar2 = nullptr;
    eng::SceneObject* homeBtnz = nullptr;
    eng::SceneObject* soundBtn = nullptr;   // not read
    eng::SceneObject* homeBtnz2 = nullptr;  // not read

    // The bar's own home button: leave for the menu scene.
    void homeBtn();

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    void hideButtons();
    bool online_ = false;
    bool hidSound_ = false;   // the buttons this bar hid that were showing before it came up
    bool hidHome_ = false;
};

} // namespace game
