/*
 * Resolves a stored line point to world space, sending local points through the object's
 * transform; the index must be valid.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/SceneObject.h"

namespace eng {

Vec3 LineRenderer::worldPoint(int index) const {
    DUEL_ASSERT(index >= 0 && index < positionCount(), "line point index out of range");
    Vec3 p = points[size_t(index)];
    return useWorldSpace ? p : transform().transformPoint(p);
}

} // namespace eng
