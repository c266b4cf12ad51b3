#pragma once
// Tween parameters by name, as a menu component builds them: a list of name and value pairs
// turned into TweenParams by the tween system.
//
//   rt.tweens().moveTo(obj, TweenHash{{"x", 120.0f}, {"time", 0.2f}, {"islocal", true}});
//
// Names (case-insensitive, as the menus write them):
//   "x", "y"        number: the target (a "from" tween: the start) of that axis; unset = free
//   "time"          number: seconds per run (default 1)
//   "delay"         number: seconds before the start (default 0)
//   "islocal"       bool: in the parent's space (default world)
//   "easetype"      EaseType, or its name ("linear", "easeOutQuad", "spring", ...)
//   "looptype"      LoopType, or its name ("none", "loop", "pingPong")
//   "oncomplete"    function: run once at the end of a tween that ends
// Numbers may be given as float, double or int. The last pair of a name wins.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class TweenHash {
public:
    using Value = std::variant<float, double, int, bool, EaseType, LoopType, std::string, std::function<void()>>;

    TweenHash() = default;
    TweenHash(std::initializer_list<std::pair<std::string, Value>> pairs) : pairs_(pairs) {}

    TweenHash& set(std::string name, Value value) {
        pairs_.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    size_t size() const { return pairs_.size(); }

    // The parameters; a name it does not know or a value of the wrong kind adds one line to
    // `errors` (when given) and changes nothing.
    TweenParams params(std::vector<std::string>* errors = nullptr) const;

    // Names of the curves and loops as the menus write them; false for a name it does not know.
    static bool easeFromName(std::string_view name, EaseType& out);
    static bool loopFromName(std::string_view name, LoopType& out);

private:
    std::vector<std::pair<std::string, Value>> pairs_;
};

} // namespace eng
