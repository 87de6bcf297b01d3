/*
 * Reports a missed target when its poof ends; the sling is looked up through the world at that
 * moment, not at construction.
 */
#include "utils/physics/ExplosionPffDezuzaz.h"

#include "utils/physics/PhysxDezuzaz.h"
#include "utils/physics/SlingDezuzaz.h"

ExplosionPffDezuzaz::ExplosionPffDezuzaz(PhysxDezuzaz& physxDezuzaz, double x, double y)
    : ExplosionPff(physxDezuzaz, x, y, &physxDezuzaz.mRunNumber,
                   [&physxDezuzaz] { physxDezuzaz.mSlingDezuzaz->onBirdMissTheTarget(); }),
      mPhysxDezuzaz(&physxDezuzaz) {}
