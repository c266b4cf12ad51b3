/*
 * Arms a timer at each enable and drops it at disable, so timer_ tracks one pending hide, or 0 for
 * none.
 */
#include "game/menus/motion/Deactive.h"

#include "engine/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SceneObject.h"

namespace game {

void Deactive::onEnable() {
    runtime().scheduler().cancel(timer_);
    timer_ = runtime().scheduler().invoke(this, kShowTime, [this] { DA(); });
}

void Deactive::onDisable() {
    runtime().scheduler().cancel(timer_);
    timer_ = 0;
}

void Deactive::DA() { object().setActive(false); }

} // namespace game
