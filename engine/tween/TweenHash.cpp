/*
 * Turns a list of named values into TweenParams. params() starts from the defaults and applies the
 * pairs in order, matching each name in lower case and checking which type the value holds. A pair
 * that does not fit becomes one line of text and leaves its field alone, so a result always comes
 * back. The two name lookups also work on lower-case text, so the names they compare with must be
 * written that way.
 */
#include "engine/tween/TweenHash.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace eng {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 may be as plain char.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

struct EaseName {
    const char* name;
    EaseType type;
};
// A new curve needs a row here and a higher count. A count above the number of rows would leave
// null names, which the comparison in easeFromName() cannot take.
constexpr std::array<EaseName, 19> kEaseNames{{
    {"linear", EaseType::Linear},           {"spring", EaseType::Spring},
    {"easeinquad", EaseType::EaseInQuad},   {"easeoutquad", EaseType::EaseOutQuad},
    {"easeinoutquad", EaseType::EaseInOutQuad}, {"easeincubic", EaseType::EaseInCubic},
    {"easeoutcubic", EaseType::EaseOutCubic}, {"easeinoutcubic", EaseType::EaseInOutCubic},
    {"easeinsine", EaseType::EaseInSine},   {"easeoutsine", EaseType::EaseOutSine},
    {"easeinoutsine", EaseType::EaseInOutSine}, {"easeinexpo", EaseType::EaseInExpo},
    {"easeoutexpo", EaseType::EaseOutExpo}, {"easeinoutexpo", EaseType::EaseInOutExpo},
    {"easeinback", EaseType::EaseInBack},   {"easeoutback", EaseType::EaseOutBack},
    {"easeinoutback", EaseType::EaseInOutBack}, {"easeoutbounce", EaseType::EaseOutBounce},
    {"easeoutelastic", EaseType::EaseOutElastic},
}};

// A number given as float, double or int.
bool number(const TweenHash::Value& v, float& out) {
    // get_if matches the held type exactly, so a bool is not taken as 0 or 1. `out` is untouched
    // on failure.
    if (auto* f = std::get_if<float>(&v)) out = *f;
    else if (auto* d = std::get_if<double>(&v)) out = float(*d);
    else if (auto* i = std::get_if<int>(&v)) out = float(*i);
    else return false;
    return true;
}

} // namespace

// `out` is written only on a match; params() relies on this when it passes its own field.
bool TweenHash::easeFromName(std::string_view name, EaseType& out) {
    std::string key = lower(name);
    for (const EaseName& e : kEaseNames)
        if (key == e.name) {
            out = e.type;
            return true;
        }
    return false;
}

bool TweenHash::loopFromName(std::string_view name, LoopType& out) {
    std::string key = lower(name);
    if (key == "none") out = LoopType::None;
    else if (key == "loop") out = LoopType::Loop;
    else if (key == "pingpong") out = LoopType::PingPong;
    else return false;
    return true;
}

TweenParams TweenHash::params(std::vector<std::string>* errors) const {
    TweenParams p;
    // Messages quote the name as the caller spelled it, not the lower-case form.
    auto fail = [errors](const std::string& name, const char* want) {
        if (errors) errors->push_back("parameter \"" + name + "\" wants " + want + "; ignored");
    };
    // A bad later pair does not undo a good earlier one: "x" as 5 and then "x" as text leaves 5
    // and adds one line.
    for (const auto& [rawName, v] : pairs_) {
        const std::string name = lower(rawName);
        float f = 0;
        if (name == "x" || name == "y" || name == "time" || name == "delay") {
            if (!number(v, f)) {
                fail(rawName, "a number");
                continue;
            }
            if (name == "x") p.x = f;
            else if (name == "y") p.y = f;
            else if (name == "time") p.time = f;
            else p.delay = f;
        } else if (name == "islocal") {
            if (auto* b = std::get_if<bool>(&v)) p.isLocal = *b;
            else fail(rawName, "true or false");
        } else if (name == "easetype") {
            if (auto* e = std::get_if<EaseType>(&v)) p.ease = *e;
            else if (auto* s = std::get_if<std::string>(&v); !(s && easeFromName(*s, p.ease)))
                fail(rawName, "an ease type or the name of one");
        } else if (name == "looptype") {
            if (auto* l = std::get_if<LoopType>(&v)) p.loop = *l;
            else if (auto* s = std::get_if<std::string>(&v); !(s && loopFromName(*s, p.loop)))
                fail(rawName, "a loop type or the name of one");
        } else if (name == "oncomplete") {
            if (auto* fn = std::get_if<std::function<void()>>(&v)) p.onComplete = *fn;
            else fail(rawName, "a function");
        } else if (errors) {
            errors->push_back("unknown parameter \"" + rawName + "\" ignored");
        }
    }
    return p;
}

} // namespace eng
