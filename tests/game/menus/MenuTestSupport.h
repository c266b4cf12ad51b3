#pragma once
// Small skin data for the appearance tests: three skins told apart by the colour of their
// pictures (skin k paints in kSkinColors[k]); the face's places differ per skin and scene.

#include <memory>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menus/PlaySkin.h"

namespace menutest {

inline const eng::Color kSkinColors[3] = {{0.9f, 0.1f, 0.1f}, {0.1f, 0.9f, 0.1f}, {0.1f, 0.1f, 0.9f}};
inline constexpr eng::Color kOutlineColor{0.2f, 0.2f, 0.2f};

// Skin k: every part a circle of colour k, part 1 with a second layer; outlines in grey.
inline std::shared_ptr<const game::PlaySkin> threeSkins() {
    auto s = std::make_shared<game::PlaySkin>();
    for (int k = 0; k < 3; ++k) {
        game::PlayerOutfits parts, outline;
        for (int p = 0; p < 3; ++p) {
            game::Sprite sprite;
            sprite.layers.push_back({eng::Shape::circle(1.0f + float(p)), kSkinColors[k], game::Tone::Fixed});
            if (p == 1) sprite.layers.push_back({eng::Shape::circle(0.2f), kSkinColors[k], game::Tone::Fixed});
            parts._playerBodyparts.push_back(sprite);
            game::Sprite line;
            line.layers.push_back({eng::Shape::circle(1.2f + float(p)), kOutlineColor, game::Tone::Fixed});
            outline._playerBodyparts.push_back(line);
        }
        s->playerOutfits.push_back(parts);
        s->playerOutfitsOutline.push_back(outline);
        s->positons.push_back({0.1f * float(k), 0, 0});
        s->_facePosGameplay.push_back({0, 0.1f * float(k), 0});
    }
    return s;
}

// The index of the skin whose colour `c` is (-1 for none).
inline int skinOf(eng::Color c) {
    for (int k = 0; k < 3; ++k)
        if (c == kSkinColors[k]) return k;
    return -1;
}

// A part object as the builders make it: its renderer, and the outline as its first child.
inline eng::SceneObject* partObject(eng::Scene& scene, const char* name) {
    eng::SceneObject* o = scene.createObject(name);
    o->addComponent<eng::SpriteRenderer>(eng::Shape::circle(1), eng::Color::white(), 3);
    eng::SceneObject* line = scene.createObject(std::string(name) + " Outline", o);
    line->addComponent<eng::SpriteRenderer>(eng::Shape::circle(1.2f), eng::Color::black(), 0);
    return o;
}

} // namespace menutest
