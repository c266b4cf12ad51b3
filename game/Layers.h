#pragma once
// The physics layers and tags of the fight, by name. Layers are compared as numbers by the
// round end, the hits and the survival minions, and set by the builders of the fighters,
// weapons and arenas; the collision matrix of the fight is made of them.

namespace game {

namespace layers {

inline constexpr int Ui = 5;                  // canvases and the on-screen sticks
inline constexpr int BlueParts = 8;           // the blue fighter's body parts
inline constexpr int BlueWeapon = 9;          // the blue weapon (and its shield)
inline constexpr int Ground = 10;
inline constexpr int RedParts = 11;           // the red fighter's body parts, also survival minions
inline constexpr int RedWeapon = 12;
inline constexpr int Catchable = 16;          // taken by the hook and the ink as a fighter is (nothing of the fight is on it yet)
inline constexpr int BlueSpecialWeapon = 18;  // the blue weapon during some power moves (boots)
inline constexpr int RedSpecialWeapon = 19;
inline constexpr int Untouchable = 20;        // a part that no longer counts: it touches only the ground
inline constexpr int Count = 32;              // layers 0 to 31

inline constexpr int parts(bool red) { return red ? RedParts : BlueParts; }
inline constexpr int weapon(bool red) { return red ? RedWeapon : BlueWeapon; }
inline constexpr int specialWeapon(bool red) { return red ? RedSpecialWeapon : BlueSpecialWeapon; }
// The player's weapons in survival: the blue weapon layers (a two-player run moves the second
// player's weapon there too).
inline constexpr bool isPlayerWeapon(int layer) { return layer == BlueWeapon || layer == BlueSpecialWeapon; }

} // namespace layers

namespace tags {

inline constexpr char Weapon[] = "arme";           // a weapon part
inline constexpr char WeakPoint[] = "pointfaible";  // the torso
inline constexpr char Limb[] = "membre";
inline constexpr char Head[] = "tete";
inline constexpr char Ground[] = "sol";
inline constexpr char Bounce[] = "rebond";          // a surface the feet bounce off
inline constexpr char Wall[] = "mur";
inline constexpr char Efface[] = "efface";          // survival: hidden at game over and at a revive

} // namespace tags

} // namespace game
