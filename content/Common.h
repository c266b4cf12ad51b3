#pragma once
// Objects every scene has: the main camera with its audio source, the sound effect source,
// and the persistent services (quit prompt, analytics facade).

#include "engine/core/Math.h"

namespace eng {
class Scene;
class SceneObject;
class Camera;
} // namespace eng

namespace content {

// "Main Camera", tagged MainCamera, orthographic, with an audio source (hit sounds play there).
eng::Camera& mainCamera(eng::Scene& scene, float orthographicSize, eng::Vec3 position, eng::Color background);
// "SoundEffect": the audio source most components play their one-shots on.
eng::SceneObject* soundEffect(eng::Scene& scene);
// The quit prompt (with the low-memory handler), the analytics facade, the low-memory rule of
// ads and locks, and in a run with the outside services the ad layer (content/ads); each
// keeps one persistent copy.
void persistentServices(eng::Scene& scene);
// The looping music of a scene, switched by the stored sound setting.
void music(eng::Scene& scene, float volume);

} // namespace content
