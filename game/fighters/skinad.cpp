#include "game/fighters/skinad.h"

#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/match/GameManager.h"

namespace game {

// Colouring only for now; the contact handling arrives with the hit rules.
void skinad::start() {
    if (!source) source = audioSourceOf(scene(), "Main Camera");
    SkinChoose = gManag = GameManager::instance;
    layer = object().layer();
    if (auto* sprite = getComponent<eng::SpriteRenderer>(); sprite && SkinChoose) {
        if (Player1) sprite->color = AiPart ? eng::Color::black() : SkinChoose->skinColor2;
        else sprite->color = SkinChoose->skinColor;
    }
    bool red = Player1;
    Corps1 = scene().find(red ? "Corps d" : "Corps");
    Corps2 = scene().find(red ? "Corps 2 d" : "Corps 2");
}

void skinad::onEnable() {}
void skinad::onDisable() {}
void skinad::fixedUpdate() {}
void skinad::onCollisionEnter(const eng::Collision&) {}

} // namespace game
