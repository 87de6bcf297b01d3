#pragma once

#include "utils/physics/ThreeImageExplosion.h"

class PhysxDezuzaz;

// Where the target of the space field is hit; the hit counts when it is over.
class ExplosionTargetDezuzaz : public ThreeImageExplosion {
  public:
    ExplosionTargetDezuzaz(PhysxDezuzaz& physxDezuzaz, double x, double y);

    PhysxDezuzaz* mPhysxDezuzaz;
};
