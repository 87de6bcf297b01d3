#pragma once

#include "utils/physics/ThreeImageExplosion.h"

class PhysxTrickShot;

// Where the target of the bars field is hit; the hit counts when it is over, unless the game was left
// meanwhile.
class ExplosionTargetTrickShot : public ThreeImageExplosion {
  public:
    ExplosionTargetTrickShot(PhysxTrickShot& physxTrickShot, double x, double y);

    PhysxTrickShot* mPhysxTrickShot;
};
