#pragma once

#include "utils/physics/ThreeImageExplosion.h"

class Physx;

// Where a cart's target or the flying target is destroyed.
class ExplosionCart : public ThreeImageExplosion {
  public:
    ExplosionCart(Physx& physx, double x, double y);

    Physx* mPhysx;
};
