/*
 * Starts the cart explosion images at (x, y) with the world's run number and hands over targetHit
 * as the end callback, which needs the world still alive.
 */
#include "utils/physics/dezuzaz/ExplosionTargetDezuzaz.h"

#include "utils/AssetFactory.h"
#include "utils/physics/dezuzaz/PhysxDezuzaz.h"

ExplosionTargetDezuzaz::ExplosionTargetDezuzaz(PhysxDezuzaz& physxDezuzaz, double x, double y)
    : ThreeImageExplosion(AssetFactory::ImgExplosionCartCloud, AssetFactory::ImgExplosionCartFire,
                          AssetFactory::ImgExplosionCartSpark, x, y, &physxDezuzaz.mRunNumber,
                          [&physxDezuzaz] { physxDezuzaz.targetHit(); }),
      mPhysxDezuzaz(&physxDezuzaz) {}
