/*
 * With steps at 3, the third fixedUpdate() deactivates the object.
 */
#include "engine/core/Lifetime.h"

#include "engine/core/SceneObject.h"

namespace eng {

void Lifetime::fixedUpdate() {
    if (++elapsed < steps) return;
    elapsed = 0;
    object().setActive(false);
}

} // namespace eng
