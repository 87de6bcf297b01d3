/*
 * Starts the poof at (x, y) with the world's run number and, as its end callback, the sling's
 * onBirdMissTheTarget.
 */
#include "utils/physics/dezuzaz/ExplosionPffDezuzaz.h"

#include "utils/physics/dezuzaz/PhysxDezuzaz.h"
#include "utils/physics/dezuzaz/SlingDezuzaz.h"

ExplosionPffDezuzaz::ExplosionPffDezuzaz(PhysxDezuzaz& physxDezuzaz, double x, double y)
    : ExplosionPff(physxDezuzaz, x, y, &physxDezuzaz.mRunNumber,
                   [&physxDezuzaz] { physxDezuzaz.mSlingDezuzaz->onBirdMissTheTarget(); }),
      mPhysxDezuzaz(&physxDezuzaz) {}
