// The online-style opponents: invented player names, each with an invented flag and a
// portrait, all drawn by code.
#include <array>

#include "content/modes/Modes.h"
#include "game/modes/PlayerName.h"

namespace content {
namespace {

constexpr std::array<const char*, 27> kNames = {{
    "NovaKid",     "Rook_77",   "PixelRonin", "Mirabel",  "ZeroGrav",  "TankOllie", "Sable",
    "BoltZed",     "Kiko",      "DrWobble",   "Juniper",  "Vex",       "Marlo",     "Quillon",
    "AshLynx",     "Tiko_Taka", "Brix",       "Luma",     "CaptnSock", "Fennec",    "OrbitOtto",
    "Yuzu",        "Grimble",   "PepperJax",  "Nyxie",    "Oakley",    "ZiggyZap",
}};

game::PlayerName makeIdentities() {
    game::PlayerName names;
    for (size_t i = 0; i < kNames.size(); ++i) {
        names._PlayerName.emplace_back(kNames[i]);
        names._FlagImages.push_back(flagPicture(int(i)));
        names._PlayerImages.push_back(portraitPicture(int(i)));
    }
    return names;
}

} // namespace

const game::PlayerName& onlineIdentities() {
    static const game::PlayerName names = makeIdentities();
    return names;
}

} // namespace content
