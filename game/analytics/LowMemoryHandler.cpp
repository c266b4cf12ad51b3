/*
 * Answers a low-memory notice by dropping render quality to level 0, then releasing renderer
 * caches and unused audio. The callback captures this, so onDisable cancels it through the handle
 * in subscription_, where 0 means none is held.
 */
#include "game/analytics/LowMemoryHandler.h"

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"

namespace game {

// The zero check lets start and onEnable both call this without registering twice.
void LowMemoryHandler::subscribe() {
    if (subscription_ == 0) subscription_ = runtime().device().subscribeLowMemory([this] { onLowMemory(); });
}

void LowMemoryHandler::start() {
    started_ = true;
    subscribe();
}

void LowMemoryHandler::onEnable() {
    // The first subscription waits for the first frame; a re-enable subscribes again.
    if (started_) subscribe();
}

void LowMemoryHandler::onDisable() {
    if (subscription_ != 0) runtime().device().unsubscribeLowMemory(subscription_);
    subscription_ = 0;
}

void LowMemoryHandler::onLowMemory() {
    eng::logInfo("device", "low memory: render quality lowered, unused caches released");
    runtime().setQualityLevel(0);
    // There may be no renderer; audio is still released then.
    if (eng::Renderer* r = runtime().renderer()) r->releaseCaches();
    runtime().audio().releaseUnused();
}

} // namespace game
