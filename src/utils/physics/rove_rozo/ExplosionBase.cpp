/*
 * Passes three pictures and a position to the shared explosion class and keeps a non-owning
 * pointer.
 */
#include "utils/physics/rove_rozo/ExplosionBase.h"

#include "utils/AssetFactory.h"

ExplosionBase::ExplosionBase(Physx& physx, double x, double y)
    : ThreeImageExplosion(AssetFactory::ImgExplosionBaseCloud, AssetFactory::ImgExplosionBaseFire,
                          AssetFactory::ImgExplosionBaseSpark, x, y),
      mPhysx(&physx) {}
