#pragma once

#include "utils/physics/ThreeImageExplosion.h"

class PhysxAirShot;

// Where a bird hit the Dir Aziv target; when it has ended, the hit is counted (targetHit), unless the run
// it was made in has been stopped since.
class ExplosionTargetAirShot : public ThreeImageExplosion {
  public:
    ExplosionTargetAirShot(PhysxAirShot& physx, double x, double y);

    PhysxAirShot* mPhysx;
};
