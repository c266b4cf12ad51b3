// The catalogue of looks: every skin, wings and accessory with its number, its name and its
// look. Prices are the menu's (content/menu/Prices.h); which items are free from the start or
// opened by a reward is in the menus' rules.
#include <vector>

#include "content/appearance/Looks.h"

// A row names only what differs from the classic look; the other fields keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace content::appearance {
namespace {

using draw::faded;
using draw::fixed;
using draw::side;
using draw::sideDark;
using draw::sideLight;

// Materials shared by several looks.
constexpr Paint kTan = fixed(0xe8, 0xb5, 0x8a);
// Used by the Vampire row alone, for skin, head and glove, so it can change without touching
// another look.
constexpr Paint kPale = fixed(0xec, 0xe6, 0xf2);
// Near-black with a blue tinge, for the Pirate's and the Vampire's shoes and the Superhero's hair.
constexpr Paint kInk = fixed(0x12, 0x14, 0x1c);
// Covers the Ninja from head to shins. The shoes have a darker paint of their own, so that they
// still stand out from the legs.
constexpr Paint kNight = fixed(0x20, 0x21, 0x29);
// Shared between the lists: the Knight's plates and the gear of the Viking and the Doctor among
// the skins, the Viking Helmet and the Jetpack among the accessories. A change of tone shows in
// all five.
constexpr Paint kSteel = fixed(0xb8, 0xc0, 0xcc);
// The darker steel of the Knight's gloves and shoes, so that hands and feet do not merge with the
// kSteel limbs beside them.
constexpr Paint kSteelDark = fixed(0x6c, 0x75, 0x84);
// Slightly below full white, with a trace of blue. Skins share it (the Pirate's shirt, the
// Astronaut's suit, the Doctor's coat) and so do accessories (the details of the Cap, the Beanie
// and the Santa Hat), so a tint meant for one of them belongs in its own row as a fixed() paint.
constexpr Paint kWhite = fixed(0xf4, 0xf5, 0xf8);
// Used in all three lists: the Golden skin and the Golden wings, accessories such as the Crown and
// the Medal, where it is the main paint, and the Cape, where it is the trim.
constexpr Paint kGold = fixed(0xf2, 0xc2, 0x3a);
// Outline of the Golden skin, whose head, torso and limbs are all kGold: the darker tone is what
// sets their edges apart.
constexpr Paint kGoldDark = fixed(0x9a, 0x6a, 0x10);
// The pants and shin of a look are separate fields, so trousers in one colour need the paint in
// both, as in the Pirate row.
constexpr Paint kBrown = fixed(0x6b, 0x4a, 0x2b);
// For belts, gloves and boots: the Knight's and the Pirate's belts, the Cowboy's belt and gloves,
// the Viking's gloves and shoes.
constexpr Paint kLeather = fixed(0x5a, 0x3a, 0x22);
// Jeans of the Zombie and the Cowboy. The Punk's lighter blue is written out in its own row, so it
// does not follow a change made here.
constexpr Paint kDenim = fixed(0x3d, 0x5a, 0x8a);
// Not just for cloth: besides the Pirate's bandana, the Santa Hat and the Bow Tie it also colours
// the Vampire's eyes, which would change with it.
constexpr Paint kRedCloth = fixed(0xc6, 0x2f, 0x2f);

// Row i holds skin number i, from 0 to 31, and the count has to match kSkinCount. The numbers are
// also the stored choices, so add rows at the end and do not reorder or renumber. Fields in a row
// must follow their order of declaration, which C++ requires of designated initialisers. Rows 1 to
// 31 each carry at least one paint made from the side's colour, if only on a belt or the eyes (the
// Mummy), so two fighters in the same skin can still be told apart. Row 0 sets nothing and is all
// defaults.
const std::vector<SkinRow> kSkins = {
    {{0, "Classic"}, {}},
    {{1, "Ninja"},
     {.skin = kTan, .head = kNight, .shirt = kNight, .sleeve = kNight, .forearm = kNight, .glove = kNight,
      .pants = kNight, .shin = kNight, .shoe = fixed(0x0e, 0x0f, 0x14), .belt = side(), .gear = side(),
      .gearStyle = Gear::Headband, .face = Face::Slit, .hips = HipStyle::Sash, .shoes = true}},
    {{2, "Knight"},
     {.skin = kSteel, .head = kSteel, .shirt = kSteel, .sleeve = kSteel, .forearm = kSteel, .glove = kSteelDark,
      .pants = kSteel, .shin = kSteel, .shoe = kSteelDark, .accent = side(), .belt = kLeather, .gear2 = side(),
      .eyes = fixed(0x1a, 0x1d, 0x24), .outline = fixed(0x2b, 0x30, 0x3a), .gearStyle = Gear::KnightHelmet,
      .face = Face::KnightVisor, .torso = TorsoStyle::Armor, .hips = HipStyle::Belt, .limbs = LimbStyle::Stripes,
      .shoes = true}},
    {{3, "Pirate"},
     {.skin = kTan, .head = kTan, .shirt = kWhite, .sleeve = kWhite, .forearm = kTan, .glove = kTan, .pants = kBrown,
      .shin = kBrown, .shoe = kInk, .accent = side(), .belt = kLeather, .gear = kRedCloth, .gear2 = kWhite,
      .gearStyle = Gear::Bandana, .face = Face::Pirate, .torso = TorsoStyle::Stripes, .hips = HipStyle::Buckle,
      .shoes = true}},
    {{4, "Robot"},
     {.skin = fixed(0x9a, 0xa4, 0xb1), .head = fixed(0x9a, 0xa4, 0xb1), .shirt = fixed(0x9a, 0xa4, 0xb1),
      .sleeve = fixed(0x9a, 0xa4, 0xb1), .forearm = fixed(0x9a, 0xa4, 0xb1), .glove = fixed(0x4a, 0x52, 0x5e),
      .pants = fixed(0x7c, 0x86, 0x94), .shin = fixed(0x7c, 0x86, 0x94), .shoe = fixed(0x4a, 0x52, 0x5e),
      .accent = side(), .accent2 = fixed(0x4a, 0x52, 0x5e), .belt = fixed(0x4a, 0x52, 0x5e),
      .gear = fixed(0x4a, 0x52, 0x5e), .gear2 = side(), .eyes = fixed(0x5e, 0xf0, 0xff),
      .outline = fixed(0x2a, 0x2f, 0x38), .headShape = HeadShape::Boxy, .gearStyle = Gear::RobotBolts,
      .face = Face::Visor, .torso = TorsoStyle::Armor, .hips = HipStyle::Belt, .limbs = LimbStyle::Stripes,
      .shoes = true}},
    {{5, "Zombie"},
     {.skin = fixed(0x8f, 0xbf, 0x6a), .head = fixed(0x8f, 0xbf, 0x6a), .shirt = side(), .sleeve = side(),
      .forearm = fixed(0x8f, 0xbf, 0x6a), .glove = fixed(0x8f, 0xbf, 0x6a), .pants = kDenim, .shin = kDenim,
      .shoe = fixed(0x3a, 0x2e, 0x24), .accent = fixed(0x5e, 0x7a, 0x42), .hair = fixed(0x3d, 0x4d, 0x2a),
      .hairStyle = Hair::Spiky, .face = Face::Zombie, .torso = TorsoStyle::Bandage, .shoes = true}},
    {{6, "Skeleton"},
     {.skin = fixed(0xf2, 0xf0, 0xe6), .head = fixed(0xf2, 0xf0, 0xe6), .shirt = fixed(0x15, 0x16, 0x1c),
      .sleeve = fixed(0x15, 0x16, 0x1c), .forearm = fixed(0x15, 0x16, 0x1c), .glove = side(),
      .pants = fixed(0x15, 0x16, 0x1c), .shin = fixed(0x15, 0x16, 0x1c), .shoe = side(),
      .accent = fixed(0xf2, 0xf0, 0xe6), .eyes = fixed(0x15, 0x16, 0x1c), .face = Face::Skull,
      .torso = TorsoStyle::Ribs, .limbs = LimbStyle::Bones, .shoes = true}},
    {{7, "Astronaut"},
     {.skin = kWhite, .head = kWhite, .shirt = kWhite, .sleeve = kWhite, .forearm = kWhite,
      .glove = fixed(0x9a, 0xa3, 0xb3), .pants = kWhite, .shin = kWhite, .shoe = fixed(0x8a, 0x93, 0xa3),
      .accent = side(), .belt = fixed(0x9a, 0xa3, 0xb3), .gear = fixed(0x9a, 0xa3, 0xb3), .gear2 = side(),
      .eyes = fixed(0x1b, 0x2a, 0x5a), .outline = fixed(0x38, 0x40, 0x50), .gearStyle = Gear::SpaceHelmet,
      .face = Face::SpaceVisor, .torso = TorsoStyle::Emblem, .hips = HipStyle::Belt, .limbs = LimbStyle::Stripes,
      .shoes = true}},
    {{8, "Cowboy"},
     {.skin = kTan, .head = kTan, .shirt = side(), .sleeve = side(), .forearm = side(), .glove = kLeather,
      .pants = kDenim, .shin = kDenim, .shoe = fixed(0x6b, 0x3f, 0x1f), .accent = sideDark(), .belt = kLeather,
      .gear = fixed(0x8a, 0x5a, 0x2b), .gear2 = fixed(0x4a, 0x2e, 0x16), .gearStyle = Gear::CowboyHat,
      .face = Face::Mustache, .torso = TorsoStyle::Zip, .hips = HipStyle::Buckle, .shoes = true}},
    {{9, "Samurai"},
     {.skin = kTan, .head = kTan, .shirt = fixed(0xa3, 0x26, 0x2a), .sleeve = fixed(0xa3, 0x26, 0x2a),
      .forearm = fixed(0x2a, 0x22, 0x30), .glove = fixed(0x2a, 0x22, 0x30), .pants = fixed(0x2a, 0x22, 0x30),
      .shin = fixed(0x2a, 0x22, 0x30), .shoe = fixed(0x1a, 0x16, 0x1e), .accent = side(), .accent2 = kGold,
      .belt = side(), .gear = fixed(0x1e, 0x1c, 0x24), .gear2 = kGold, .gearStyle = Gear::SamuraiHelmet,
      .face = Face::Angry, .torso = TorsoStyle::Armor, .hips = HipStyle::Sash, .limbs = LimbStyle::Stripes}},
    {{10, "Alien"},
     {.skin = fixed(0x9b, 0xe1, 0x5d), .head = fixed(0x9b, 0xe1, 0x5d), .shirt = fixed(0xc9, 0xce, 0xd6),
      .sleeve = fixed(0xc9, 0xce, 0xd6), .forearm = fixed(0x9b, 0xe1, 0x5d), .glove = fixed(0x9b, 0xe1, 0x5d),
      .pants = fixed(0xc9, 0xce, 0xd6), .shin = fixed(0xc9, 0xce, 0xd6), .shoe = fixed(0x6f, 0x76, 0x82),
      .accent = side(), .belt = side(), .gear = fixed(0x7d, 0xc0, 0x45), .gear2 = side(),
      .gearStyle = Gear::Antennae, .face = Face::Alien, .torso = TorsoStyle::Emblem, .hips = HipStyle::Belt,
      .shoes = true}},
    {{11, "Clown"},
     {.skin = fixed(0xfb, 0xf7, 0xf0), .head = fixed(0xfb, 0xf7, 0xf0), .shirt = fixed(0xff, 0xd2, 0x3f),
      .sleeve = fixed(0xff, 0xd2, 0x3f), .forearm = fixed(0xff, 0xd2, 0x3f), .glove = kWhite,
      .pants = fixed(0x8e, 0x44, 0xad), .shin = fixed(0x8e, 0x44, 0xad), .shoe = fixed(0xe7, 0x4c, 0x3c),
      .accent = side(), .belt = side(), .hair = fixed(0x3a, 0xa7, 0xff), .hairStyle = Hair::Tufts,
      .face = Face::Clown, .torso = TorsoStyle::Emblem, .limbs = LimbStyle::Stripes, .shoes = true}},
    {{12, "Soldier"},
     {.skin = kTan, .head = kTan, .shirt = fixed(0x5f, 0x6f, 0x3a), .sleeve = fixed(0x5f, 0x6f, 0x3a),
      .forearm = kTan, .glove = fixed(0x2e, 0x2a, 0x24), .pants = fixed(0x4e, 0x5b, 0x30),
      .shin = fixed(0x4e, 0x5b, 0x30), .shoe = fixed(0x22, 0x20, 0x1c), .accent = side(),
      .belt = fixed(0x3a, 0x33, 0x22), .gear = fixed(0x49, 0x56, 0x2b), .gear2 = fixed(0x3a, 0x44, 0x22),
      .gearStyle = Gear::ArmyHelmet, .face = Face::Angry, .torso = TorsoStyle::Emblem, .hips = HipStyle::Belt,
      .shoes = true}},
    {{13, "Superhero"},
     {.skin = kTan, .head = kTan, .shirt = side(), .sleeve = side(), .forearm = side(), .glove = kGold,
      .pants = sideDark(), .shin = side(), .shoe = kGold, .accent = kGold, .belt = kGold, .hair = kInk,
      .hairStyle = Hair::Short, .face = Face::HeroMask, .torso = TorsoStyle::Emblem, .hips = HipStyle::Buckle,
      .shoes = true}},
    {{14, "Vampire"},
     {.skin = kPale, .head = kPale, .shirt = kWhite, .sleeve = fixed(0x17, 0x15, 0x1d), .forearm = fixed(0x17, 0x15, 0x1d),
      .glove = kPale, .pants = fixed(0x17, 0x15, 0x1d), .shin = fixed(0x17, 0x15, 0x1d), .shoe = kInk,
      .accent = side(), .accent2 = fixed(0x17, 0x15, 0x1d), .hair = fixed(0x14, 0x12, 0x18), .eyes = kRedCloth,
      .outline = fixed(0x8a, 0x14, 0x22), .hairStyle = Hair::Slick, .face = Face::Fangs, .torso = TorsoStyle::Coat, .shoes = true}},
    {{15, "Mummy"},
     {.skin = fixed(0xe6, 0xd8, 0xb5), .head = fixed(0xe6, 0xd8, 0xb5), .shirt = fixed(0xe6, 0xd8, 0xb5),
      .sleeve = fixed(0xe6, 0xd8, 0xb5), .forearm = fixed(0xe6, 0xd8, 0xb5), .glove = fixed(0xe6, 0xd8, 0xb5),
      .pants = fixed(0xe6, 0xd8, 0xb5), .shin = fixed(0xe6, 0xd8, 0xb5), .accent = fixed(0xb8, 0xa4, 0x7a),
      .gear = fixed(0xb8, 0xa4, 0x7a), .eyes = side(), .outline = fixed(0x3a, 0x30, 0x22), .gearStyle = Gear::Wraps,
      .face = Face::Mummy, .torso = TorsoStyle::Bandage, .limbs = LimbStyle::Bandage}},
    {{16, "Magma"},
     {.skin = fixed(0x2b, 0x22, 0x20), .head = fixed(0x2b, 0x22, 0x20), .shirt = fixed(0x2b, 0x22, 0x20),
      .sleeve = fixed(0x2b, 0x22, 0x20), .forearm = fixed(0x2b, 0x22, 0x20), .glove = fixed(0x3b, 0x2c, 0x28),
      .pants = fixed(0x2b, 0x22, 0x20), .shin = fixed(0x2b, 0x22, 0x20), .accent = fixed(0xff, 0x7a, 0x1a),
      .belt = side(), .eyes = fixed(0xff, 0xc2, 0x3a), .outline = fixed(0xff, 0x5a, 0x00), .face = Face::Glow,
      .torso = TorsoStyle::Cracks, .hips = HipStyle::Belt, .limbs = LimbStyle::Cracks}},
    {{17, "Frost"},
     {.skin = fixed(0xbf, 0xe9, 0xff), .head = fixed(0xbf, 0xe9, 0xff), .shirt = fixed(0xbf, 0xe9, 0xff),
      .sleeve = fixed(0xbf, 0xe9, 0xff), .forearm = fixed(0xbf, 0xe9, 0xff), .glove = fixed(0xe8, 0xf8, 0xff),
      .pants = fixed(0x9f, 0xd6, 0xf5), .shin = fixed(0x9f, 0xd6, 0xf5), .accent = fixed(0xff, 0xff, 0xff, 0.9f),
      .belt = side(), .hair = fixed(0xe8, 0xf8, 0xff), .eyes = fixed(0x2a, 0x7f, 0xff),
      .outline = fixed(0x3a, 0x8c, 0xd0), .hairStyle = Hair::Spiky, .face = Face::Glow, .torso = TorsoStyle::Cracks,
      .hips = HipStyle::Belt, .limbs = LimbStyle::Cracks}},
    {{18, "Golden"},
     {.skin = kGold, .head = kGold, .shirt = kGold, .sleeve = kGold, .forearm = kGold, .glove = kGold, .pants = kGold,
      .shin = kGold, .accent = side(), .accent2 = fixed(0xff, 0xe0, 0x8a), .belt = side(), .eyes = fixed(0x5a, 0x3a, 0x05),
      .outline = kGoldDark, .face = Face::Happy, .torso = TorsoStyle::Emblem, .hips = HipStyle::Belt,
      .limbs = LimbStyle::Stripes}},
    {{19, "Luchador"},
     {.skin = kTan, .head = side(), .shirt = kTan, .sleeve = kTan, .forearm = kTan, .glove = kWhite, .pants = sideDark(),
      .shin = sideDark(), .shoe = side(), .accent = kGold, .belt = kGold, .gear2 = kWhite, .face = Face::Luchador,
      .hips = HipStyle::Buckle, .shoes = true}},
    {{20, "Punk"},
     {.skin = kTan, .head = kTan, .shirt = fixed(0x1f, 0x1f, 0x24), .sleeve = fixed(0x1f, 0x1f, 0x24), .forearm = kTan,
      .glove = kTan, .pants = fixed(0x4a, 0x6f, 0xa5), .shin = fixed(0x4a, 0x6f, 0xa5), .shoe = fixed(0x14, 0x14, 0x18),
      .accent = fixed(0xc8, 0xcc, 0xd4), .belt = side(), .hair = fixed(0xff, 0x3e, 0xa5), .hairStyle = Hair::Mohawk,
      .face = Face::Angry, .torso = TorsoStyle::Zip, .hips = HipStyle::Belt, .shoes = true}},
    {{21, "Detective"},
     {.skin = kTan, .head = kTan, .shirt = fixed(0xc8, 0xa8, 0x6b), .sleeve = fixed(0xc8, 0xa8, 0x6b),
      .forearm = fixed(0xc8, 0xa8, 0x6b), .glove = kTan, .pants = fixed(0x4b, 0x4f, 0x5a), .shin = fixed(0x4b, 0x4f, 0x5a),
      .shoe = fixed(0x4a, 0x2e, 0x1a), .accent = side(), .accent2 = fixed(0xa0, 0x84, 0x4c),
      .gear = fixed(0x5a, 0x40, 0x30), .gear2 = side(), .gearStyle = Gear::Fedora, .face = Face::Dots,
      .torso = TorsoStyle::Coat, .shoes = true}},
    {{22, "Viking"},
     {.skin = kTan, .head = kTan, .shirt = fixed(0x7a, 0x52, 0x30), .sleeve = fixed(0x7a, 0x52, 0x30), .forearm = kTan,
      .glove = kLeather, .pants = fixed(0x4f, 0x3b, 0x2a), .shin = fixed(0x4f, 0x3b, 0x2a), .shoe = kLeather,
      .accent = side(), .belt = side(), .hair = fixed(0xd9, 0x82, 0x2b), .gear = kSteel, .gear2 = fixed(0xf0, 0xe6, 0xcc),
      .gearStyle = Gear::VikingHelmet, .face = Face::Beard, .torso = TorsoStyle::Stripes, .hips = HipStyle::Buckle,
      .shoes = true}},
    {{23, "Pumpkin"},
     {.skin = fixed(0xff, 0x8a, 0x1f), .head = fixed(0xff, 0x8a, 0x1f), .shirt = fixed(0x1c, 0x1a, 0x22),
      .sleeve = fixed(0x1c, 0x1a, 0x22), .forearm = fixed(0x1c, 0x1a, 0x22), .glove = side(),
      .pants = fixed(0x1c, 0x1a, 0x22), .shin = fixed(0x1c, 0x1a, 0x22), .shoe = side(), .accent = side(),
      .accent2 = fixed(0x2e, 0x2a, 0x36), .gear = fixed(0xd9, 0x6a, 0x0c), .gear2 = fixed(0x3d, 0x8b, 0x2f),
      .eyes = fixed(0xff, 0xd5, 0x4a), .gearStyle = Gear::PumpkinRibs, .face = Face::Carved, .torso = TorsoStyle::Coat,
      .shoes = true}},
    {{24, "Neon"},
     {.skin = fixed(0x11, 0x12, 0x18), .head = fixed(0x11, 0x12, 0x18), .shirt = fixed(0x11, 0x12, 0x18),
      .sleeve = fixed(0x11, 0x12, 0x18), .forearm = fixed(0x11, 0x12, 0x18), .glove = sideLight(),
      .pants = fixed(0x11, 0x12, 0x18), .shin = fixed(0x11, 0x12, 0x18), .accent = sideLight(), .eyes = sideLight(),
      .outline = side(), .face = Face::Glow, .torso = TorsoStyle::Neon, .limbs = LimbStyle::Neon}},
    {{25, "Panda"},
     {.skin = fixed(0xf4, 0xf4, 0xf4), .head = fixed(0xf4, 0xf4, 0xf4), .shirt = fixed(0xf4, 0xf4, 0xf4),
      .sleeve = fixed(0x1b, 0x1b, 0x1f), .forearm = fixed(0x1b, 0x1b, 0x1f), .glove = fixed(0x1b, 0x1b, 0x1f),
      .pants = fixed(0x1b, 0x1b, 0x1f), .shin = fixed(0x1b, 0x1b, 0x1f), .belt = side(), .gear = fixed(0x1b, 0x1b, 0x1f),
      .gearStyle = Gear::PandaEars, .face = Face::Panda, .hips = HipStyle::Sash}},
    {{26, "Shadow"},
     {.skin = fixed(0x23, 0x1a, 0x33), .head = fixed(0x23, 0x1a, 0x33), .shirt = fixed(0x23, 0x1a, 0x33),
      .sleeve = fixed(0x23, 0x1a, 0x33), .forearm = fixed(0x23, 0x1a, 0x33), .glove = fixed(0x2e, 0x22, 0x44),
      .pants = fixed(0x23, 0x1a, 0x33), .shin = fixed(0x23, 0x1a, 0x33), .accent = faded(sideLight(), 0.8f),
      .belt = sideDark(), .eyes = sideLight(), .outline = fixed(0x7a, 0x4d, 0xff), .face = Face::Glow,
      .torso = TorsoStyle::Neon, .hips = HipStyle::Belt}},
    {{27, "Tiger"},
     {.skin = fixed(0xf2, 0x8c, 0x28), .head = fixed(0xf2, 0x8c, 0x28), .shirt = fixed(0xf2, 0x8c, 0x28),
      .sleeve = fixed(0xf2, 0x8c, 0x28), .forearm = fixed(0xf2, 0x8c, 0x28), .glove = fixed(0xfb, 0xf1, 0xe4),
      .pants = fixed(0xf2, 0x8c, 0x28), .shin = fixed(0xf2, 0x8c, 0x28), .accent = fixed(0x1e, 0x16, 0x10),
      .belt = side(), .gear = fixed(0xf2, 0x8c, 0x28), .gear2 = fixed(0xfb, 0xc8, 0xb4), .gearStyle = Gear::CatEars,
      .face = Face::Whiskers, .torso = TorsoStyle::TigerStripes, .hips = HipStyle::Sash, .limbs = LimbStyle::TigerStripes}},
    {{28, "Doctor"},
     {.skin = kTan, .head = kTan, .shirt = kWhite, .sleeve = kWhite, .forearm = kWhite, .glove = fixed(0x9c, 0xd8, 0xe8),
      .pants = fixed(0x2a, 0x9d, 0x8f), .shin = fixed(0x2a, 0x9d, 0x8f), .shoe = kWhite, .accent = side(),
      .accent2 = fixed(0xc8, 0xcf, 0xd8), .hair = fixed(0x5a, 0x3e, 0x2a), .gear = kSteel, .gear2 = fixed(0x2a, 0x9d, 0x8f),
      .hairStyle = Hair::Short, .gearStyle = Gear::HeadMirror, .face = Face::DoctorMask, .torso = TorsoStyle::Coat,
      .shoes = true}},
    {{29, "Frog"},
     {.skin = fixed(0x4c, 0xaf, 0x50), .head = fixed(0x4c, 0xaf, 0x50), .shirt = fixed(0x4c, 0xaf, 0x50),
      .sleeve = fixed(0x4c, 0xaf, 0x50), .forearm = fixed(0x4c, 0xaf, 0x50), .glove = fixed(0x6c, 0xc8, 0x5a),
      .pants = fixed(0x3e, 0x93, 0x42), .shin = fixed(0x3e, 0x93, 0x42), .accent = fixed(0xc8, 0xe6, 0x8a),
      .belt = side(), .face = Face::Frog, .torso = TorsoStyle::Belly, .hips = HipStyle::Sash, .faceOffset = {0, 0.02f}}},
    {{30, "Bee"},
     {.skin = fixed(0xff, 0xd0, 0x00), .head = fixed(0xff, 0xd0, 0x00), .shirt = fixed(0xff, 0xd0, 0x00),
      .sleeve = fixed(0x1e, 0x1a, 0x14), .forearm = fixed(0x1e, 0x1a, 0x14), .glove = side(), .pants = fixed(0x1e, 0x1a, 0x14),
      .shin = fixed(0x1e, 0x1a, 0x14), .shoe = side(), .accent = fixed(0x1e, 0x1a, 0x14), .gear = fixed(0x1e, 0x1a, 0x14),
      .gear2 = side(), .gearStyle = Gear::Antennae, .face = Face::Happy, .torso = TorsoStyle::BeeStripes, .shoes = true}},
    {{31, "Diver"},
     {.skin = kTan, .head = fixed(0xc8, 0x96, 0x3e), .shirt = fixed(0xf5, 0xc5, 0x18), .sleeve = fixed(0xf5, 0xc5, 0x18),
      .forearm = fixed(0xf5, 0xc5, 0x18), .glove = side(), .pants = fixed(0xf5, 0xc5, 0x18), .shin = fixed(0xf5, 0xc5, 0x18),
      .shoe = fixed(0x3a, 0x3e, 0x46), .accent = side(), .belt = fixed(0x5a, 0x60, 0x6a), .gear = fixed(0x9a, 0x6e, 0x26),
      .gear2 = fixed(0x7f, 0xd3, 0xe6), .outline = fixed(0x3a, 0x2c, 0x10), .gearStyle = Gear::DiverHelmet,
      .face = Face::Porthole, .torso = TorsoStyle::Zip, .hips = HipStyle::Belt, .shoes = true}},
};

// Row i holds wings number i, which is choice i + 1: the Angel is number 0 and choice 1. Rows can
// share a style and differ in their paints alone: Angel, Golden and Phoenix are all Feather, Devil
// and Dragon are both Bat, Fairy and Bee are both Fairy. The third paint is faded(side(), 0),
// fully transparent, in five rows. It is written out there because a paint left out would take the
// field's default instead. The count has to match kWingsCount.
const std::vector<WingsRow> kWings = {
    {{0, "Angel"}, {WingStyle::Feather, fixed(0xf8, 0xf8, 0xff), fixed(0xd6, 0xde, 0xf0), fixed(0xff, 0xff, 0xff, 0.35f)}},
    {{1, "Devil"}, {WingStyle::Bat, fixed(0x7a, 0x12, 0x20), fixed(0x2a, 0x0a, 0x0e), faded(side(), 0)}},
    {{2, "Butterfly"}, {WingStyle::Butterfly, side(), sideLight(), fixed(0x1e, 0x1a, 0x22)}},
    {{3, "Fairy"}, {WingStyle::Fairy, fixed(0x9f, 0xf3, 0xff, 0.55f), fixed(0xe8, 0xff, 0xff, 0.8f), faded(side(), 0.5f)}},
    {{4, "Dragon"}, {WingStyle::Bat, fixed(0x2f, 0x8f, 0x4e), fixed(0x17, 0x50, 0x2b), faded(side(), 0)}},
    {{5, "Mech"}, {WingStyle::Mech, fixed(0xa9, 0xb3, 0xc1), fixed(0x5a, 0x63, 0x70), side()}},
    {{6, "Flame"}, {WingStyle::Flame, fixed(0xff, 0x7b, 0x1c, 0.9f), fixed(0xff, 0xd3, 0x4d, 0.95f), fixed(0xff, 0x3a, 0x10, 0.5f)}},
    {{7, "Crystal"}, {WingStyle::Crystal, fixed(0x7f, 0xe3, 0xff, 0.85f), fixed(0xd4, 0xf7, 0xff), faded(side(), 0.6f)}},
    {{8, "Golden"}, {WingStyle::Feather, kGold, fixed(0xc8, 0x96, 0x1e), faded(side(), 0)}},
    {{9, "Bee"}, {WingStyle::Fairy, fixed(0xe8, 0xf7, 0xff, 0.6f), fixed(0x30, 0x34, 0x40, 0.8f), faded(side(), 0)}},
    {{10, "Phoenix"}, {WingStyle::Feather, fixed(0xe8, 0x41, 0x2c), fixed(0xff, 0xb0, 0x2e), fixed(0xff, 0xd8, 0x60, 0.5f)}},
    {{11, "Bone"}, {WingStyle::Bone, fixed(0xec, 0xeb, 0xe4), faded(side(), 0.4f), faded(side(), 0)}},
};

// Numbers start at 1 because choice 0 means none, so accessory n is at index n - 1. Rows 1 to 24
// hang on the head, 25 to 27 on the torso's front and 28 to 30 on its back; the anchor must suit
// the frame in which accessoryOf() draws the style. From row 21 on, unlockNum is the number minus
// 8 (13 for the Propeller Cap, 22 for the Jetpack), so no two of those ten rows share a bit. The
// paints are main, then detail; a style may ignore the detail, as the moustache does.
const std::vector<AccessoryRow> kAccessories = {
    {{1, "Top Hat", Anchor::Head, 0}, {AccessoryStyle::TopHat, fixed(0x1c, 0x1c, 0x22), side()}},
    {{2, "Crown", Anchor::Head, 0}, {AccessoryStyle::Crown, kGold, side()}},
    {{3, "Cap", Anchor::Head, 0}, {AccessoryStyle::Cap, side(), kWhite}},
    {{4, "Beanie", Anchor::Head, 0}, {AccessoryStyle::Beanie, sideDark(), kWhite}},
    {{5, "Wizard Hat", Anchor::Head, 0}, {AccessoryStyle::WizardHat, fixed(0x4b, 0x2a, 0x8c), kGold}},
    {{6, "Party Hat", Anchor::Head, 0}, {AccessoryStyle::PartyHat, side(), fixed(0xff, 0xd2, 0x3f)}},
    {{7, "Halo", Anchor::Head, 0}, {AccessoryStyle::Halo, fixed(0xff, 0xe0, 0x6a), fixed(0xff, 0xf3, 0xb0, 0.35f)}},
    {{8, "Devil Horns", Anchor::Head, 0}, {AccessoryStyle::DevilHorns, fixed(0xd0, 0x1e, 0x2a), fixed(0x7a, 0x0c, 0x14)}},
    {{9, "Bunny Ears", Anchor::Head, 0}, {AccessoryStyle::BunnyEars, kWhite, fixed(0xff, 0xa8, 0xc4)}},
    {{10, "Cat Ears", Anchor::Head, 0}, {AccessoryStyle::CatEars, fixed(0xc8, 0x74, 0x2e), fixed(0xff, 0xa8, 0xc4)}},
    {{11, "Headphones", Anchor::Head, 0}, {AccessoryStyle::Headphones, fixed(0xdf, 0xe3, 0xea), fixed(0x2a, 0x2c, 0x34)}},
    {{12, "Sunglasses", Anchor::Head, 0}, {AccessoryStyle::Sunglasses, fixed(0x10, 0x12, 0x18), fixed(0x6a, 0x8a, 0xb8, 0.7f)}},
    {{13, "Eye Patch", Anchor::Head, 0}, {AccessoryStyle::EyePatch, fixed(0x10, 0x10, 0x14), fixed(0x10, 0x10, 0x14)}},
    {{14, "Moustache", Anchor::Head, 0}, {AccessoryStyle::Mustache, fixed(0x4a, 0x2e, 0x1a), fixed(0x4a, 0x2e, 0x1a)}},
    {{15, "Beard", Anchor::Head, 0}, {AccessoryStyle::Beard, fixed(0x7a, 0x4a, 0x22), fixed(0x5a, 0x34, 0x16)}},
    {{16, "Hockey Mask", Anchor::Head, 0}, {AccessoryStyle::HockeyMask, fixed(0xf0, 0xee, 0xe4), side()}},
    {{17, "Bandit Mask", Anchor::Head, 0}, {AccessoryStyle::BanditMask, fixed(0x14, 0x14, 0x1a), kWhite}},
    {{18, "Flower", Anchor::Head, 0}, {AccessoryStyle::Flower, fixed(0xff, 0x6f, 0xa8), fixed(0xff, 0xd2, 0x3f)}},
    {{19, "Chef Hat", Anchor::Head, 0}, {AccessoryStyle::ChefHat, kWhite, fixed(0xd8, 0xdc, 0xe4)}},
    {{20, "Viking Helmet", Anchor::Head, 0}, {AccessoryStyle::VikingHelmet, kSteel, fixed(0xf0, 0xe6, 0xcc)}},
    {{21, "Propeller Cap", Anchor::Head, 13}, {AccessoryStyle::PropellerCap, side(), fixed(0xff, 0xd2, 0x3f)}},
    {{22, "Santa Hat", Anchor::Head, 14}, {AccessoryStyle::SantaHat, kRedCloth, kWhite}},
    {{23, "Pirate Hat", Anchor::Head, 15}, {AccessoryStyle::PirateHat, fixed(0x1a, 0x18, 0x1e), kWhite}},
    {{24, "Headband", Anchor::Head, 16}, {AccessoryStyle::Headband, kWhite, side()}},
    {{25, "Scarf", Anchor::TorsoFront, 17}, {AccessoryStyle::Scarf, fixed(0xff, 0xd2, 0x3f), side()}},
    {{26, "Bow Tie", Anchor::TorsoFront, 18}, {AccessoryStyle::BowTie, kRedCloth, fixed(0x8a, 0x14, 0x14)}},
    {{27, "Medal", Anchor::TorsoFront, 19}, {AccessoryStyle::Medal, kGold, side()}},
    {{28, "Cape", Anchor::TorsoBack, 20}, {AccessoryStyle::Cape, fixed(0x8e, 0x1b, 0x2b), kGold}},
    {{29, "Backpack", Anchor::TorsoBack, 21}, {AccessoryStyle::Backpack, fixed(0x8a, 0x5a, 0x2b), side()}},
    {{30, "Jetpack", Anchor::TorsoBack, 22}, {AccessoryStyle::Jetpack, kSteel, fixed(0xff, 0x9a, 0x2a, 0.9f)}},
};

} // namespace

// Hands out the table itself, looks included, where skins() gives just numbers and names. Skin n
// is at index n; the [] of a vector does not check its range, so n has to be within 0 to 31. The
// reference stays good for the whole run, since the table is constant.
const std::vector<SkinRow>& skinRows() { return kSkins; }
// The index is the wings' number and not the menu's choice: choice 4 has to be looked up as
// wingsRows()[3], the Fairy.
const std::vector<WingsRow>& wingsRows() { return kWings; }
// Accessory n is at index n - 1: the Crown, number 2, is accessoryRows()[1]. There is no row for
// choice 0, so it has to be caught before the subtraction, which would give -1.
const std::vector<AccessoryRow>& accessoryRows() { return kAccessories; }

// The list of skins without their looks, so that its users need no paint or shape types. It is
// copied from kSkins on the first call and shared afterwards; the language guarantees a single
// copy even if several threads make that first call together. kSkins itself is filled while the
// program starts, so do not call this from a static initialiser in another file: that could run
// earlier, and a copy taken from the unfilled table would be kept.
const std::vector<SkinInfo>& skins() {
    // The function is written in place and called at once by the () at its end, so that the list
    // can be filled by a loop and still be const.
    static const std::vector<SkinInfo> list = [] {
        std::vector<SkinInfo> l;
        // Copies the number and the name. The name points to a string literal, so the copy stays
        // valid without owning any text. The rows keep their order: skins()[4] is {4, "Robot"}.
        for (const SkinRow& r : kSkins) l.push_back(r.info);
        return l;
    }();
    // A reference to the static list saves a copy on each call, and pointers to its entries stay
    // valid because the list is const and cannot grow.
    return list;
}
// Works like skins(), with the same rule about calls during start-up. Names are unique within a
// list but not between lists (there are Golden and Bee skins as well as Golden and Bee wings), so
// refer to an item by its list and number, not by its name.
const std::vector<WingsInfo>& wings() {
    static const std::vector<WingsInfo> list = [] {
        std::vector<WingsInfo> l;
        // Keeps the table's numbering from 0: wings()[8] is {8, "Golden"}. The shift by one to the
        // menu's choice is left to the caller.
        for (const WingsRow& r : kWings) l.push_back(r.info);
        return l;
    }();
    return list;
}
// Besides the number and name, each entry carries the anchor and the unlock bit; the style and the
// paints are left behind in accessoryRows(). The copy is made once, on the first call, under the
// same start-up rule as skins().
const std::vector<AccessoryInfo>& accessories() {
    static const std::vector<AccessoryInfo> list = [] {
        std::vector<AccessoryInfo> l;
        // The first entry is number 1, so index and number differ by one: accessories()[20] is
        // {21, "Propeller Cap", Anchor::Head, 13}. Code that loops over the list should read
        // number from the entry instead of using the index.
        for (const AccessoryRow& r : kAccessories) l.push_back(r.info);
        return l;
    }();
    return list;
}

} // namespace content::appearance
