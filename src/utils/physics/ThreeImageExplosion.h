#pragma once

#include "utils/physics/ExplosionEffect.h"

class AssetClass;
namespace platform {
class Bitmap;
}

// The explosion in three stages over 27 ticks: fire grows and shrinks, a spark follows, then a cloud that
// fades to a fifth of its size. The classes of the games choose the pictures.
class ThreeImageExplosion : public ExplosionEffect {
  public:
    std::shared_ptr<platform::Bitmap> mCloud, mFire, mSpark;

  protected:
    ThreeImageExplosion(const AssetClass& cloud, const AssetClass& fire, const AssetClass& spark, double x,
                        double y, const unsigned* worldRun = nullptr, std::function<void()> whenDone = {});

    void animate() override;
};
