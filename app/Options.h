#pragma once
// The command line of the game. Parsing never exits: it returns the options or one clear
// error line, and main() decides what to do with it. An option that could not apply is refused,
// not ignored: a fight's settings without a fight, the red AI's level when red is a player,
// what a replay takes from its recording, an option given twice.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    long long frames = -1;           // stop after this many frames; -1 = run until quit
    std::optional<uint64_t> seed;
    std::string prefsPath;           // settings folder; empty = the platform's data folder
    std::string screenshot;          // PNG of the last frame
    int width = 1280, height = 720;
    int deviceMemoryMB = -1;         // overrides the total memory the device reports
    bool verbose = false;
    bool help = false;
    bool listWeapons = false;        // print the weapon catalogue and stop
    // A fight started from the command line instead of the menus.
    // "", "one-player", "two-player", or a mode: "survival", "story", "tournament", "online",
    // "practice"
    std::string fight;
    // The practice arena (--practice WEAPON, or --fight practice with --weapons B): blue's
    // weapon by name, and the opponent (0 the training dummy; --ai-level gives the AI).
    std::string practiceWeapon = "sword";
    int practiceOpponent = 0;
    int level = 0;                   // --level: the story level to play (0 = the story's first)
    int aiLevel = 1;
    int weaponBlue = 1, weaponRed = 1;   // catalogue numbers 0 to 31 (0 = random)
    int map = 21;
    bool healthBars = true;
    bool demo = false;               // the AI plays both sides
    int blueAiLevel = 1;
    long long rounds = -1;           // stop after this many rounds (1 to kMaxRounds); -1 = no limit
    std::string report;              // one JSON line per round
    std::string record;              // write a replay of this run
    std::string replay;              // play a replay back
    std::string script;              // input events to play against the run
                                     // (with --watch: the viewer's keys and clicks)
    // Instant replays at round ends: unset = on in a window's fights, off headless and in the demo.
    std::optional<bool> instantReplay;
    bool watch = false;              // watch the --replay with seek and rewind

    // A story level is played on arena level - 1: levels 1 to 32.
    static constexpr int kMaxLevel = 32;

    // A fight of one of the game's modes (the AI may play it alone with --demo).
    bool isMode() const {
        return fight == "survival" || fight == "story" || fight == "tournament" || fight == "online" ||
               fight == "practice";
    }
    // The outside services' stand-ins (a run from the splash: in a window always, headless
    // when one of these options asks for them).
    std::string ads;                 // --ads FILE: what each ad network does
    bool noAds = false;              // networks that fill nothing
    std::string remoteConfig;        // the remote configuration server's file
    std::string consent;             // the consent service's script
    bool offline = false;            // the device has no network connection
    std::optional<int64_t> now;      // the device clock's start, seconds since 1970
    std::string analyticsLog;        // the analytics records, one JSON line each

    // A recording keeps the round limit as a 32-bit number.
    static constexpr long long kMaxRounds = 2'147'483'647;
    // The device clock can start from 1970 to the end of 9998.
    static constexpr int64_t kLatestNow = 253'370'764'799;

    // One of the options of the outside services was given.
    bool asksForServices() const {
        return !ads.empty() || noAds || !remoteConfig.empty() || !consent.empty() || offline || now ||
               !analyticsLog.empty();
    }
};

struct ParseResult {
    Options options;
    std::string error;               // empty when the line was valid
    bool ok() const { return error.empty(); }
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

} // namespace app
