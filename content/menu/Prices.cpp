#include "content/menu/Prices.h"

namespace content::menu {

// The quick, simple weapons are cheap; the ones with a ranged or space-bending power move
// cost most.
const std::vector<int>& weaponPrices() {
    static const std::vector<int> kPrices = {
        0,    // 0 sword: open from the first run
        300,  // 1 hammer
        600,  // 2 grapple
        500,  // 3 pistol
        800,  // 4 wand
        250,  // 5 yoyo
        600,  // 6 bow
        400,  // 7 boots
        450,  // 8 punch
        250,  // 9 ice cream
        400,  // 10 sneakers
        350,  // 11 knife
        700,  // 12 guitar
        900,  // 13 katana
        1200, // 14 bombs
        2000, // 15 portal gun
        1100, // 16 scythe
        1000, // 17 saw
        800,  // 18 axe
        700,  // 19 lance
        1800, // 20 sniper
        1000, // 21 shield
        4000, // 22 infinity gauntlet
        750,  // 23 spear
        2500, // 24 lightsaber
        3000, // 25 bazooka
        650,  // 26 pickaxe
        900,  // 27 shuriken
        1500, // 28 iron hand
        1300, // 29 brush
        3500, // 30 electric axe
    };
    return kPrices;
}

// Plain costumes are cheap, glowing and golden ones dear.
const std::vector<int>& skinPrices() {
    static const std::vector<int> kPrices = {
        0,    // 0 classic: open from the first run
        400,  // 1 ninja
        600,  // 2 knight
        400,  // 3 pirate
        800,  // 4 robot
        300,  // 5 zombie
        500,  // 6 skeleton
        1000, // 7 astronaut
        350,  // 8 cowboy
        900,  // 9 samurai
        700,  // 10 alien
        300,  // 11 clown
        450,  // 12 soldier
        1200, // 13 superhero
        800,  // 14 vampire
        500,  // 15 mummy
        1500, // 16 magma
        1500, // 17 frost
        2500, // 18 golden
        650,  // 19 luchador
        400,  // 20 punk
        550,  // 21 detective
        750,  // 22 viking
        600,  // 23 pumpkin
        2000, // 24 neon
        700,  // 25 panda
        1800, // 26 shadow
        0, 0, 0, 0, 0,   // 27 to 31: always open
    };
    return kPrices;
}

const std::vector<int>& wingsPrices() {
    static const std::vector<int> kPrices = {
        0,    // 0 angel: open from the first run
        800,  // 1 devil
        500,  // 2 butterfly
        600,  // 3 fairy
        1500, // 4 dragon
        2000, // 5 mech
        1800, // 6 flame
        2200, // 7 crystal
        3000, // 8 golden
        400,  // 9 bee
        2500, // 10 phoenix
        1200, // 11 bone
    };
    return kPrices;
}

} // namespace content::menu
