/*
 * Sets up an explosion of three pictures at the given point and hands it the field's mRunNumber
 * and a callback to targetHit, which needs the field still alive.
 */
#include "utils/physics/trick_shot/ExplosionTargetTrickShot.h"

#include "utils/AssetFactory.h"
#include "utils/physics/trick_shot/PhysxTrickShot.h"

ExplosionTargetTrickShot::ExplosionTargetTrickShot(PhysxTrickShot& physxTrickShot, double x, double y)
    : ThreeImageExplosion(AssetFactory::ImgExplosionCartCloud, AssetFactory::ImgExplosionCartFire,
                          AssetFactory::ImgExplosionCartSpark, x, y, &physxTrickShot.mRunNumber,
                          [&physxTrickShot] { physxTrickShot.targetHit(); }),
      mPhysxTrickShot(&physxTrickShot) {}
