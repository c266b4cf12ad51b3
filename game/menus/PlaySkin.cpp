/*
 * Looks up the picture of a skin's body part with both indexes checked, and finds the highest
 * layer count a part has over the skins.
 */
#include "game/menus/PlaySkin.h"

#include <algorithm>

namespace game {

const Sprite& PlaySkin::pick(const std::vector<PlayerOutfits>& table, int k, int part) {
    // Static, so the reference returned for a number out of range stays valid after the call.
    static const Sprite none;
    if (k < 0 || size_t(k) >= table.size()) return none;
    const auto& parts = table[size_t(k)]._playerBodyparts;
    if (part < 0 || size_t(part) >= parts.size()) return none;
    return parts[size_t(part)];
}

int PlaySkin::maxLayers(int part) const {
    int most = 0;
    for (int k = 0; k < skinCount(); ++k) most = std::max(most, int(this->part(k, part).layers.size()));
    return most;
}

int PlaySkin::maxOutlineLayers(int part) const {
    int most = 0;
    for (int k = 0; k < skinCount(); ++k) most = std::max(most, int(outline(k, part).layers.size()));
    return most;
}

} // namespace game
