#pragma once

#include "utils/physics/ThreeImageExplosion.h"

class PhysxMathAttack;

// Over the sling when a target reached the base; when it has ended the game is lost (onGameLost), unless
// the run it was made in has been stopped since, by the back button or key or a restart.
class ExplosionBaseMathAttack : public ThreeImageExplosion {
  public:
    ExplosionBaseMathAttack(PhysxMathAttack& physx, double x, double y);

    PhysxMathAttack* mPhysx;
};
