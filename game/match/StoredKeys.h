#pragma once
// Every key of the stored settings, with its type and the default a reader gets when the
// key was never written. Components read and write through these names only.
//
// Lock keys are a family name followed by the item number in decimal ("WeaponLocked7");
// for them only 1 (unlocked) is ever written, and an absent key means locked.

#include <string>
#include <string_view>

namespace game::keys {

struct IntKey {
    std::string_view name;
    int fallback;
};
struct FloatKey {
    std::string_view name;
    float fallback;
};
struct StringKey {
    std::string_view name;
};

// Progress and rewards.
inline constexpr IntKey Coins{"Coins", 0};
inline constexpr FloatKey HighScore{"HighScore", 0.0f};
inline constexpr IntKey Skin{"skin", 1};            // accessory bit mask; nothing writes it
inline constexpr IntKey Levels{"Levels", 0};        // running level counter of analytics values
inline constexpr IntKey HasRated{"hasRated", 0};
inline constexpr IntKey SetReward{"SetReward", 0};
inline constexpr IntKey IsFreeSpin{"isfreeSpin", 0};
inline constexpr StringKey TimeRemaining{"timeRemainig"};

// Device and first-run flags.
inline constexpr IntKey Volume{"Volume", 0};        // 0 = sound on, 1 = sound off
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

// Analytics.
inline constexpr IntKey B{"B", 0};                  // A/B group: 1 = menu variant B
inline constexpr IntKey DayVal{"dayVal", 0};
inline constexpr StringKey TimeSpan{"timeSpan"};

// Families: name + number.
inline constexpr std::string_view WeaponLocked = "WeaponLocked";
inline constexpr std::string_view SkinLocked = "SkinLocked";
inline constexpr std::string_view WingsLocked = "WingsLocked";
inline constexpr std::string_view WeaponLocked2 = "WeaponLocked2";
inline constexpr std::string_view SkinLocked2 = "SkinLocked2";
inline constexpr std::string_view StorMode = "StorMode";
inline constexpr std::string_view ClaimReward = "ClaimReward";

inline std::string numbered(std::string_view family, int n) { return std::string(family) + std::to_string(n); }

} // namespace game::keys
