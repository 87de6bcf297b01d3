#pragma once

#include "utils/physics/ExplosionEffect.h"

namespace platform {
class Bitmap;
}

// The poof of a bird that hit something other than a target: one picture that grows from half size over
// ten ticks.
class ExplosionPff : public ExplosionEffect {
  public:
    // physx: the world sprite of whichever game's sling made it.
    ExplosionPff(platform::Sprite& physx, double x, double y);

    std::shared_ptr<platform::Bitmap> mExplosion;
    platform::Sprite* mPhysx;

  protected:
    // A poof that calls back into its world when done, unless the world was stopped meanwhile.
    ExplosionPff(platform::Sprite& physx, double x, double y, const unsigned* worldRun,
                 std::function<void()> whenDone);

    void animate() override;
};
