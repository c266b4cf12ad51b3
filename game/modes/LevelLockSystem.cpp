#include "game/modes/LevelLockSystem.h"

#include "engine/ui/Button.h"
#include "game/GameContext.h"
#include "game/match/GameManager.h"
#include "game/menus/SelectItemsScript.h"
#include "game/modes/StoryLevels.h"
#include "game/modes/TournamentGameplay.h"

namespace game {

void LevelLockSystem::onEnable() {
    const auto& children = object().children();
    lockGb = children.size() > 1 ? children[1] : nullptr;
    auto* button = getComponent<eng::Button>();
    const bool unlocked = storeOf(*this).isUnlocked(keys::StorMode, leveNumber);
    if (button) {
        button->interactable = unlocked;
        // Assigned, not added: enabling the button again never stacks a second start.
        if (unlocked) button->onClick = [this] { selLevel(leveNumber); };
        else button->onClick = nullptr;
    }
    setActive(lockGb, !unlocked);
}

void LevelLockSystem::selLevel(int num) { playLevel(num, getNum); }

void LevelLockSystem::playLevel(int num, int position) {
    // The round counts belong to the level they were played in.
    if (num != mapValue) TournamentGameplay::resetRounds();
    mapValue = num;
    getNums = position;
    SelectItemsScript::ischeckTournament = true;
    ischeckStoryMode = true;
    if (GameManager* gm = GameManager::instance) {
        gm->ForPlayer1();   // the AI with a random weapon per round, "bEGINNER", a random look
        gm->weaponR = 0;
    }
}

void LevelLockSystem::continueStory(const Store& store) {
    int position = 0;
    const std::vector<int>& order = StoryLevels::order();
    for (size_t k = 0; k < order.size(); ++k)
        if (store.isUnlocked(keys::StorMode, order[k])) position = int(k);
    playLevel(StoryLevels::levelAt(position), position);
    ischeckStoryMode = false;
}

} // namespace game
