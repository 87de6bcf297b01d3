/*
 * Ties the explosion to the game by handing over the run counter's address and a callback that
 * holds physx by reference, so physx must outlive both uses.
 */
#include "utils/physics/air_shot/ExplosionTargetAirShot.h"

#include "utils/AssetFactory.h"
#include "utils/physics/air_shot/PhysxAirShot.h"

ExplosionTargetAirShot::ExplosionTargetAirShot(PhysxAirShot& physx, double x, double y)
    : ThreeImageExplosion(AssetFactory::ImgExplosionCartCloud, AssetFactory::ImgExplosionCartFire,
                          AssetFactory::ImgExplosionCartSpark, x, y, &physx.mRunNumber,
                          [&physx] { physx.targetHit(); }),
      mPhysx(&physx) {}
