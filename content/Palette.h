#pragma once
// The game's colours, in one place so every screen agrees.

#include "engine/core/Math.h"
#include "game/GameStatics.h"

namespace content::palette {

using eng::Color;

// The sides' colours: the usual blue and red, or the set that colour-blind players tell apart
// (blue and orange; the fighters also wear a side mark then, so colour is never all there is).
// The set is chosen before the scenes are built (useSafeSides, from the player's settings);
// everything that colours a side reads these.
struct SideColours {
    Color blue, red, blueText, redText;
};
inline constexpr SideColours kUsualSides{{0.22f, 0.50f, 1.00f}, {0.98f, 0.28f, 0.30f}, {0.60f, 0.79f, 1.00f},
                                         {1.00f, 0.64f, 0.62f}};
inline constexpr SideColours kSafeSides{{0.10f, 0.45f, 0.98f}, {1.00f, 0.58f, 0.05f}, {0.55f, 0.76f, 1.00f},
                                        {1.00f, 0.78f, 0.45f}};
inline SideColours activeSides = kUsualSides;
inline bool safeSidesOn = false;
inline void useSafeSides(bool on) {
    safeSidesOn = on;
    activeSides = on ? kSafeSides : kUsualSides;
}
inline const Color& Blue = activeSides.blue;
// How bright and large the flashes of hits, shots and blasts are: 1, or less for a player who
// asked for calm effects. Read where the flashes are built.
inline float flashScale = 1;
inline const game::ResetBetweenRuns statics_{activeSides, safeSidesOn, flashScale};
inline const Color& Red = activeSides.red;
inline constexpr Color Ink{0.07f, 0.08f, 0.11f};
inline constexpr Color Night{0.09f, 0.10f, 0.15f};
inline constexpr Color Panel{0.12f, 0.13f, 0.19f, 0.92f};
inline constexpr Color PanelEdge{0.32f, 0.36f, 0.50f};
inline constexpr Color Button{0.20f, 0.23f, 0.34f};
inline constexpr Color ButtonHot{1.00f, 0.76f, 0.20f};
inline constexpr Color Text{0.96f, 0.96f, 0.98f};
inline constexpr Color TextDim{0.70f, 0.73f, 0.82f};
inline constexpr Color Gold{1.00f, 0.80f, 0.25f};
// The sides' colours for text and marks on the dark HUD panels (the plain side colours are
// too dark there to read at a glance).
inline const Color& BlueText = activeSides.blueText;
inline const Color& RedText = activeSides.redText;
inline constexpr Color Icon{0.93f, 0.94f, 0.97f};
inline constexpr Color Danger{1.00f, 0.35f, 0.20f};
inline constexpr Color Ground{0.16f, 0.17f, 0.22f};
inline constexpr Color GroundTop{0.36f, 0.40f, 0.52f};

} // namespace content::palette
