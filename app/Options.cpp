/*
 * Turns the command line into the settings of a run, or into one line that says why the run is
 * refused. The work has two passes: a loop over the arguments checks the form and range of each
 * value, then, with everything known, a chain of checks refuses combinations that make no sense
 * together. The set of options actually typed links the two passes, since a stored value alone
 * cannot tell a typed default from an absent option. The order of the second pass matters, because
 * help, the weapon list and replays return early. Files named here are not opened yet.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <algorithm>
#include <set>

#include "app/Printable.h"
#include "content/weapons/Catalogue.h"
#include "content/weapons/ComponentsByName.h"
#include "content/modes/Modes.h"
#include "services/common/DeviceTime.h"

namespace app {
namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves p before e and fails. Empty text, leading blanks, a plus sign and a value too large
// for T fail as well. A minus sign is accepted for signed types alone. After a failure out may
// already hold the digits read so far, so callers must not use it.
template <class T> bool parseNumber(const std::string& text, T& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

// These names are also what setupFrom compares with to choose the fight and its mode. A name added
// here alone would pass the parser and then start as a plain one-player fight.
bool isFight(const std::string& v) {
    return v == "one-player" || v == "two-player" || v == "survival" || v == "story" || v == "tournament" ||
           v == "online" || v == "practice";
}

// The weapons a practice takes by name beyond the catalogue's: "whip, two-player-sword".
std::string practiceComponents() {
    // Components that are known but not built are left out, so a refusal never suggests a weapon
    // that would be refused in turn.
    std::string out;
    for (const content::weapons::CatalogueRow& r : content::weapons::componentsWithoutRow())
        if (content::weapons::buildsComponent(r.name)) out += (out.empty() ? "" : ", ") + std::string(r.name);
    return out;
}

// Why `name` is no weapon a practice can hold; empty when it is one.
std::string practiceRefusal(const std::string& name) {
    // The three outcomes are tried in order: a catalogue weapon or a built component gives the
    // empty answer, a known but unbuilt component gets a message of its own, and anything else
    // gets the catalogue's reason kept in why, extended with the components that would also do.
    std::string why;
    if (content::weapons::weaponNumber(name, &why) >= 0 || content::weapons::buildsComponent(name)) return "";
    for (const content::weapons::CatalogueRow& r : content::weapons::componentsWithoutRow())
        if (name == r.name) return name + " is not built yet (the practice takes " + practiceComponents() +
                                   " beyond the catalogue)";
    return why + ", or one of " + practiceComponents();
}

// The story's levels as a reader wants them: "1 to 17", or a list when they have gaps.
std::string storyLevels() {
    // The set sorts the levels and drops duplicates, and the gap test below depends on both.
    std::set<int> levels(content::storyTable().begin(), content::storyTable().end());
    // This has to come first: an empty set has no first or last element to read.
    if (levels.empty()) return "none";
    // Sorted and distinct levels have no gap exactly when the span equals the count. Levels 1 to
    // 17 give 17 - 1 + 1 = 17 and print as a range; 1, 2, 4 give 4 - 1 + 1 = 4 against a count of
    // 3 and are listed one by one.
    if (*levels.rbegin() - *levels.begin() + 1 == int(levels.size()))
        return std::to_string(*levels.begin()) + " to " + std::to_string(*levels.rbegin());
    std::string out;
    for (int l : levels) out += (out.empty() ? "" : ", ") + std::to_string(l);
    return out;
}

} // namespace

// The ranges and defaults are written out in this text while parseOptions holds its own limits, so
// a change to one needs the same change in the other.
std::string usage() {
    return "usage: duel [options]\n"
           "  --headless            run without a window or audio device (fixed 0.02 s frames)\n"
           "  --frames N            stop after N frames\n"
           "  --seed S              seed of the random generator (the run repeats exactly)\n"
           "  --prefs PATH          folder of the settings store (default: the user's data folder)\n"
           "  --screenshot FILE     write a PNG of the last frame\n"
           "  --size WxH            window or offscreen size (default 1280x720)\n"
           "  --device-memory MB    pretend the device has MB megabytes of memory\n"
           "  --fight MODE          start a fight at once: one-player (red is the AI), two-player,\n"
           "                        survival, story, tournament, online or practice\n"
           "  --practice WEAPON     the practice arena with WEAPON (a number, a catalogue name, or\n"
           "                        boomerang, whip, two-player-sword) against a training dummy, or the\n"
           "                        AI with --ai-level\n"
           "  --level N             the story level to play (--fight story; default: the first)\n"
           "  --ai-level L          red AI level 1 to 9 (default 1; when red is the AI)\n"
           "  --weapons B,R         weapons of blue and red: numbers 0 to 31 or names (0 or random = drawn;\n"
           "                        default 1,1: swords), like 1,7 or hammer,katana; the modes choose\n"
           "                        red's weapon: give B alone (or B,0)\n"
           "  --map M               arena 0 to 31 (21 = random, the default; not in survival or story play)\n"
           "  --no-health-bars      rounds end only on a knock-out (not in survival)\n"
           "                        (the fight's options go with --fight or --demo)\n"
           "  --demo                the AI plays both sides (watch it, or run it headless); with\n"
           "                        --fight survival, story, tournament or online, the AI plays that mode\n"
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
           "  --ads FILE            what each ad network does (a JSON script; default: networks that fill)\n"
           "  --no-ads              ad networks that fill nothing\n"
           "  --remote-config FILE  the remote configuration server's values and answers (JSON)\n"
           "  --consent SCRIPT      what the consent service and its form do (JSON)\n"
           "  --offline             the device has no network connection\n"
           "  --now TIME            the device clock starts at TIME (2025-03-30T09:00:00, with Z or +02:00,\n"
           "                        or @seconds) and runs on with the game\n"
           "  --analytics-log FILE  write what the analytics services were told, one JSON line each\n"
           "                        (the outside services run in a window from the splash; headless, when\n"
           "                        one of these options asks for them)\n"
           "  --verbose             debug log lines\n"
           "  --help                this text\n";
}

// Expects the arguments without the program's name, which would be refused as an unknown option.
// The first problem found ends the parse, and the options returned with an error are only partly
// filled in.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    auto fail = [&r](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    // Holds the options as typed, values excluded, because reading a value moves the loop past it.
    // It serves to catch repeats here and to answer has() in the checks after the loop.
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The search from position 0 is a prefix test. Refusing repeats means no later value
        // silently replaces an earlier one, and the --fight and --practice checks below count on
        // it. The short -h is not tracked, so repeating it does no harm.
        if (a.rfind("--", 0) == 0 && !given.insert(a).second) return fail(a + " is given twice");
        // Takes the next argument just as it stands and advances i, so the loop does not read it
        // again as an option. At the end of the list it returns false and leaves both i and out
        // alone.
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
            // Zero is allowed and ends the run before its first frame. A negative count is refused
            // because the frame loop reads one as "no limit".
            if (!value(v) || !parseNumber(v, o.frames) || o.frames < 0)
                return fail("--frames needs a whole number of frames, 0 or more");
        } else if (a == "--seed") {
            // Parsed into a plain number first because the option's field can also be empty, which
            // makes run draw a random seed. Seed 0 is therefore a real seed, different from giving
            // none.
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
            // The position of the x is found inside the condition, after the value is known to
            // exist and before the two halves are cut. For "800x600" it is 3, giving "800" and
            // "600"; in "800x600x2" the second half is "600x2", which is no number.
            auto x = v.npos;
            if (!value(v) || (x = v.find('x')) == v.npos || !parseNumber(v.substr(0, x), o.width) ||
                !parseNumber(v.substr(x + 1), o.height) || o.width < 64 || o.height < 64 || o.width > 8192 ||
                o.height > 8192)
                return fail("--size needs WIDTHxHEIGHT, each 64 to 8192 pixels");
        } else if (a == "--fight") {
            if (!value(v) || !isFight(v))
                return fail("--fight needs one-player, two-player, survival, story, tournament, online or practice");
            // A second --fight was already refused as a repeat, so a fight set by now came from
            // --practice. The pair passes when both mean the practice, as in --practice whip
            // --fight practice.
            if (!o.fight.empty() && o.fight != v)
                return fail("--fight " + v + " and --practice cannot be used together (--practice is a practice fight)");
            o.fight = v;
        } else if (a == "--practice") {
            if (!value(v) || v.empty()) return fail("--practice needs a weapon, like sword, 14 or whip");
            // Lookup and messages use the same printable form, so a refusal shows exactly the word
            // that was looked up.
            const std::string name = printable(v);
            if (std::string why = practiceRefusal(name); !why.empty()) return fail("--practice " + name + ": " + why);
            if (!o.fight.empty() && o.fight != "practice")
                return fail("--fight " + o.fight + " and --practice cannot be used together (--practice is a practice fight)");
            // From here on a practice is an ordinary --fight practice, so the later checks need to
            // look at the fight alone. The weapon stays text because components outside the
            // catalogue have no number.
            o.fight = "practice";
            o.practiceWeapon = name;
        } else if (a == "--level") {
            // This bounds the number only; whether the story has such a level is checked after the
            // loop. Refusing 0 keeps that value free to mean that no level was given.
            if (!value(v) || !parseNumber(v, o.level) || o.level < 1 || o.level > Options::kMaxLevel)
                return fail("--level needs a story level number from 1 to " + std::to_string(Options::kMaxLevel));
        } else if (a == "--ai-level") {
            if (!value(v) || !parseNumber(v, o.aiLevel) || o.aiLevel < 1 || o.aiLevel > 9)
                return fail("--ai-level needs a level from 1 to 9");
        } else if (a == "--weapons") {
            const char* needs = "--weapons needs two weapons, numbers 0 to 31 or names, like 1,7 or hammer,katana";
            auto c = v.npos;
            if (!value(v)) return fail(needs);
            // "B" alone leaves red to the mode (checked below: only the modes take it). A word is
            // looked up as an error line would show it: no name holds a control character.
            c = v.find(',');
            // Receives the reason from whichever lookup fails. Red is looked up only when blue
            // succeeded, so blue's reason is not overwritten.
            std::string why;
            // Without a comma c is npos and the cut takes the whole text. With "hammer,katana" c
            // is 6: blue is the first six characters and red starts at 7.
            o.weaponBlue = content::weapons::weaponNumber(printable(std::string_view(v).substr(0, c)), &why);
            if (o.weaponBlue >= 0 && c != v.npos)
                o.weaponRed = content::weapons::weaponNumber(printable(std::string_view(v).substr(c + 1)), &why);
            if (o.weaponBlue < 0 || (c != v.npos && o.weaponRed < 0)) return fail(std::string(needs) + ": " + why);
            // Marks red as not given, which no successful lookup can produce. It is resolved after
            // the loop, since the --fight that decides whether it is allowed may come later in the
            // arguments.
            if (c == v.npos) o.weaponRed = -1;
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
            // Stored even when off: an unset field lets setupFrom choose by window and demo,
            // whereas a set one overrides that choice either way.
            o.instantReplay = v == "on";
        } else if (a == "--watch") {
            o.watch = true;
        } else if (a == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a file name");
            o.script = v;
        } else if (a == "--ads") {
            if (!value(v) || v.empty()) return fail("--ads needs the file of an ads script");
            o.ads = v;
        } else if (a == "--no-ads") {
            o.noAds = true;
        } else if (a == "--remote-config") {
            if (!value(v) || v.empty()) return fail("--remote-config needs a file name");
            o.remoteConfig = v;
        } else if (a == "--consent") {
            if (!value(v) || v.empty()) return fail("--consent needs the file of a consent script");
            o.consent = v;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--now") {
            if (!value(v)) return fail("--now needs a time, like 2025-03-30T09:00:00 or @1743325200");
            auto t = services::parseMoment(v);
            if (!t) return fail("--now: " + printable(t.error()));
            // A moment can be well formed and still lie outside the range the device clock is
            // given, such as one before 1970, which is negative here.
            if (t.value() < 0 || t.value() > Options::kLatestNow)
                return fail("--now needs a time from 1970-01-01 to 9998-12-31");
            o.now = t.value();
        } else if (a == "--analytics-log") {
            if (!value(v) || v.empty()) return fail("--analytics-log needs a file name");
            o.analyticsLog = v;
        } else if (a == "--device-memory") {
            // Zero is a valid size. A negative one is refused because run takes it to mean that
            // the device's own memory figure stands.
            if (!value(v) || !parseNumber(v, o.deviceMemoryMB) || o.deviceMemoryMB < 0)
                return fail("--device-memory needs a number of megabytes");
        } else {
            // Stray words end up here as well as misspelt options, since a value that belongs to
            // an option has already been consumed with it.
            return fail("unknown option '" + printable(a) + "' (see --help)");
        }
    }
    // The checks from here on compare options with each other, so they wait until the loop has
    // ended; that makes the order of the arguments irrelevant.
    if (!o.record.empty() && !o.replay.empty()) return fail("--record and --replay cannot be used together");
    if (!o.ads.empty() && o.noAds) return fail("--ads and --no-ads cannot be used together");
    // setupFrom lets the demo outrank a duel's own setting, so a two-player fight asked for
    // together with the demo would be dropped without a word.
    if (o.demo && !o.fight.empty() && !o.isMode())
        return fail("--demo and --fight " + o.fight + " cannot be used together (the demo plays the duel, or a mode: "
                    "survival, story, tournament, online or practice)");

    // A blue weapon alone leaves red to the mode; only the modes choose red's weapon.
    if (o.weaponRed < 0) {
        if (!o.isMode())
            return fail("--weapons needs two weapons, like 1,7 or hammer,katana (one only in the modes)");
        // Zero stands for "red not chosen", so in a mode "7" and "7,0" end up the same. In a duel
        // "7" is refused above, while "7,0" passes and has red's weapon drawn.
        o.weaponRed = 0;
    }
    // Help and the weapon list start no run, so the combinations below cannot stop them. Bad
    // values and the conflicts above still do.
    if (o.help || o.listWeapons) return r;
    // Asks whether an option was typed, not what it holds: --map 21 stores the same arena as
    // leaving the option out, yet it must be refused where a map makes no sense.
    auto has = [&given](const char* option) { return given.count(option) > 0; };
    if (o.watch && o.replay.empty()) return fail("--watch needs --replay FILE: it watches a recorded run");
    // Accepting one of these would mislead, because run takes the setup from the recording and the
    // option would change nothing or break the match with the recorded end.
    if (!o.replay.empty()) {
        // A replay runs as it was recorded, on a store of its own, with the input it recorded.
        for (const char* option : {"--seed", "--size", "--device-memory", "--prefs", "--frames", "--rounds", "--fight",
                                   "--level", "--demo", "--ai-level", "--blue-ai-level", "--weapons", "--map",
                                   "--no-health-bars", "--instant-replay", "--ads", "--no-ads", "--remote-config",
                                   "--consent", "--offline", "--now"})
            if (has(option))
                return fail(std::string(option) + " cannot be used with --replay: the replay runs as it was recorded");
        // A watched replay takes a script as the viewer's input; a plain one has its own input.
        if (has("--script") && !o.watch)
            return fail("--script cannot be used with --replay: the replay runs as it was recorded "
                        "(with --watch it drives the viewer)");
        if (o.watch && has("--report"))
            return fail("--report cannot be used with --watch: a watched run can play its rounds more than once");
        // Leaves before the checks of a fresh start: a replay's fight and weapons come from its
        // recording, so asking for --fight or --demo here would be wrong.
        return r;
    }
    // True for a practice too, since --practice has set the fight by now. When false, the run
    // begins at the splash.
    const bool fightStarts = o.demo || !o.fight.empty();
    // The demo shows no ads (it pays no coins) and a quick fight skips the start-up that brings
    // the outside services up: neither has them.
    for (const char* option : {"--ads", "--no-ads", "--remote-config", "--consent", "--offline", "--now", "--analytics-log"})
        if (has(option) && fightStarts)
            return fail(std::string(option) + " needs the game's own start from the splash: --demo and --fight run "
                                              "without the outside services");
    // A script can start a fight from the menu, as a player would: the round limit applies there too.
    if (has("--rounds") && !fightStarts && o.script.empty())
        return fail("--rounds needs a fight to count: --fight, --demo, or a --script that starts one");
    // startRun reads these settings only when it starts a fight itself; on the way to the splash
    // it returns before them, and they would have no effect.
    for (const char* option : {"--weapons", "--map", "--no-health-bars"})
        if (has(option) && !fightStarts)
            return fail(std::string(option) + " sets up a fight started here: it needs --fight or --demo");
    const bool survival = o.fight == "survival";
    // Covers the tournament because it shares the story's rule on arenas below. The --level check
    // compares the name itself instead, as a tournament takes no level.
    const bool story = o.fight == "story" || o.fight == "tournament";
    // Survival refuses the level even in a demo, because its red side has no such setting.
    if (has("--ai-level") && (survival || (!o.demo && o.fight == "two-player")))
        return fail("--ai-level is the red AI's level: " +
                    std::string(survival ? "survival's minions have none" : "in a two-player fight red is a player"));
    if (has("--ai-level") && !o.demo && o.fight.empty())
        return fail("--ai-level is the red AI's level: it needs --fight one-player, story, tournament, online, "
                    "practice, or --demo");
    // Runs after the --ai-level checks, which let a practice through, and turns the general
    // options into the practice's own two fields.
    if (o.fight == "practice") {
        // A practice is the arena's own: its weapon by name, the dummy unless an AI level is given.
        if (has("--practice") && has("--weapons"))
            return fail("--weapons: --practice names blue's weapon; give it there (like --practice whip)");
        if (has("--record"))
            return fail("--record: a practice is not recorded (it keeps nothing; record a duel or a mode)");
        // The practice takes its weapon as text, and a catalogue number is valid text for it:
        // --fight practice --weapons 14 becomes "14", as --practice 14 would.
        if (has("--weapons") && !has("--practice"))
            o.practiceWeapon = std::to_string(o.weaponBlue);
        // Zero selects the training dummy and lies outside the levels 1 to 9. The test is on the
        // option being typed because the level field has a default of its own, which would
        // otherwise bring in the AI each time.
        o.practiceOpponent = has("--ai-level") ? o.aiLevel : 0;
    }
    if (has("--blue-ai-level") && !o.demo) return fail("--blue-ai-level is the blue AI's level: it needs --demo");
    if (has("--level") && o.fight != "story") return fail("--level picks a story level: it needs --fight story");
    // The range check in the loop lets through numbers the story does not have, so the table
    // decides. With levels 1, 2 and 4, a 3 would be refused here and the message would list the
    // three.
    if (o.level > 0) {
        const std::vector<int>& table = content::storyTable();
        if (std::find(table.begin(), table.end(), o.level) == table.end())
            return fail("--level " + std::to_string(o.level) + " is not a story level (the story's levels are " +
                        storyLevels() + ")");
    }
    // Red's weapon belongs to the mode, so a choice for it is refused rather than ignored.
    if (o.isMode()) {
        // Both halves are needed: red has a default weapon, so without the test for a typed option
        // a bare --fight survival would be refused for a choice nobody made.
        if (has("--weapons") && o.weaponRed > 0)
            return fail("--weapons " + std::to_string(o.weaponBlue) + "," + std::to_string(o.weaponRed) + ": in " +
                        o.fight + " the mode chooses red's weapon; give blue's alone, like --weapons " +
                        std::to_string(o.weaponBlue));
        // Clears that default as well, so a mode starts with red at 0 whether or not --weapons was
        // given.
        o.weaponRed = 0;
        // Tournament play is caught here too and gets the story's wording.
        if (has("--map") && (survival || story))
            return fail(std::string("--map: ") + (survival ? "survival is played on its own terrain"
                                                           : "a story level is played on its own arena"));
        if (has("--no-health-bars") && survival) return fail("--no-health-bars: survival always has its health bar");
    }
    return r;
}

} // namespace app
