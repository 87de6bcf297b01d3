/*
 * Shows the cart explosion images at (x, y), passing neither run number nor end callback, so its
 * end triggers nothing.
 */
#include "utils/physics/math_attack/ExplosionMathAttack.h"

#include "utils/AssetFactory.h"

ExplosionMathAttack::ExplosionMathAttack(PhysxMathAttack& physx, double x, double y)
    : ThreeImageExplosion(AssetFactory::ImgExplosionCartCloud, AssetFactory::ImgExplosionCartFire,
                          AssetFactory::ImgExplosionCartSpark, x, y),
      mPhysx(&physx) {}
