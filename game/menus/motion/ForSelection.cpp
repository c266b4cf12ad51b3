/*
 * Both tab groups run through one routine, differing only in the panel list and highlight they
 * pass.
 */
#include "game/menus/motion/ForSelection.h"

#include "engine/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHash.h"

namespace game {

void ForSelection::openPanel1(int num) { open(panels1, selectImg1, num); }
void ForSelection::openpanel2(int num) { open(panels2, selectImg2, num); }

void ForSelection::open(std::vector<eng::SceneObject*>& panels, eng::SceneObject* highlight, int num) {
    for (eng::SceneObject* p : panels)
        if (p) p->setActive(false);
    // The sign is tested before the cast, since -1 as a size_t would be huge. An index out of
    // range leaves the whole group hidden.
    if (num >= 0 && size_t(num) < panels.size() && panels[size_t(num)]) panels[size_t(num)]->setActive(true);
    if (highlight && num >= 0 && size_t(num) < XValue1.size())
        runtime().tweens().moveTo(highlight,
                                  eng::TweenHash{{"x", XValue1[size_t(num)]}, {"time", kSlideTime}, {"islocal", true}});
}

} // namespace game
