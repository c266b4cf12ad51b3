#pragma once
// The parts of the fight scene that only some modes have, each built only in its own mode
// (a duel's scene stays what it was): survival's terrain, minions, score and result screen;
// the round indicator of tournament play; the online-style presentation and the opponent's
// identity bar. Also the story order and the online-style opponents, made by code.

#include <string>
#include <vector>

#include "content/UiKit.h"
#include "engine/core/Scene.h"
#include "game/modes/Picture.h"

namespace game {
class PlayerName;
class barre;
} // namespace game

namespace content {

struct FightRefs;

// First thing of a fight scene's build, before any component exists: what the mode draws
// for the whole load (the online-style opponent and its weapon), so that everything that
// shows or uses it agrees.
void drawModeChoices(eng::Scene& scene);
// Last thing of a fight scene's build: the parts of the configured mode.
void wireModes(eng::Scene& scene, FightRefs& refs);

// Moves the round's opening banner ("Match Names") to `pos` from the anchor `a`, clear of
// what the mode shows under the top strip (the tournament's round indicator, survival's
// score lines).
void placeMatchBanner(eng::Scene& scene, ui::Anchor a, eng::Vec2 pos);

// Survival (SurvivalParts.cpp, SurvivalTerrain.cpp, MinionPrefab.cpp).
eng::Template survivalTerrain();
void wireSurvival(eng::Scene& scene, FightRefs& refs);
// One minion, inactive, its feet at `at`; its parts report to `playerBar` (score, health)
// and `secondBar` (a two-player run's second player).
eng::SceneObject* buildMinion(eng::Scene& scene, int number, eng::Vec2 at, game::barre* playerBar,
                              game::barre* secondBar);
// Tournament play (TournamentParts.cpp).
void wireTournament(eng::Scene& scene, FightRefs& refs);
// The online-style match (OnlineParts.cpp).
void wireOnline(eng::Scene& scene, FightRefs& refs);
// The practice arena (PracticeParts.cpp): the practised weapon, the dummy or the AI, the
// damage numbers and the arena's chooser.
void wirePractice(eng::Scene& scene, FightRefs& refs);

// The story order (StoryTable.cpp): entry k is the level at position k, also its arena
// number. Checked and installed when the scenes are registered; a bad table is a content
// fault, reported and kept out.
const std::vector<int>& storyTable();
bool installStoryTable(std::string& error);

// The online-style opponents (OnlineIdentities.cpp): at least 25, all invented.
const game::PlayerName& onlineIdentities();
// The picture of weapon number n (1 to 31) on a presentation figure (WeaponPictures.cpp).
eng::SceneObject* weaponPicture(eng::Scene& scene, eng::SceneObject* parent, int number);

// Pictures made by code (Pictures.cpp): a frame with Picture::kPictureLayers child images,
// and the pictures the modes show in them.
eng::SceneObject* pictureFrame(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, ui::Anchor a,
                               eng::Vec2 pos, eng::Vec2 size);
game::Picture flagPicture(int index);
game::Picture portraitPicture(int index);
game::Picture roundPicture(int round);   // 1 to 3: that many bars
eng::Shape unknownOpponent();            // a head-and-shoulders silhouette

} // namespace content
