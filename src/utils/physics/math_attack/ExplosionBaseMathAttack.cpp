/*
 * Starts the cart explosion images at (x, y) with the world's run number and passes onGameLost as
 * the end callback, so the loss follows the animation.
 */
#include "utils/physics/math_attack/ExplosionBaseMathAttack.h"

#include "utils/AssetFactory.h"
#include "utils/physics/math_attack/PhysxMathAttack.h"

ExplosionBaseMathAttack::ExplosionBaseMathAttack(PhysxMathAttack& physx, double x, double y)
    : ThreeImageExplosion(AssetFactory::ImgExplosionCartCloud, AssetFactory::ImgExplosionCartFire,
                          AssetFactory::ImgExplosionCartSpark, x, y, &physx.mRunNumber,
                          [&physx] { physx.onGameLost(); }),
      mPhysx(&physx) {}
