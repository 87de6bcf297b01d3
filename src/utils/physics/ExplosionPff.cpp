/*
 * Centres one picture on the effect's origin and enlarges the whole sprite by a fixed step on each
 * animated tick of the base's timer.
 */
#include "utils/physics/ExplosionPff.h"

#include "platform/Bitmap.h"
#include "utils/AssetFactory.h"

ExplosionPff::ExplosionPff(platform::Sprite& physx, double x, double y)
    : ExplosionPff(physx, x, y, nullptr, {}) {}

ExplosionPff::ExplosionPff(platform::Sprite& physx, double x, double y, const unsigned* worldRun,
                           std::function<void()> whenDone)
    : ExplosionEffect(10, worldRun, std::move(whenDone)),
      mExplosion(AssetFactory::ImgExplosionPff.newBitmap()), mPhysx(&physx) {
    addChild(mExplosion);
    mExplosion->setX(-mExplosion->width() / 2);
    mExplosion->setY(-mExplosion->height() / 2);
    // The whole effect is scaled, about the centred picture.
    setScaleX(0.5);
    setScaleY(0.5);
    start(x, y);
}

void ExplosionPff::animate() {
    // Nine of the ten ticks animate, the tenth removes the effect, so the scale ends at 0.5 + 9 *
    // 0.05 = 0.95.
    setScaleX(scaleX() + 0.05);
    setScaleY(scaleY() + 0.05);
}
