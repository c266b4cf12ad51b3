#pragma once
// Every key of the stored settings, with its type, the default a reader gets when the key
// was never written and, for the numbers whose range the key table gives, that range. A
// stored value outside its key's range is damaged: it reads as the default (with one log
// line), and adds stop at the range's ends, so a balance never wraps and never goes below
// zero. Flags carry no range: their readers compare with 0 or 1 as their own rules say
// (a "Volume" of 2 is left alone by the sound switch), and a damaged first-run flag read as
// 0 would run the first-run set-up again. Components read and write through these names only.
//
// Lock keys are a family name followed by the item number in decimal ("WeaponLocked7");
// for them only 1 (unlocked) is ever written, and an absent key means locked: any other
// value is damaged and reads as locked.

#include <limits>
#include <string>
#include <string_view>

#include "engine/storage/Prefs.h"

namespace game::keys {

inline constexpr eng::IntRange kFlag{0, 1};
inline constexpr eng::IntRange kCount{0, std::numeric_limits<int>::max()};
inline constexpr eng::IntRange kAnyInt{};

struct IntKey {
    std::string_view name;
    int fallback;
    eng::IntRange range = kAnyInt;
};
struct FloatKey {
    std::string_view name;
    float fallback;
    eng::FloatRange range = {};
};
struct StringKey {
    std::string_view name;
};
// A numbered family ("SkinLocked" + n); every member reads 0 when absent.
struct Family {
    std::string_view name;
    eng::IntRange range = kFlag;
    constexpr operator std::string_view() const { return name; }
};

// Progress and rewards.
inline constexpr IntKey Coins{"Coins", 0, kCount};
inline constexpr FloatKey HighScore{"HighScore", 0.0f, {0.0f, std::numeric_limits<float>::max()}};
inline constexpr IntKey Skin{"skin", 1};   // accessory bit mask; nothing writes it
inline constexpr IntKey Levels{"Levels", 0, kCount};   // running level counter of analytics values
inline constexpr IntKey HasRated{"hasRated", 0};
inline constexpr IntKey SetReward{"SetReward", 0, {0, 7}};   // next daily box; 7 = all opened
inline constexpr IntKey IsFreeSpin{"isfreeSpin", 0};
inline constexpr StringKey TimeRemaining{"timeRemainig"};
// The value of the prize wheel's slot that a spin is turning to, until it is granted: a spin
// cut off (the game closed mid-turn) is paid at the wheel's next start, and once.
inline constexpr IntKey WheelPrize{"WheelPrize", 0};

// Device and first-run flags.
inline constexpr IntKey Volume{"Volume", 0};   // 0 = sound on, 1 = sound off
inline constexpr IntKey FirstSplash{"FirstSplash", 0};
inline constexpr IntKey FirstGame{"FirstGame", 0};
inline constexpr IntKey FirstMain{"FirstMain", 0};
inline constexpr IntKey FirstNew{"FirstNew", 0};
inline constexpr IntKey FirstTimePlayGame{"FirstTimePlayGame", 0};
inline constexpr IntKey FirstRightLeft2{"FirstRightLeft2", 0};
inline constexpr IntKey FirstRightLeft{"FirstRightLeft", 0};
inline constexpr IntKey PpAccept{"ppAccept", 0};
inline constexpr IntKey NoAds{"NoAds", 0};
inline constexpr IntKey AdsStop{"AdsStop", 0};
inline constexpr IntKey MaxAdStop{"MaxAdStop", 0};
inline constexpr IntKey AdmobCount{"AdmobCount", 0};
inline constexpr IntKey Audio{"Audio", 1};
// The slow-motion replay of a round's deciding moment: 1 = on (the default), 0 = off. Read at
// every round end; the replay's own "Replays Off" button writes 0.
inline constexpr IntKey InstantReplay{"InstantReplay", 1, kFlag};

// The player's settings page (PlayerSettings): volumes in steps of 0 to 10, the colour-blind
// side colours, calm effects (fewer flashes), the side the first pad drives, and each side's
// four stick keys as "up down left right" scancodes. A value that cannot be used reads as the
// default, with a line.
inline constexpr IntKey SoundVolume{"SoundVolume", 10, {0, 10}};
inline constexpr IntKey MusicVolume{"MusicVolume", 10, {0, 10}};
inline constexpr IntKey SafeColours{"SafeColours", 0, kFlag};
inline constexpr IntKey CalmEffects{"CalmEffects", 0, kFlag};
inline constexpr IntKey PadFirstSide{"PadFirstSide", 0, kFlag};
inline constexpr StringKey KeysBlue{"KeysBlue"};
inline constexpr StringKey KeysRed{"KeysRed"};

// Analytics.
inline constexpr IntKey B{"B", 0};   // A/B group: 1 = menu variant B
inline constexpr IntKey DayVal{"dayVal", 0, kCount};
inline constexpr StringKey TimeSpan{"timeSpan"};

// Families: name + number; 1 = unlocked (claimed), absent = locked.
inline constexpr Family WeaponLocked{"WeaponLocked"};
inline constexpr Family SkinLocked{"SkinLocked"};
inline constexpr Family WingsLocked{"WingsLocked"};
inline constexpr Family WeaponLocked2{"WeaponLocked2"};
inline constexpr Family SkinLocked2{"SkinLocked2"};
inline constexpr Family StorMode{"StorMode"};
inline constexpr Family ClaimReward{"ClaimReward"};

inline std::string numbered(std::string_view family, int n) { return std::string(family) + std::to_string(n); }

} // namespace game::keys
