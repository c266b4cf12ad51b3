// The player's settings in the store: read back as written, a store from before they existed
// gives the defaults and keeps every other key, a value that cannot be used gives its default
// with a line, and a rebinding refuses a key already taken, saying by what.
#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoreTestSupport.h"
#include "game/match/StoredKeys.h"
#include "game/menus/PlayerSettings.h"

namespace {

using game::PlayerSettings;
using eng::KeyBinding;
namespace keys = game::keys;

// Checks that player settings survive storage, fall back to defaults when stored values are
// unusable, refuse clashing keys and reach the engine. The storage tests write through one handle
// and read through a new one on the same file, so values must really have been stored rather than
// remembered. Captured log lines separate a key that was not written, which is silent, from a bad
// value, which is reported. The rebinding and applying tests need no store and work on a
// PlayerSettings in memory.
class PlayerSettingsStore : public ::testing::Test {
protected:
    storetest::TempFolder folder;
    // Gives a new handle on the same file at each call. Used as a temporary, as in
    // s.write(*open()), it is closed at the end of that statement, before the next one opens the
    // file.
    std::unique_ptr<eng::Prefs> open() { return eng::Prefs::open(folder.file("settings.db"), "settings"); }
};

// The lines the settings code writes while `fn` runs.
std::vector<std::string> linesOf(const std::function<void()>& fn) {
    std::vector<std::string> lines;
    const eng::LogLevel was = eng::Log::level();
    // Keeps the capture to warnings and above, so ordinary messages do not count as complaints
    // about a stored value.
    eng::Log::setLevel(eng::LogLevel::Warn);
    eng::Log::setSink([&](eng::LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
    fn();
    // The sink holds a reference to the local list, so it has to be taken out before this function
    // returns; a later log line would otherwise write into a list that is gone.
    eng::Log::setSink({});
    eng::Log::setLevel(was);
    return lines;
}

TEST_F(PlayerSettingsStore, WhatIsWrittenIsReadBackInTheNextRun) {
    PlayerSettings s;
    s.soundVolume = 3;
    // Zero is a real level and differs from the default of kVolumeSteps, so this also shows that a
    // stored 0 is not taken for a missing key.
    s.musicVolume = 0;
    s.safeColours = true;
    s.calmEffects = true;
    s.firstPadSide = 1;
    s.keys[0] = {SDL_SCANCODE_I, SDL_SCANCODE_K, SDL_SCANCODE_J, SDL_SCANCODE_L};
    // Red may take blue's default keys only because blue has just moved to I, K, J and L. Were
    // both sides to hold the same keys, the read would put red back to its defaults.
    s.keys[1] = KeyBinding::defaults(0);
    s.write(*open());
    const PlayerSettings r = PlayerSettings::read(*open());
    EXPECT_EQ(r.soundVolume, 3);
    EXPECT_EQ(r.musicVolume, 0);
    EXPECT_TRUE(r.safeColours);
    EXPECT_TRUE(r.calmEffects);
    EXPECT_EQ(r.firstPadSide, 1);
    EXPECT_EQ(r.keys[0], s.keys[0]);
    EXPECT_EQ(r.keys[1], s.keys[1]);
    EXPECT_FLOAT_EQ(r.flashScale(), PlayerSettings::kCalmFlashScale);
}

TEST_F(PlayerSettingsStore, AStoreFromBeforeTheseSettingsLoadsWithDefaultsAndKeepsItsOtherKeys) {
    {
        // The block closes this handle before the settings are read through another one.
        auto p = open();
        p->setInt("Coins", 1234);
        // An older key close in name to SoundVolume. Both are read back at the end, 1 and 5, to
        // show that they stay separate entries.
        p->setInt("Volume", 1);
        p->setInt("WeaponLocked7", 1);
        p->setString("timeSpan", "2026-01-01");
    }
    std::vector<std::string> lines;
    PlayerSettings r;
    lines = linesOf([&] { r = PlayerSettings::read(*open()); });
    // The message is evaluated only when the check fails, which is when the list has a first line
    // to show.
    EXPECT_TRUE(lines.empty()) << lines.front();   // nothing bad about keys never written
    EXPECT_EQ(r.soundVolume, PlayerSettings::kVolumeSteps);
    EXPECT_EQ(r.musicVolume, PlayerSettings::kVolumeSteps);
    EXPECT_FALSE(r.safeColours);
    EXPECT_FALSE(r.calmEffects);
    EXPECT_EQ(r.firstPadSide, 0);
    EXPECT_EQ(r.keys[0], KeyBinding::defaults(0));
    EXPECT_EQ(r.keys[1], KeyBinding::defaults(1));

    r.soundVolume = 5;
    // Writing stores the whole set of settings, and the checks below make sure that doing so
    // leaves the unrelated keys in the file.
    r.write(*open());
    auto p = open();
    EXPECT_EQ(p->getInt("Coins"), 1234);
    EXPECT_EQ(p->getInt("Volume"), 1);
    EXPECT_EQ(p->getInt("WeaponLocked7"), 1);
    EXPECT_EQ(p->getString("timeSpan"), "2026-01-01");
    EXPECT_EQ(p->getInt("SoundVolume"), 5);
}

TEST_F(PlayerSettingsStore, AStoredValueThatCannotBeUsedGivesItsDefaultWithALine) {
    struct Case {
        const char* key;
        int i;
        const char* s;   // a string value instead, when set
    };
    // Levels run from 0 to 10, so 11 and -1 are the nearest bad ones. A bad level is not clamped:
    // -1 gives the full default, not silence. The key lists fail for different reasons: three
    // numbers, five numbers, 26 given twice, text that is no number, a number far too large.
    const Case cases[] = {
        {"SoundVolume", 11, nullptr},   {"SoundVolume", -1, nullptr},       {"MusicVolume", 500, nullptr},
        {"SafeColours", 7, nullptr},    {"CalmEffects", -3, nullptr},       {"PadFirstSide", 2, nullptr},
        {"KeysBlue", 0, "26 22 4"},     {"KeysBlue", 0, "26 22 4 7 9"},     {"KeysBlue", 0, "26 26 4 7"},
        {"KeysBlue", 0, "41 22 4 7"},   {"KeysBlue", 0, "w s a d"},         {"KeysRed", 0, "82 81 80 99999"},
        {"KeysRed", 0, "26 22 4 7"},    // sound alone, but the blue side's keys
    };
    for (const Case& c : cases) {
        // A new folder for each row, so that a reported line can only come from the one value this
        // row spoils.
        storetest::TempFolder f;
        {
            auto p = eng::Prefs::open(f.file("settings.db"), "settings");
            p->setInt("Coins", 77);
            if (c.s) p->setString(c.key, c.s);
            else p->setInt(c.key, c.i);
        }
        auto p = eng::Prefs::open(f.file("settings.db"), "settings");
        PlayerSettings r;
        const std::vector<std::string> lines = linesOf([&] { r = PlayerSettings::read(*p); });
        const std::string what = std::string(c.key) + " = " + (c.s ? c.s : std::to_string(c.i));
        EXPECT_FALSE(lines.empty()) << what;
        // Freshly built settings serve as the expected result. With one bad key and the rest
        // missing, the whole set must equal them, so a bad value cannot disturb its neighbours.
        const PlayerSettings d;
        EXPECT_EQ(r.soundVolume, d.soundVolume) << what;
        EXPECT_EQ(r.musicVolume, d.musicVolume) << what;
        EXPECT_EQ(r.safeColours, d.safeColours) << what;
        EXPECT_EQ(r.calmEffects, d.calmEffects) << what;
        EXPECT_EQ(r.firstPadSide, d.firstPadSide) << what;
        EXPECT_EQ(r.keys[0], d.keys[0]) << what;
        EXPECT_EQ(r.keys[1], d.keys[1]) << what;
        EXPECT_EQ(p->getInt("Coins"), 77) << what;
    }
}

TEST(PlayerSettingsRebind, AKeyAlreadyTakenIsRefusedSayingByWhat) {
    struct Case {
        // Side 0 is blue and 1 is red; directions count up, down, left, right, so side 1 with
        // direction 3 is red's right.
        int side, dir, key;
        bool taken;
        const char* says;
    };
    const Case cases[] = {
        {0, 0, SDL_SCANCODE_S, false, "taken: BLUE DOWN"},        // another direction of the side
        {0, 0, SDL_SCANCODE_LEFT, false, "taken: RED LEFT"},      // the other side's
        {1, 2, SDL_SCANCODE_ESCAPE, false, "kept for the menus"}, // the back key
        {1, 2, SDL_SCANCODE_SELECT, false, "kept for the menus"}, // a pad's A
        {0, 0, SDL_SCANCODE_I, true, "BLUE UP is now I"},
        {1, 3, SDL_SCANCODE_KP_6, true, "RED RIGHT is now"},
    };
    for (const Case& c : cases) {
        // Starts from the default keys in each row; otherwise an accepted key would change what is
        // taken in the rows after it.
        PlayerSettings s;
        std::string line;
        EXPECT_EQ(s.rebind(c.side, c.dir, c.key, line), c.taken) << c.says;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        if (c.taken) {
            EXPECT_EQ(s.keys[c.side].key(c.dir), c.key);
        } else {
            // Both sides are compared, since a refusal must neither set the new key nor take it
            // away from the direction that holds it.
            EXPECT_EQ(s.keys[0], KeyBinding::defaults(0)) << c.says;
            EXPECT_EQ(s.keys[1], KeyBinding::defaults(1)) << c.says;
        }
    }
}

TEST(PlayerSettingsApply, TheEngineTakesTheLevelsTheKeysAndThePadSide) {
    eng::Runtime rt;
    PlayerSettings s;
    s.soundVolume = 4;
    s.musicVolume = 7;
    s.firstPadSide = 1;
    // After the swap neither side has its own defaults, so an engine left untouched or given the
    // sides the wrong way round would fail the checks below.
    s.keys[0] = KeyBinding::defaults(1);   // the sides swap their keys
    s.keys[1] = KeyBinding::defaults(0);
    s.apply(rt);
    // A level is a count of tenths for the engine: 4 of 10 steps becomes 0.4, and the music's 7
    // becomes 0.7.
    EXPECT_FLOAT_EQ(rt.audio().soundVolume(), 0.4f);
    EXPECT_FLOAT_EQ(rt.audio().musicLevel(), 0.7f);
    EXPECT_EQ(rt.input().firstPadSide(), 1);
    EXPECT_EQ(rt.input().keyBinding(0), KeyBinding::defaults(1));
    EXPECT_EQ(rt.input().keyBinding(1), KeyBinding::defaults(0));
}

} // namespace
