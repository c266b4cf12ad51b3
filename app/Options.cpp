#include "app/Options.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <set>

#include "app/Printable.h"
#include "content/weapons/Catalogue.h"

namespace app {
namespace {

template <class T> bool parseNumber(const std::string& text, T& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

} // namespace

std::string usage() {
    return "usage: duel [options]\n"
           "  --headless            run without a window or audio device (fixed 0.02 s frames)\n"
           "  --frames N            stop after N frames\n"
           "  --seed S              seed of the random generator (the run repeats exactly)\n"
           "  --prefs PATH          folder of the settings store (default: the user's data folder)\n"
           "  --screenshot FILE     write a PNG of the last frame\n"
           "  --size WxH            window or offscreen size (default 1280x720)\n"
           "  --device-memory MB    pretend the device has MB megabytes of memory\n"
           "  --fight MODE          start a fight at once: one-player (red is the AI) or two-player\n"
           "  --ai-level L          red AI level 1 to 9 (default 1; --fight one-player or --demo)\n"
           "  --weapons B,R         weapons of blue and red: numbers 0 to 31 or names (0 or random = drawn;\n"
           "                        default 1,1: swords), like 1,7 or hammer,katana\n"
           "  --map M               arena 0 to 31 (21 = random, the default)\n"
           "  --no-health-bars      rounds end only on a knock-out\n"
           "                        (the fight's options go with --fight or --demo)\n"
           "  --demo                the AI plays both sides (watch it, or run it headless)\n"
           "  --blue-ai-level L     AI level of the blue side in a demo (default 1)\n"
           "  --rounds N            end the run after N rounds (a fight, a demo or a script's fight)\n"
           "  --report FILE         write one JSON line per round\n"
           "  --record FILE         record this run (seed, configuration, every input) for a replay\n"
           "  --replay FILE         play a recorded run back and check it ends in the same state\n"
           "  --script FILE         play the input events of a script against the run (see the README)\n"
           "  --list-weapons        the weapon catalogue: number, name, family, whether its power is built\n"
           "  --instant-replay on|off  replay each round's deciding moment in slow motion (default: on in\n"
           "                        a window's fights, off headless and in the demo)\n"
           "  --watch               with --replay: watch it with a progress bar, pause, step, speed and\n"
           "                        seeking (the keys are in the README)\n"
           "  --verbose             debug log lines\n"
           "  --help                this text\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    auto fail = [&r](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) == 0 && !given.insert(a).second) return fail(a + " is given twice");
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--list-weapons") {
            o.listWeapons = true;
        } else if (a == "--frames") {
            if (!value(v) || !parseNumber(v, o.frames) || o.frames < 0)
                return fail("--frames needs a whole number of frames, 0 or more");
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v) || !parseNumber(v, s)) return fail("--seed needs a whole number");
            o.seed = s;
        } else if (a == "--prefs") {
            if (!value(v) || v.empty()) return fail("--prefs needs a folder path");
            o.prefsPath = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
            o.screenshot = v;
        } else if (a == "--size") {
            auto x = v.npos;
            if (!value(v) || (x = v.find('x')) == v.npos || !parseNumber(v.substr(0, x), o.width) ||
                !parseNumber(v.substr(x + 1), o.height) || o.width < 64 || o.height < 64 || o.width > 8192 ||
                o.height > 8192)
                return fail("--size needs WIDTHxHEIGHT, each 64 to 8192 pixels");
        } else if (a == "--fight") {
            if (!value(v) || (v != "one-player" && v != "two-player"))
                return fail("--fight needs one-player or two-player");
            o.fight = v;
        } else if (a == "--ai-level") {
            if (!value(v) || !parseNumber(v, o.aiLevel) || o.aiLevel < 1 || o.aiLevel > 9)
                return fail("--ai-level needs a level from 1 to 9");
        } else if (a == "--weapons") {
            const char* needs = "--weapons needs two weapons, numbers 0 to 31 or names, like 1,7 or hammer,katana";
            auto c = v.npos;
            if (!value(v) || (c = v.find(',')) == v.npos) return fail(needs);
            // A word is looked up as an error line would show it: no name holds a control character.
            std::string why;
            o.weaponBlue = content::weapons::weaponNumber(printable(std::string_view(v).substr(0, c)), &why);
            if (o.weaponBlue >= 0) o.weaponRed = content::weapons::weaponNumber(printable(std::string_view(v).substr(c + 1)), &why);
            if (o.weaponBlue < 0 || o.weaponRed < 0) return fail(std::string(needs) + ": " + why);
        } else if (a == "--map") {
            if (!value(v) || !parseNumber(v, o.map) || o.map < 0 || o.map > 31)
                return fail("--map needs an arena number 0 to 31");
        } else if (a == "--no-health-bars") {
            o.healthBars = false;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--blue-ai-level") {
            if (!value(v) || !parseNumber(v, o.blueAiLevel) || o.blueAiLevel < 1 || o.blueAiLevel > 9)
                return fail("--blue-ai-level needs a level from 1 to 9");
        } else if (a == "--rounds") {
            if (!value(v) || !parseNumber(v, o.rounds) || o.rounds < 1 || o.rounds > Options::kMaxRounds)
                return fail("--rounds needs a number of rounds from 1 to " + std::to_string(Options::kMaxRounds));
        } else if (a == "--report") {
            if (!value(v) || v.empty()) return fail("--report needs a file name");
            o.report = v;
        } else if (a == "--record") {
            if (!value(v) || v.empty()) return fail("--record needs a file name");
            o.record = v;
        } else if (a == "--replay") {
            if (!value(v) || v.empty()) return fail("--replay needs a file name");
            o.replay = v;
        } else if (a == "--instant-replay") {
            if (!value(v) || (v != "on" && v != "off")) return fail("--instant-replay needs on or off");
            o.instantReplay = v == "on";
        } else if (a == "--watch") {
            o.watch = true;
        } else if (a == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a file name");
            o.script = v;
        } else if (a == "--device-memory") {
            if (!value(v) || !parseNumber(v, o.deviceMemoryMB) || o.deviceMemoryMB < 0)
                return fail("--device-memory needs a number of megabytes");
        } else {
            return fail("unknown option '" + printable(a) + "' (see --help)");
        }
    }
    if (!o.record.empty() && !o.replay.empty()) return fail("--record and --replay cannot be used together");
    if (o.demo && !o.fight.empty()) return fail("--demo and --fight cannot be used together");

    if (o.help || o.listWeapons) return r;
    auto has = [&given](const char* option) { return given.count(option) > 0; };
    if (o.watch && o.replay.empty()) return fail("--watch needs --replay FILE: it watches a recorded run");
    if (!o.replay.empty()) {
        // A replay runs as it was recorded, on a store of its own, with the input it recorded.
        for (const char* option : {"--seed", "--size", "--device-memory", "--prefs", "--frames", "--rounds", "--fight",
                                   "--demo", "--ai-level", "--blue-ai-level", "--weapons", "--map", "--no-health-bars",
                                   "--instant-replay"})
            if (has(option))
                return fail(std::string(option) + " cannot be used with --replay: the replay runs as it was recorded");
        // A watched replay takes a script as the viewer's input; a plain one has its own input.
        if (has("--script") && !o.watch)
            return fail("--script cannot be used with --replay: the replay runs as it was recorded "
                        "(with --watch it drives the viewer)");
        if (o.watch && has("--report"))
            return fail("--report cannot be used with --watch: a watched run can play its rounds more than once");
        return r;
    }
    const bool fightStarts = o.demo || !o.fight.empty();
    // A script can start a fight from the menu, as a player would: the round limit applies there too.
    if (has("--rounds") && !fightStarts && o.script.empty())
        return fail("--rounds needs a fight to count: --fight, --demo, or a --script that starts one");
    for (const char* option : {"--weapons", "--map", "--no-health-bars"})
        if (has(option) && !fightStarts)
            return fail(std::string(option) + " sets up a fight started here: it needs --fight or --demo");
    if (has("--ai-level") && !o.demo && o.fight != "one-player")
        return fail("--ai-level is the red AI's level: it needs --fight one-player or --demo");
    if (has("--blue-ai-level") && !o.demo) return fail("--blue-ai-level is the blue AI's level: it needs --demo");
    return r;
}

} // namespace app
