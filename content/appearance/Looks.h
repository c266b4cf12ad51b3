#pragma once
// How the catalogue describes a look: a skin as the paints of its regions and the styles of
// its head, face, torso and limbs; wings and accessories as a style and their paints. The
// builders (Skins.cpp, Wings.cpp, Accessories.cpp) turn a look into pictures; the rows are in
// Catalogue.cpp.

#include <vector>

#include "content/appearance/Appearance.h"
#include "content/appearance/Draw.h"
#include "content/Palette.h"

namespace content::appearance {

using draw::Paint;

enum class HeadShape { Round, Boxy };
enum class Hair { None, Short, Spiky, Mohawk, Slick, Tufts, Bun };
enum class Gear {
    None, Headband, KnightHelmet, ArmyHelmet, SpaceHelmet, SamuraiHelmet, VikingHelmet, Antennae, PandaEars,
    CatEars, CowboyHat, Fedora, PumpkinRibs, RobotBolts, DiverHelmet, HeadMirror, Bandana, Wraps,
};
enum class Face {
    Dots, Happy, Angry, Slit, Visor, KnightVisor, SpaceVisor, Skull, Alien, Zombie, Clown, Fangs, Mummy, Glow,
    Carved, Panda, Luchador, Frog, Porthole, Pirate, Beard, Whiskers, Mustache, DoctorMask, HeroMask,
};
enum class TorsoStyle { Plain, Stripes, Emblem, Ribs, Bandage, Tie, Armor, Cracks, Coat, Neon, TigerStripes, BeeStripes, Zip, Belly };
enum class HipStyle { Plain, Belt, Buckle, Sash };
enum class LimbStyle { Plain, Stripes, Bones, Bandage, Cracks, Neon, TigerStripes };

struct SkinLook {
    // The regions.
    Paint skin = draw::side();      // face and bare skin
    Paint head = draw::side();      // the head's own colour (a hood or a helmet covers it)
    Paint shirt = draw::side();     // upper torso
    Paint sleeve = draw::side();    // upper arms
    Paint forearm = draw::side();
    Paint glove = draw::side();     // hands
    Paint pants = draw::side();     // hips and thighs
    Paint shin = draw::side();
    Paint shoe = draw::side();
    Paint accent = draw::side();    // torso and limb patterns
    Paint accent2 = draw::sideDark();
    Paint belt = draw::side();
    Paint hair = draw::fixed(0x2a, 0x22, 0x1c);
    Paint gear = draw::side();
    Paint gear2 = draw::sideLight();
    Paint eyes = draw::fixed(palette::Ink);
    Paint outline = draw::fixed(palette::Ink);
    // The styles.
    HeadShape headShape = HeadShape::Round;
    Hair hairStyle = Hair::None;
    Gear gearStyle = Gear::None;
    Face face = Face::Dots;
    TorsoStyle torso = TorsoStyle::Plain;
    HipStyle hips = HipStyle::Plain;
    LimbStyle limbs = LimbStyle::Plain;
    bool shoes = false;             // a shoe at the foot end of each shin
    eng::Vec2 faceOffset;           // the face's place on the head
};

enum class WingStyle { Feather, Bat, Butterfly, Fairy, Mech, Flame, Crystal, Bone };
struct WingsLook {
    WingStyle style;
    Paint main, detail, glow;
};

enum class AccessoryStyle {
    TopHat, Crown, Cap, Beanie, WizardHat, PartyHat, Halo, DevilHorns, BunnyEars, CatEars, Headphones, Sunglasses,
    EyePatch, Mustache, Beard, HockeyMask, BanditMask, Flower, ChefHat, VikingHelmet, PropellerCap, SantaHat,
    PirateHat, Headband, Scarf, BowTie, Medal, Cape, Backpack, Jetpack,
};
struct AccessoryLook {
    AccessoryStyle style;
    Paint main, detail;
};

struct SkinRow {
    SkinInfo info;
    SkinLook look;
};
struct WingsRow {
    WingsInfo info;
    WingsLook look;
};
struct AccessoryRow {
    AccessoryInfo info;
    AccessoryLook look;
};
const std::vector<SkinRow>& skinRows();
const std::vector<WingsRow>& wingsRows();
const std::vector<AccessoryRow>& accessoryRows();

// The builders.
game::PlayerOutfits outfitOf(const SkinLook& look, const BodyMeasures& m);
game::PlayerOutfits outlineOf(const SkinLook& look, const BodyMeasures& m, float outlineWidth);
game::Sprite wingsOf(const WingsLook& look, const BodyMeasures& m);
game::Sprite accessoryOf(const AccessoryLook& look, const BodyMeasures& m);

} // namespace content::appearance
