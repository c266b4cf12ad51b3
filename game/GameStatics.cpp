#include "game/GameStatics.h"

#include <vector>

namespace game {
namespace {

// Made on first use: registrations run during static initialisation, in any order of files.
std::vector<std::function<void()>>& registry() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void ResetBetweenRuns::registerReset(std::function<void()> reset) { registry().push_back(std::move(reset)); }

void resetStatics() {
    for (const auto& reset : registry()) reset();
}

std::size_t registeredStatics() { return registry().size(); }

} // namespace game
