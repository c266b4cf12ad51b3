#pragma once
// The weapon catalogue of the fight scene. Before the first frame selectionWeapon() activates
// the weapon chosen for each side (drawing one for a side whose number is 0), the chosen
// accessories, and destroys the projectile pools and erasable objects the fight will not use.
//
// The scene hands the manager a row builder: the selection has it build the objects (and
// pools) of each row a side uses just before activating them, so a fight builds the weapons it
// holds and no others; the draws, activations and destructions are those of a scene that
// held every weapon. Without a builder the fields the scene filled are used as they are.
//
// Weapon numbers: 1 to 31 select a weapon, 0 asks for a random one; a random pick is the
// number minus 1, and 31 means "no random pick".

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class GameManager;

class WeaponManager : public eng::Component {
public:
    static constexpr int kWeaponCount = 31;
    static constexpr int kNoPick = 31;

    bool Player1 = false;
    int Choose1 = kNoPick;   // blue random pick
    int Choose2 = kNoPick;   // red random pick

    // Blue objects end in 1 (and 11 for the second object), red ones in 2 (and 22).
    eng::SceneObject *Sword1 = nullptr, *Sword2 = nullptr, *Yoyo1 = nullptr, *Yoyo2 = nullptr;
    eng::SceneObject *Marteau1 = nullptr, *Marteau11 = nullptr, *Marteau2 = nullptr, *Marteau22 = nullptr;
    eng::SceneObject *Grappin1 = nullptr, *Grappin11 = nullptr, *Grappin2 = nullptr, *Grappin22 = nullptr;
    eng::SceneObject *Shoot1 = nullptr, *Shoot2 = nullptr;
    eng::SceneObject *Baguette1 = nullptr, *Baguette11 = nullptr, *Baguette2 = nullptr, *Baguette22 = nullptr;
    eng::SceneObject *Arc1 = nullptr, *Arc2 = nullptr;
    eng::SceneObject *Boot1 = nullptr, *Boot11 = nullptr, *Boot2 = nullptr, *Boot22 = nullptr;
    eng::SceneObject *Punch1 = nullptr, *Punch11 = nullptr, *Punch2 = nullptr, *Punch22 = nullptr;
    eng::SceneObject *IceCream1 = nullptr, *IceCream2 = nullptr;
    eng::SceneObject *Chaussure1 = nullptr, *Chaussure11 = nullptr, *Chaussure2 = nullptr, *Chaussure22 = nullptr;
    eng::SceneObject *Knife1 = nullptr, *Knife2 = nullptr, *Guitare1 = nullptr, *Guitare2 = nullptr;
    eng::SceneObject *Katana1 = nullptr, *Katana2 = nullptr, *Bomb1 = nullptr, *Bomb2 = nullptr;
    eng::SceneObject *PortalGun1 = nullptr, *PortalGun2 = nullptr, *Lance1 = nullptr, *Lance2 = nullptr;
    eng::SceneObject *Faux1 = nullptr, *Faux2 = nullptr, *Hache1 = nullptr, *Hache2 = nullptr;
    eng::SceneObject *Scie1 = nullptr, *Scie11 = nullptr, *Scie2 = nullptr, *Scie22 = nullptr;
    eng::SceneObject *Sniper1 = nullptr, *Sniper2 = nullptr, *Bouclier1 = nullptr, *Bouclier2 = nullptr;
    eng::SceneObject *Gauntlet1 = nullptr, *Gauntlet2 = nullptr;
    eng::SceneObject *Spear1 = nullptr, *Spear11 = nullptr, *Spear2 = nullptr, *Spear22 = nullptr;
    eng::SceneObject *Lightsaber1 = nullptr, *Lightsaber11 = nullptr, *Lightsaber2 = nullptr, *Lightsaber22 = nullptr;
    eng::SceneObject *Bazouka1 = nullptr, *Bazouka2 = nullptr;
    eng::SceneObject *Pioche1 = nullptr, *Pioche11 = nullptr, *Pioche2 = nullptr, *Pioche22 = nullptr;
    eng::SceneObject *Shuriken1 = nullptr, *Shuriken2 = nullptr;
    eng::SceneObject *Pinceau1 = nullptr, *Pinceau11 = nullptr, *Pinceau2 = nullptr, *Pinceau22 = nullptr;
    eng::SceneObject *IronHand1 = nullptr, *IronHand2 = nullptr;
    eng::SceneObject *electricAxe1 = nullptr, *electricAxe11 = nullptr, *electricAxe2 = nullptr,
                     *electricAxe22 = nullptr;

    // Projectile and effect pools, one array per side.
    std::vector<eng::SceneObject*> FlecheBLeu, FlecheRouge;          // arrows (bow, 7)
    std::vector<eng::SceneObject*> BombBleu, BombRouge;              // bombs (15)
    std::vector<eng::SceneObject*> PiocheBleu, PiocheRouge;          // pickaxes (27)
    std::vector<eng::SceneObject*> PortalBleu, PortalRouge;          // portals (16)
    std::vector<eng::SceneObject*> LightSaberBleu, LightSaberRouge;  // light sabres (25)
    std::vector<eng::SceneObject*> EncreBleu, EncreRouge;            // ink (30)
    std::vector<eng::SceneObject*> ThorBleu, ThorRouge;              // lightning (31)
    // The wand's spells (5): its attack bolts, crates and teleport orbs, one array per side.
    std::vector<eng::SceneObject*> BaguetteBleu, BaguetteRouge;

    // Builds the objects and pools of catalogue row `number` for one side (red when `red`) and
    // fills this manager's fields for them, switched off.
    using RowBuilder = std::function<void(WeaponManager&, int number, bool red)>;
    RowBuilder buildRow;
    // Builds the weapon component called `name` that no catalogue row uses (a practice fight's
    // weapon) for one side, wired as a row would be, switched off: the objects to switch on,
    // in order; none for a name it does not build. The selection never calls it.
    using ComponentBuilder =
        std::function<std::vector<eng::SceneObject*>(WeaponManager&, std::string_view name, bool red)>;
    ComponentBuilder buildComponent;

    // Runs once before the first frame: activations and destructions as described above.
    void selectionWeapon();

    // The objects of catalogue row `number` (1 to 31) of each side, in activation order; the
    // second entry is null for one-object weapons.
    using Slot = eng::SceneObject* WeaponManager::*;
    struct Row {
        Slot blue[2];
        Slot red[2];
    };
    static const Row& row(int number);

protected:
    void start() override { selectionWeapon(); }

private:
    GameManager* SkinChoose = nullptr;
};

} // namespace game
