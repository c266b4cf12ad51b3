// Balance of the AI duel: runs many headless demo rounds of the game program, for chosen pairs
// of AI levels and weapons on chosen arenas, and prints a Markdown table of who wins, how long
// rounds last, how many end on a knock-out within 5 s and how many reach the step cap.
//
//   balance [--duel PATH] [--pairs B:R,...] [--weapons W|B,R;...] [--rounds N] [--cap STEPS]
//           [--map M | --maps all|M,N,...] [--seed S] [--jobs J] [--no-health-bars]
//   balance --tables weapons,sides,ladder [--rounds N] [--seed S] [--jobs J] [--no-health-bars]
//
// --maps all is every arena but 21 (which builds none); each arena gets its own rows.
//
// --tables prints the balance tables instead of rows, each share with its 95 % interval
// (Wilson's): the weapon table (each catalogue weapon against a weapon drawn anew every round,
// level 5 against 5 on arena 0, N rounds in each seat), the side table (level 5 against 5,
// swords 4N rounds and every other weapon's mirror N rounds, blue's wins and the median
// round) and the ladder (every level against the one below, N rounds in each seat, with
// swords on arena 0 and with random weapons on arenas 4, 9 and 15, and level 9 against 1 with
// random weapons).
//
// Every round is one child process `duel --headless --demo --rounds 1 --report FILE`, with its
// own seed and an empty settings folder, so rounds are independent and children run side by
// side (--jobs, default 2). A round that is not decided within --cap physics steps counts as
// capped. The default program is the duel next to this tool's build folder (build/<preset>/duel).
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Matchup {
    int blueLevel, redLevel;
    int blueWeapon, redWeapon;
    int map;
};

struct Options {
    std::string duel;
    std::vector<std::pair<int, int>> pairs{{1, 1}, {5, 5}, {9, 9}, {9, 1}, {1, 9}, {5, 1}, {9, 5}};
    std::vector<std::pair<int, int>> weapons{{1, 1}};
    int rounds = 100;
    int cap = 9000;   // 180 s of game time
    std::vector<int> maps{0};
    unsigned long long seed = 1000;
    int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    bool healthBars = true;
    std::vector<std::string> tables;   // empty: the rows of --pairs and --weapons
};

struct Round {
    bool decided = false;
    int winner = -1;   // 0 blue, 1 red
    std::string reason;
    long long steps = 0;
};

struct Tally {
    int rounds = 0, blue = 0, red = 0, capped = 0, knockOuts = 0, emptyBars = 0, quick = 0;
    std::vector<long long> steps;   // of decided rounds
};

bool parseInt(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end) return false;
    out = int(v);
    return true;
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t a = 0;
    while (a <= s.size()) {
        size_t b = s.find(sep, a);
        if (b == std::string::npos) b = s.size();
        out.push_back(s.substr(a, b - a));
        a = b + 1;
    }
    return out;
}

// "a:b,c:d" or "a,b;c" (the second number defaults to the first).
bool parsePairs(const std::string& s, char listSep, char pairSep, std::vector<std::pair<int, int>>& out) {
    out.clear();
    for (const std::string& item : split(s, listSep)) {
        std::vector<std::string> ab = split(item, pairSep);
        int a = 0, b = 0;
        if (ab.empty() || ab.size() > 2 || !parseInt(ab[0], a)) return false;
        b = a;
        if (ab.size() == 2 && !parseInt(ab[1], b)) return false;
        out.emplace_back(a, b);
    }
    return !out.empty();
}

std::string defaultDuel() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "duel";
    // build/<preset>/bench/tools -> build/<preset>/duel, or build/<preset>/bench -> ../duel
    for (fs::path p = self.parent_path(); !p.empty() && p != p.parent_path(); p = p.parent_path()) {
        if (fs::exists(p / "duel") && !fs::is_directory(p / "duel")) return (p / "duel").string();
    }
    return "duel";
}

bool parseOptions(int argc, char** argv, Options& o) {
    o.duel = defaultDuel();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        int m = 0;
        bool ok = true;
        if (a == "--duel") ok = value(o.duel);
        else if (a == "--pairs") ok = value(v) && parsePairs(v, ',', ':', o.pairs);
        else if (a == "--weapons") ok = value(v) && parsePairs(v, ';', ',', o.weapons);
        else if (a == "--rounds") ok = value(v) && parseInt(v, o.rounds) && o.rounds > 0;
        else if (a == "--cap") ok = value(v) && parseInt(v, o.cap) && o.cap > 0;
        else if (a == "--map") ok = value(v) && parseInt(v, m) && (o.maps = {m}, true);
        else if (a == "--maps") {
            ok = value(v);
            o.maps.clear();
            if (ok && v == "all") {
                for (int arena = 0; arena < 32; ++arena)
                    if (arena != 21) o.maps.push_back(arena);
            } else if (ok) {
                for (const std::string& item : split(v, ',')) ok = ok && parseInt(item, m) && (o.maps.push_back(m), true);
                ok = ok && !o.maps.empty();
            }
        }
        else if (a == "--seed") ok = value(v) && (o.seed = std::strtoull(v.c_str(), nullptr, 10), true);
        else if (a == "--jobs") ok = value(v) && parseInt(v, o.jobs) && o.jobs > 0;
        else if (a == "--no-health-bars") o.healthBars = false;
        else if (a == "--tables") {
            ok = value(v);
            if (ok) o.tables = split(v == "all" ? "weapons,sides,ladder" : v, ',');
            for (const std::string& t : o.tables) ok = ok && (t == "weapons" || t == "sides" || t == "ladder");
        }
        else ok = false;
        if (!ok) {
            std::fprintf(stderr, "balance: bad option %s\n", a.c_str());
            return false;
        }
    }
    for (auto [b, r] : o.pairs) {
        if (b < 1 || b > 9 || r < 1 || r > 9) {
            std::fprintf(stderr, "balance: AI levels are 1 to 9\n");
            return false;
        }
    }
    return true;
}

struct Child {
    pid_t pid = -1;
    size_t job = 0;
    fs::path folder, report;
};

// Starts one round of the game program; its output goes to a log in its folder.
Child spawnRound(const Options& o, const Matchup& m, unsigned long long seed, size_t job, const fs::path& work) {
    Child c;
    c.job = job;
    c.folder = work / ("round-" + std::to_string(job));
    fs::remove_all(c.folder);
    fs::create_directories(c.folder);
    c.report = c.folder / "report.jsonl";
    std::vector<std::string> args = {o.duel,
                                     "--headless",
                                     "--demo",
                                     "--blue-ai-level",
                                     std::to_string(m.blueLevel),
                                     "--ai-level",
                                     std::to_string(m.redLevel),
                                     "--weapons",
                                     std::to_string(m.blueWeapon) + "," + std::to_string(m.redWeapon),
                                     "--map",
                                     std::to_string(m.map),
                                     "--seed",
                                     std::to_string(seed),
                                     "--rounds",
                                     "1",
                                     // The fight scene loads in the second frame; one frame is one step.
                                     "--frames",
                                     std::to_string(o.cap + 2),
                                     "--prefs",
                                     (c.folder / "prefs").string(),
                                     "--report",
                                     c.report.string()};
    if (!o.healthBars) args.push_back("--no-health-bars");
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    const std::string log = (c.folder / "log.txt").string();
    posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    if (posix_spawn(&c.pid, o.duel.c_str(), &fa, nullptr, argv.data(), environ) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return c;
}

Round readRound(const Child& c, int cap) {
    Round r;
    std::ifstream in(c.report);
    std::string line;
    if (!std::getline(in, line) || line.empty()) return r;
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) return r;
    r.steps = j.value("steps", 0LL);
    if (r.steps > cap) return r;
    r.decided = true;
    std::string w = j.value("winner", "");
    r.winner = w == "blue" ? 0 : (w == "red" ? 1 : -1);
    r.reason = j.value("reason", "");
    return r;
}

double median(std::vector<long long> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? double(v[n / 2]) : 0.5 * double(v[n / 2 - 1] + v[n / 2]);
}

double pct(int a, int n) { return n ? 100.0 * a / n : 0; }

constexpr long long kQuickSteps = 250;   // 5 s of game time

// The 95 % interval of a share of k in n (Wilson's score interval), in per cent.
struct Interval {
    double low, high;
};
Interval wilson(int k, int n) {
    if (n == 0) return {0, 0};
    const double z = 1.96, p = double(k) / n, z2 = z * z / n;
    const double centre = (p + z2 / 2) / (1 + z2);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4.0 * n)) / (1 + z2);
    return {100 * std::max(0.0, centre - half), 100 * std::min(1.0, centre + half)};
}

std::string share(int k, int n) {
    Interval i = wilson(k, n);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f %% [%.1f, %.1f]", pct(k, n), i.low, i.high);
    return buf;
}

// Plays every matchup `rounds` times (seeds from --seed up), --jobs rounds side by side.
// Returns false when a round could not be started or failed.
bool play(const Options& o, const std::vector<Matchup>& matchups, std::vector<Tally>& tallies) {
    struct Job {
        size_t matchup;
        unsigned long long seed;
    };
    std::vector<Job> jobs;
    for (size_t m = 0; m < matchups.size(); ++m)
        for (int k = 0; k < o.rounds; ++k) jobs.push_back({m, o.seed + unsigned(k)});

    const fs::path work = fs::temp_directory_path() / ("duel-balance-" + std::to_string(getpid()));
    fs::create_directories(work);
    tallies.assign(matchups.size(), {});
    std::map<pid_t, Child> running;
    size_t next = 0, done = 0, failed = 0;
    while (done < jobs.size()) {
        while (running.size() < size_t(o.jobs) && next < jobs.size()) {
            Child c = spawnRound(o, matchups[jobs[next].matchup], jobs[next].seed, next, work);
            if (c.pid < 0) {
                std::fprintf(stderr, "balance: could not start %s\n", o.duel.c_str());
                return false;
            }
            running[c.pid] = c;
            ++next;
        }
        int status = 0;
        pid_t pid = wait(&status);
        if (pid < 0) break;
        auto it = running.find(pid);
        if (it == running.end()) continue;
        Child c = it->second;
        running.erase(it);
        ++done;
        const Job& j = jobs[c.job];
        Tally& t = tallies[j.matchup];
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++failed;
            std::fprintf(stderr, "balance: round with seed %llu failed; its log is in %s\n", j.seed,
                         c.folder.string().c_str());
            continue;
        }
        Round r = readRound(c, o.cap);
        ++t.rounds;
        if (!r.decided) {
            ++t.capped;
        } else {
            if (r.winner == 0) ++t.blue;
            if (r.winner == 1) ++t.red;
            if (r.reason == "knock-out") ++t.knockOuts;
            else ++t.emptyBars;
            if (r.steps < kQuickSteps && r.reason == "knock-out") ++t.quick;
            t.steps.push_back(r.steps);
        }
        fs::remove_all(c.folder);
        if (done % 200 == 0) std::fprintf(stderr, "balance: %zu of %zu rounds\n", done, jobs.size());
    }
    if (failed == 0) fs::remove_all(work);
    return failed == 0;
}

void printRows(const Options& o, const std::vector<Matchup>& matchups, const std::vector<Tally>& tallies) {
    const bool perArena = o.maps.size() > 1;
    std::printf("|%s blue level | red level | weapons | rounds | blue wins (95 %% interval) | red wins | capped | "
                "median round | knock-outs within 5 s | knock-outs | empty bars |\n",
                perArena ? " arena |" : "");
    std::printf("|%s --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |\n", perArena ? " --- |" : "");
    for (size_t m = 0; m < matchups.size(); ++m) {
        const Matchup& mu = matchups[m];
        const Tally& t = tallies[m];
        const int decided = int(t.steps.size());
        std::string arena = perArena ? " " + std::to_string(mu.map) + " |" : "";
        std::printf("|%s %d | %d | %d,%d | %d | %s | %.1f %% | %.1f %% | %.1f s | %.0f %% | %.0f %% | %.0f %% |\n",
                    arena.c_str(), mu.blueLevel, mu.redLevel, mu.blueWeapon, mu.redWeapon, t.rounds,
                    share(t.blue, t.rounds).c_str(), pct(t.red, t.rounds), pct(t.capped, t.rounds),
                    median(t.steps) * 0.02, pct(t.quick, decided), pct(t.knockOuts, decided),
                    pct(t.emptyBars, decided));
    }
}

constexpr int kWeapons = 31;               // the catalogue's numbers 1 to 31
constexpr int kLadderArenas[] = {4, 9, 15};  // the random weapons' arenas besides arena 0

// Each catalogue weapon against the field (a weapon drawn anew every round) in both seats.
bool weaponTable(Options o) {
    std::vector<Matchup> m;
    for (int w = 1; w <= kWeapons; ++w) {
        m.push_back({5, 5, w, 0, 0});
        m.push_back({5, 5, 0, w, 0});
    }
    std::vector<Tally> t;
    if (!play(o, m, t)) return false;
    std::printf("\n### Weapons against the field, level 5, arena 0, %d rounds a seat\n\n", o.rounds);
    std::printf("| weapon | rounds | its wins (95 %% interval) | as blue | as red | capped | median round |\n");
    std::printf("| --- | --- | --- | --- | --- | --- | --- |\n");
    for (int w = 1; w <= kWeapons; ++w) {
        const Tally& b = t[size_t(2 * (w - 1))];
        const Tally& r = t[size_t(2 * (w - 1) + 1)];
        std::vector<long long> steps = b.steps;
        steps.insert(steps.end(), r.steps.begin(), r.steps.end());
        const int n = b.rounds + r.rounds;
        std::printf("| %d | %d | %s | %.1f %% | %.1f %% | %.1f %% | %.1f s |\n", w, n, share(b.blue + r.red, n).c_str(),
                    pct(b.blue, b.rounds), pct(r.red, r.rounds), pct(b.capped + r.capped, n), median(steps) * 0.02);
    }
    return true;
}

// Blue's wins at equal levels: swords, and every other weapon's mirror.
bool sideTable(Options o) {
    std::vector<Tally> sword, mirrors;
    Options swords = o;
    swords.rounds = 4 * o.rounds;
    if (!play(swords, {{5, 5, 1, 1, 0}}, sword)) return false;
    std::vector<Matchup> m;
    for (int w = 2; w <= kWeapons; ++w) m.push_back({5, 5, w, w, 0});
    if (!play(o, m, mirrors)) return false;
    std::printf("\n### Sides, level 5 against 5, arena 0\n\n");
    std::printf("| weapons | rounds | blue wins (95 %% interval) | capped | median round |\n");
    std::printf("| --- | --- | --- | --- | --- |\n");
    auto row = [](const std::string& name, const Tally& t) {
        std::printf("| %s | %d | %s | %.1f %% | %.1f s |\n", name.c_str(), t.rounds, share(t.blue, t.rounds).c_str(),
                    pct(t.capped, t.rounds), median(t.steps) * 0.02);
    };
    row("swords", sword[0]);
    Tally all;
    for (size_t i = 0; i < mirrors.size(); ++i) {
        const Tally& t = mirrors[i];
        row(std::to_string(m[i].blueWeapon) + "," + std::to_string(m[i].redWeapon), t);
        all.rounds += t.rounds;
        all.blue += t.blue;
        all.capped += t.capped;
        all.steps.insert(all.steps.end(), t.steps.begin(), t.steps.end());
    }
    row("every other mirror", all);
    return true;
}

// Every level against the one below, both seats pooled.
bool ladderTable(Options o) {
    struct Setting {
        std::string name;
        int weapon, map;
    };
    std::vector<Setting> settings{{"swords, arena 0", 1, 0}};
    for (int a : kLadderArenas) settings.push_back({"random weapons, arena " + std::to_string(a), 0, a});
    std::vector<Matchup> m;
    for (const Setting& s : settings)
        for (int l = 1; l < 9; ++l) {
            m.push_back({l + 1, l, s.weapon, s.weapon, s.map});
            m.push_back({l, l + 1, s.weapon, s.weapon, s.map});
        }
    for (int a : kLadderArenas) {
        m.push_back({9, 1, 0, 0, a});
        m.push_back({1, 9, 0, 0, a});
    }
    std::vector<Tally> t;
    if (!play(o, m, t)) return false;
    std::printf("\n### The ladder, %d rounds a seat: the higher level's wins (95 %% interval)\n\n", o.rounds);
    std::printf("| levels |");
    for (const Setting& s : settings) std::printf(" %s |", s.name.c_str());
    std::printf("\n| --- |");
    for (size_t i = 0; i < settings.size(); ++i) std::printf(" --- |");
    std::printf("\n");
    auto higher = [&](size_t i) { return std::pair{t[i].blue + t[i + 1].red, t[i].rounds + t[i + 1].rounds}; };
    for (int l = 1; l < 9; ++l) {
        std::printf("| %d over %d |", l + 1, l);
        for (size_t s = 0; s < settings.size(); ++s) {
            auto [k, n] = higher(s * 16 + size_t(l - 1) * 2);
            std::printf(" %s |", share(k, n).c_str());
        }
        std::printf("\n");
    }
    std::printf("| 9 over 1 | |");
    for (size_t a = 0; a < std::size(kLadderArenas); ++a) {
        auto [k, n] = higher(settings.size() * 16 + a * 2);
        std::printf(" %s |", share(k, n).c_str());
    }
    std::printf("\n");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseOptions(argc, argv, o)) return 2;
    if (!fs::exists(o.duel)) {
        std::fprintf(stderr, "balance: no game program at %s (build it, or give --duel PATH)\n", o.duel.c_str());
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    if (!o.tables.empty()) {
        bool ok = true;
        for (const std::string& table : o.tables) {
            if (table == "weapons") ok = weaponTable(o) && ok;
            if (table == "sides") ok = sideTable(o) && ok;
            if (table == "ladder") ok = ladderTable(o) && ok;
            std::fflush(stdout);
        }
        return ok ? 0 : 1;
    }

    std::vector<Matchup> matchups;
    for (int map : o.maps)
        for (auto [bw, rw] : o.weapons)
            for (auto [bl, rl] : o.pairs) matchups.push_back({bl, rl, bw, rw, map});
    std::vector<Tally> tallies;
    const bool ok = play(o, matchups, tallies);
    printRows(o, matchups, tallies);
    return ok ? 0 : 1;
}
