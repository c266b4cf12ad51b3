#pragma once
// The names the game looks scene objects up by (Scene::find and friends) or tells them apart
// by. The builders name the objects with these; nothing else spells them.

namespace game::names {

// Every scene.
inline constexpr char GameManager[] = "GameManager";
inline constexpr char MainCamera[] = "Main Camera";
inline constexpr char SoundEffect[] = "SoundEffect";

// Scenes looked up by name.
inline constexpr char MenuScene[] = "Menu";

// The fight scene's HUD and controls.
inline constexpr char EndMessage[] = "EndMessage";
inline constexpr char RateButton[] = "Rate";
inline constexpr char LeftJoystick[] = "Left Joystick";
inline constexpr char RightJoystick[] = "Right Joystick";
// Parts that never decide a round or take a minion's hit (the portal's slice).
inline constexpr char SliceTeleportation[] = "Slice Teleportation";
// Survival's result screen: its two texts and two buttons (sprites with colliders).
inline constexpr char TextScore[] = "Text Score";
inline constexpr char BestTextScore[] = "Best Text Score";
inline constexpr char WatchVideo[] = "Watch Video";
inline constexpr char ReplaySurvival[] = "Replay Survival";
// Survival: the blast among the explosions that a minion's hit moves, and its knock-back field.
inline constexpr char MinionBlast[] = "explosion (2)";
inline constexpr char MinionBlastField[] = "RedKnockback2";

// The fighters' looks: each side's wings holder, the menu's small fighters with their weapon
// and accessory, and the marker in the names of the menu's selection frames.
inline constexpr char WingsBlue[] = "Wings";
inline constexpr char WingsRed[] = "Wings2";
inline constexpr char PreviewBlue[] = "Player Gauche";
inline constexpr char PreviewRed[] = "PlayerEnemy";
inline constexpr char SelectionFrameMark[] = "SelSpr";

// The objects of one fighter.
struct Side {
    const char* root;        // "Perso": every part is its direct child
    const char* head;
    const char* torso;       // the upper torso part
    const char* torso2;      // the lower torso part
    const char* armTip;      // carries the body driver
    const char* healthBar;   // the object with the side's barre
};
inline constexpr Side Blue{"Perso", "Tete", "Corps", "Corps 2", "bout", "BarreGauche"};
inline constexpr Side Red{"Perso 2", "Tete (3)", "Corps d", "Corps 2 d", "bout2", "BarreDroite"};
inline constexpr const Side& side(bool red) { return red ? Red : Blue; }

} // namespace game::names
