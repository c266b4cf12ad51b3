#pragma once
// The online-style presentation: a one-player match against the AI shown as if against a
// remote player. While it is on, every fight-scene load first plays the matchmaking
// sequence (two panels slide apart, a search indicator, then the opponent's name, flag and
// picture); the fight waits under it and starts when it ends.
//
// The opponent of a load (its identity and the weapon it is shown with and wields) is drawn
// once, by drawOpponent(), before any component that shows or uses it exists: the card, the
// identity bar and the weapon selection then agree whatever order they start in.

#include <string>

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace eng {
class Image;
class Random;
class Text;
} // namespace eng

namespace game {

class PlayerName;

class ForOnlineMOde : public eng::Component {
public:
    static constexpr float kSlideTo = 640;         // the panels' local x after the slide
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr double kSearchSeconds = 4;    // until the opponent is shown
    static constexpr double kCardSeconds = 1;      // the opponent's card, then the fight
    static constexpr int kIdentityDraw = 21;       // identities drawn from [0, 21)
    // Physics steps the presentation lasts (the fight waits as long).
    static constexpr int kPresentationSteps = int((kSearchSeconds + kCardSeconds) / 0.02 + 0.5);

    static inline bool ischeckOnlinemode = false;
    eng::SceneObject* part1 = nullptr;      // the matchmaking screen
    eng::SceneObject* part2 = nullptr;      // what follows it
    eng::SceneObject* riteImage = nullptr;
    eng::SceneObject* leftImage = nullptr;
    eng::SceneObject* circle = nullptr;
    eng::SceneObject* findopText = nullptr;
    eng::SceneObject* enemyPlayer = nullptr;
    const game::PlayerName* PlayerName = nullptr;
    // Index of the opponent's identity (name, flag, picture) and look.
    static inline int randNUmer = 0;
    eng::SceneObject* flagImage = nullptr;      // picture frames
    eng::SceneObject* playerImages = nullptr;
    eng::Image* questionMark = nullptr;
    eng::Text* playerNameText = nullptr;
    static inline const ResetBetweenRuns statics_{ischeckOnlinemode, randNUmer};

    // The opponent of this fight-scene load: its identity and the weapon it is shown with
    // and wields (WeaponChangeForOnline::rand, an index into the `weaponCount` pictures).
    static void drawOpponent(eng::Random& random, int weaponCount);

    bool presenting() const { return presenting_; }

protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;

private:
    void showOpponent();
    void finish();
    bool presenting_ = false;
};

} // namespace game
