#pragma once
// Marker components of the weapon and accessory objects. SkinBleu and SkinRouge tell the
// side and number of an accessory; the others carry no behaviour (the menus walk `skin`).

#include "engine/core/Component.h"

namespace game {

// An accessory object of the blue side.
class SkinBleu : public eng::Component {
public:
    int num = 0;
    int UnlockNum = 0;
    bool Accessible = true;
};

// An accessory object of the red side.
class SkinRouge : public eng::Component {
public:
    int num = 0;
    int UnlockNum = 0;
    bool Accessible = true;
};

class skin : public eng::Component {};

class ArmeBleu : public eng::Component {
public:
    int num = 0;
};

class ArmeRouge : public eng::Component {
public:
    int num = 0;
};

class armelul : public eng::Component {};
class armurerie : public eng::Component {};

} // namespace game
