/*
 * Differs from the base explosion in its three pictures; the Physx pointer is likewise not owned.
 */
#include "utils/physics/rove_rozo/ExplosionCart.h"

#include "utils/AssetFactory.h"

ExplosionCart::ExplosionCart(Physx& physx, double x, double y)
    : ThreeImageExplosion(AssetFactory::ImgExplosionCartCloud, AssetFactory::ImgExplosionCartFire,
                          AssetFactory::ImgExplosionCartSpark, x, y),
      mPhysx(&physx) {}
