#pragma once
// Starts a fight straight from the command line (or a test or tool) as the menu's start
// buttons would: the menu scene is built (it creates the match configuration), the choices are
// written into it, and the fight scene is requested. The modes start as their own buttons
// do: survival as the world-space menu's "Fight", a story level as its level button, the
// tournament as the story's "continue", the online-style match as "OnlineMode", the practice
// arena as the menu's "Practice".

#include <string>

namespace eng {
class Runtime;
}

namespace content {

enum class FightMode { Duel, Survival, Story, Tournament, Online, Practice };

struct FightSetup {
    bool onePlayer = true;     // red is the AI
    int aiLevel = 1;           // 1 to 9
    int weaponBlue = 1;        // 0 = random, 1 to 31 (1 = sword)
    int weaponRed = 1;         // the modes other than the duel choose red's weapon themselves
    int map = 21;              // 0 to 31, 21 = random (the duel and the online-style match)
    bool healthBars = true;
    bool leftHanded = false;
    bool demo = false;         // the AI plays blue too, at blueAiLevel
    int blueAiLevel = 1;
    FightMode mode = FightMode::Duel;
    int level = 0;             // story: the level to play (0 = the first of the story)
    // Practice: blue's weapon by name (a catalogue row's or a component's no row uses), and
    // the opponent: 0 the training dummy, else the AI at that level.
    std::string practiceWeapon = "sword";
    int practiceOpponent = 0;
};

// Loads the menu scene now and asks for the fight; the fight is built at the end of the next frame.
void startFight(eng::Runtime& runtime, const FightSetup& setup);

} // namespace content
