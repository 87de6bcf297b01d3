#pragma once

#include "utils/physics/ExplosionPff.h"

class PhysxDezuzaz;

// The poof of a bird that touched a planet's core; the miss counts when it is over.
class ExplosionPffDezuzaz : public ExplosionPff {
  public:
    ExplosionPffDezuzaz(PhysxDezuzaz& physxDezuzaz, double x, double y);

    PhysxDezuzaz* mPhysxDezuzaz;
};
