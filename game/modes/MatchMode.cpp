/*
 * Works the mode out afresh from the modes' flags at each call and stores nothing, so the answer
 * can change as soon as a flag does.
 */
#include "game/modes/MatchMode.h"

#include "game/match/GameManager.h"
#include "game/menus/SelectItemsScript.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/modes/LevelLockSystem.h"
#include "game/modes/PracticeArena.h"

namespace game {

const char* modeName(MatchMode mode) {
    switch (mode) {
    case MatchMode::Survival: return "survival";
    case MatchMode::Story: return "story";
    case MatchMode::Tournament: return "tournament";
    case MatchMode::Online: return "online";
    case MatchMode::Practice: return "practice";
    case MatchMode::Duel: break;
    }
    return "duel";
}

MatchMode currentMode() {
    // The order settles overlapping flags: practice beats survival, and a set ischeckTournament
    // beats ischeckOnlinemode.
    if (PracticeArena::on) return MatchMode::Practice;
    const GameManager* gm = GameManager::instance;
    if (gm && gm->Survival) return MatchMode::Survival;
    if (SelectItemsScript::ischeckTournament) return LevelLockSystem::ischeckStoryMode ? MatchMode::Story : MatchMode::Tournament;
    if (ForOnlineMOde::ischeckOnlinemode) return MatchMode::Online;
    return MatchMode::Duel;
}

int currentLevel() {
    const MatchMode m = currentMode();
    // mapValue keeps its number after a story level, so it is read only in the two modes that use
    // it.
    return m == MatchMode::Story || m == MatchMode::Tournament ? LevelLockSystem::mapValue : 0;
}

} // namespace game
