#pragma once
// The online-style opponents: entry i of the three lists is opponent identity i (a name, a
// country flag and a picture). A data asset: the builder fills it (at least 25 entries, all
// invented and drawn by code) and the presentation, the identity bar and the fight read it.

#include <string>
#include <vector>

#include "game/modes/Picture.h"

namespace game {

class PlayerName {
public:
    std::vector<std::string> _PlayerName;
    std::vector<Picture> _FlagImages;
    std::vector<Picture> _PlayerImages;

    // Identities with all three parts.
    size_t size() const;
};

} // namespace game
