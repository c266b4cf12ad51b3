/*
 * Shows the chosen opponent's identity in an online-style fight and keeps the match's sound and
 * home buttons hidden meanwhile. Enabling reads the mode once and keeps it in online_, which
 * decides whether the later frames hide buttons and whether disabling gives them back.
 */
#include "game/modes/ScriptForBar.h"

#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "game/GameContext.h"
#include "game/SceneNames.h"
#include "game/match/GameManager.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/modes/PlayerName.h"

namespace game {

void ScriptForBar::onEnable() {
    online_ = ForOnlineMOde::ischeckOnlinemode;
    if (!online_) {
        setActive(bar1, false);
        setActive(bar2, false);
        setActive(homeBtnz, false);
        return;
    }
    const int i = ForOnlineMOde::randNUmer;
    // An index outside the complete identities leaves the flag, picture and name as they were.
    if (PlayerName && i >= 0 && size_t(i) < PlayerName->size()) {
        showPicture(flag, PlayerName->_FlagImages[size_t(i)]);
        showPicture(player, PlayerName->_PlayerImages[size_t(i)]);
        if (playrName) playrName->text = PlayerName->_PlayerName[size_t(i)];
    }
    const GameManager* gm = GameManager::instance;
    // Read before hideButtons() runs; afterwards both would be false and nothing would come back.
    hidSound_ = gm && gm->soundbtn && gm->soundbtn->activeSelf();
    hidHome_ = gm && gm->homebtn && gm->homebtn->activeSelf();
    hideButtons();
}

// The home button comes up 0.6 s after a fight start: it stays under the bar too.
void ScriptForBar::update() {
    if (online_) hideButtons();
}

void ScriptForBar::hideButtons() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    if (gm->soundbtn && gm->soundbtn->activeSelf()) gm->soundbtn->setActive(false);
    if (gm->homebtn && gm->homebtn->activeSelf()) gm->homebtn->setActive(false);
}

void ScriptForBar::onDisable() {
    GameManager* gm = GameManager::instance;
    if (online_ && gm) {
        if (hidSound_) setActive(gm->soundbtn, true);
        if (hidHome_) setActive(gm->homebtn, true);
    }
    // Reset so that a second disable without an enable between them switches no button on.
    online_ = hidSound_ = hidHome_ = false;
}

void ScriptForBar::homeBtn() { runtime().scenes().load(names::MenuScene); }

} // namespace game
