#pragma once
// The ad layer's persistent objects, built in the start-up scene of a run that has the outside
// services: the pump that ticks them, the ad managers, the pacing gate, the consent routine,
// the remote configuration and analytics components, the focus pause, and what a player sees
// of them (the ad overlay, the consent dialog). The menu scene's own pieces (the retention
// counter, the watch-video button, the privacy notice, the rating link) are added by
// menuAds(). Without the services nothing is built.

namespace eng {
class Scene;
class SceneObject;
} // namespace eng

namespace content {

struct AdsSettings;

void persistentAds(eng::Scene& scene, const AdsSettings& settings);
// The menu's ad pieces under `panel` (the main panel) and `canvas`.
void menuAds(eng::Scene& scene, eng::SceneObject* canvas, eng::SceneObject* panel, const AdsSettings& settings);

// The overlay and the dialog alone (tests draw them over a scene of their own).
void adOverlay(eng::Scene& scene);
void consentDialog(eng::Scene& scene);

} // namespace content
