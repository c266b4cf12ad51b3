#pragma once
// The fighters' looks, made by code: the skins (every body part's picture and outline, a face
// and its place), the wings and the accessories, the table that lists them all
// (Catalogue.cpp), the dressing of a fight's fighter, and the menu's preview fighter.
//
// Numbers are the menus' and the stored choices': skin 0 is the classic look in the side's
// colour, skins 0 to 26 can be locked, 27 and up are free; wings n is shown for the choice
// n + 1 (0 is none); accessory n is shown for the choice n (0 is none).

#include <memory>
#include <string>
#include <vector>

#include "content/FighterPrefab.h"
#include "engine/core/Math.h"
#include "game/menus/PlaySkin.h"
#include "game/menus/Sprite.h"

namespace eng {
class Scene;
class SceneObject;
struct AnimatorController;
} // namespace eng

namespace game {
class PlayerWeaponsScript;
class ChangeBodyPart;
} // namespace game

namespace content::appearance {

// Body-part indices of the skin pictures (ChangeBodyPart::spriteInt).
enum BodyPart : int {
    kFace = 0,   // on the head, placed per skin; no outline
    kHead, kTorso, kHips,
    kUpperArm, kForearm, kHand,               // the driven arm
    kBackUpperArm, kBackForearm, kBackHand,   // the other arm
    kThigh, kShin,                            // both legs
    kBodyPartCount
};

constexpr int kSkinCount = 32;
constexpr int kLockableSkins = 27;   // 0 to 26; the free ones follow
constexpr int kWingsCount = 12;
constexpr int kAccessoryCount = 30;  // numbers 1 to 30

enum class Anchor { Head, TorsoFront, TorsoBack };

// One row of each list of the catalogue (the looks are in Catalogue.cpp).
struct SkinInfo {
    int number;
    const char* name;
};
struct WingsInfo {
    int number;
    const char* name;
};
struct AccessoryInfo {
    int number;
    const char* name;
    Anchor anchor;
    int unlockNum;   // the bit of the world-space menu's mask that opens it
};
const std::vector<SkinInfo>& skins();
const std::vector<WingsInfo>& wings();
const std::vector<AccessoryInfo>& accessories();

// The size of each drawn part of a fighter built with `t` (capsules: width and length with
// their caps; balls: the diameter in x).
struct BodyMeasures {
    float head = 0, hand = 0, backHand = 0, eye = 0;
    eng::Vec2 torso, hips, upperArm, forearm, backUpperArm, backForearm, thigh, shin;
};
BodyMeasures bodyMeasures(const FighterTuning& t);

// The skin asset for fighters of these measures (made once per measures, then shared).
std::shared_ptr<const game::PlaySkin> playSkin(const FighterTuning& t = {});
// Wings n (0 to kWingsCount - 1), in the upper torso's frame; accessory n (1 to 30), in its
// anchor's frame (the head's centre, or the upper torso's). Empty outside the tables.
game::Sprite wingsPicture(int n, const FighterTuning& t = {});
game::Sprite accessoryPicture(int n, const FighterTuning& t = {});

// Draw orders inside one fighter, above its base order.
enum Order { kBehind = -1, kOutline = 0, kBackArm = 1, kLegs = 2, kTorsoOrder = 3, kHeadOrder = 4, kFaceOrder = 5,
             kFrontArm = 6, kHandOrder = 7, kWeaponFront = 8 };

// The parts of a fighter or preview that the dressing works on.
struct BodyObjects {
    eng::SceneObject* parts[kBodyPartCount] = {};   // kFace is made by the dressing
    eng::SceneObject* secondThigh = nullptr;
    eng::SceneObject* secondShin = nullptr;
};
struct DressSpec {
    bool red = false;
    bool fight = true;          // a fighter of the fight ("Duel"), else a menu preview
    bool mirrorParts = false;   // parts face left without a mirroring scale (the fight's red fighter)
    int orderBase = 10;
    int layer = 0;
    eng::Color side;
};
struct Dressing {
    eng::SceneObject* face = nullptr;
    std::vector<eng::SceneObject*> dressedParts;   // every object with a ChangeBodyPart
    eng::SceneObject* wingsHolder = nullptr;       // "Wings" / "Wings2"
    std::vector<eng::SceneObject*> wings;          // wings n at index n
    std::vector<eng::SceneObject*> accessories;    // accessory n at index n - 1 (inactive)
};
// Dresses the parts: the face, a ChangeBodyPart on every part (with its picture's layers made
// now), the wings holder and the accessories with their side markers.
Dressing dress(eng::Scene& scene, const BodyObjects& body, const DressSpec& spec, const FighterTuning& t = {});

// ------------------------------------------------------------------ menu previews

struct PreviewSpec {
    std::string name = "Player";
    bool red = false;            // faces left, dressed in the red choices
    eng::Vec3 position;
    float scale = 1;
    int orderBase = 10;
    bool animated = true;        // with the preview animations (Animator with previewController())
};
struct PreviewFighter {
    eng::SceneObject* root = nullptr;
    Dressing dressing;
    game::PlayerWeaponsScript* weapons = nullptr;
    std::vector<eng::SceneObject*> weaponObjects;   // weapon n at index n (inactive), for the world-space menu
};
// A standing fighter without physics that wears the side's choices, shows the previewed weapon
// and plays the preview states.
PreviewFighter buildPreviewFighter(eng::Scene& scene, eng::SceneObject* parent, const PreviewSpec& spec);

// The preview states: "Idle", "Idle2" (holding the weapon) and one per kind of weapon, which
// passes to "Idle2" at its end while the parameter "Idle2" is set.
std::shared_ptr<const eng::AnimatorController> previewController();
// The state that previews weapon n (0 to 30): the menu's `_animName`.
const char* previewAnimation(int weapon);

// The side colours of the fighters.
eng::Color sideColor(bool red);

// ------------------------------------------------------------------ the sheet

// Every skin on a blue and a red fighter, every wings and every accessory on the classic
// fighter, each with its number and name, with a camera that frames exactly this much of
// the world: a screen of sheetAspect() (width over height) shows all of it.
float sheetAspect();
void buildSheet(eng::Scene& scene);

} // namespace content::appearance
