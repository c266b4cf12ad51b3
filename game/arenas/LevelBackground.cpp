/*
 * Publishes bgNum in awake, whether or not a picture exists for it, then puts the matching picture
 * on the backdrop in start.
 */
#include "game/arenas/LevelBackground.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/arenas/MapBackgrounds.h"
#include "game/match/GameBeginManager.h"

namespace game {

void LevelBackground::awake() { GameBeginManager::Valuebg = bgNum; }

void LevelBackground::start() {
    eng::SceneObject* target = scene().findIncludingInactive("levelbackground");
    if (!target || !_mapsBg) return;
    // The negative test comes first, since -1 cast to size_t would be a huge index. An empty slot
    // is treated like a number out of range.
    if (bgNum < 0 || size_t(bgNum) >= _mapsBg->_mapBackgrounds.size() || !_mapsBg->_mapBackgrounds[size_t(bgNum)]) {
        eng::logWarn("arena", "no background picture " + std::to_string(bgNum) + "; the backdrop stays as it is");
        return;
    }
    eng::Shape picture = eng::Shape::fromPicture(_mapsBg->_mapBackgrounds[size_t(bgNum)]);
    // An Image wins when the object has both components.
    if (auto* image = target->getComponent<eng::Image>()) image->shape = picture;
    else if (auto* sprite = target->getComponent<eng::SpriteRenderer>()) sprite->shape = picture;
}

} // namespace game
