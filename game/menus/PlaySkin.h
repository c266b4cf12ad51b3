#pragma once
// The skin data of the fighters, one read-only asset shared by every body part: per skin
// number, the picture of each body part, the picture of each part's outline, and where body
// part 0 (the face) sits on the head in the menu and in the fight. Also the arena background
// pictures. Built by content; the components below only look things up.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/menus/Sprite.h"

namespace game {

struct PlayerOutfits {
    std::vector<Sprite> _playerBodyparts;   // by body-part index
};

struct PlaySkin {
    std::vector<PlayerOutfits> playerOutfits;
    std::vector<PlayerOutfits> playerOutfitsOutline;
    std::vector<eng::Vec3> positons;           // face position per skin, menu scene
    std::vector<eng::Vec3> _facePosGameplay;   // face position per skin, fight scene
    std::vector<Sprite> _mapBackgrounds;

    int skinCount() const { return int(playerOutfits.size()); }
    bool hasSkin(int k) const { return k >= 0 && k < skinCount(); }
    // The pictures of skin k, body part `part`; an empty picture for a number outside the table.
    const Sprite& part(int k, int part) const { return pick(playerOutfits, k, part); }
    const Sprite& outline(int k, int part) const { return pick(playerOutfitsOutline, k, part); }
    // The most layers any skin gives body part `part`, and its outline (a renderer reserves
    // that many).
    int maxLayers(int part) const;
    int maxOutlineLayers(int part) const;

private:
    static const Sprite& pick(const std::vector<PlayerOutfits>& table, int k, int part);
};

} // namespace game
