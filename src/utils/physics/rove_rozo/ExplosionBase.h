#pragma once

#include "utils/physics/ThreeImageExplosion.h"

class Physx;

// Where a cart or the flying target reaches the base.
class ExplosionBase : public ThreeImageExplosion {
  public:
    ExplosionBase(Physx& physx, double x, double y);

    Physx* mPhysx;
};
