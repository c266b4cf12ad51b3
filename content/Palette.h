#pragma once
// The game's colours, in one place so every screen agrees.

#include "engine/core/Math.h"

namespace content::palette {

using eng::Color;

inline constexpr Color Blue{0.22f, 0.50f, 1.00f};
inline constexpr Color Red{0.98f, 0.28f, 0.30f};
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
inline constexpr Color BlueText{0.60f, 0.79f, 1.00f};
inline constexpr Color RedText{1.00f, 0.64f, 0.62f};
inline constexpr Color Icon{0.93f, 0.94f, 0.97f};
inline constexpr Color Danger{1.00f, 0.35f, 0.20f};
inline constexpr Color Ground{0.16f, 0.17f, 0.22f};
inline constexpr Color GroundTop{0.36f, 0.40f, 0.52f};

} // namespace content::palette
