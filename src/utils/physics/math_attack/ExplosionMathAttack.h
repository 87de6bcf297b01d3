#pragma once

#include "utils/physics/ThreeImageExplosion.h"

class PhysxMathAttack;

// Where a bird destroyed a Reze Vovidu target; the game goes on at once.
class ExplosionMathAttack : public ThreeImageExplosion {
  public:
    ExplosionMathAttack(PhysxMathAttack& physx, double x, double y);

    PhysxMathAttack* mPhysx;
};
