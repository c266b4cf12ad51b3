#pragma once
// Drops blocks at random places of the survival terrain at a fixed interval, from a pool of
// copies made before the first frame: the first inactive copy is placed and activated; with
// every copy out, nothing is dropped.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace game {

class Createrrain : public eng::Component {
public:
    eng::Vec2 blocPoolPosition{10, 3};   // last spawn position
    float fireTime = 10;                 // seconds between drops
    eng::Template bloc;
    float MinPosition = 0, MaxPosition = 0;   // x range
    int pooledAmount = 3;
    float xpos = 0, ypos = 0;
    float hauteurObjectmin = 0, hauteurObjectmax = 0;   // y range
    float TimeDepartBloc = 5;            // seconds before the first drop
    int mirroir = 0;                     // drawn at each drop; not read

    void CreaBlocs();
    const std::vector<eng::SceneObject*>& pool() const { return blocs; }

protected:
    void start() override;

private:
    std::vector<eng::SceneObject*> blocs;
};

} // namespace game
