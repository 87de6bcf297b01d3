#include "utils/physics/ThreeImageExplosion.h"

#include "platform/Bitmap.h"
#include "utils/AssetClass.h"

namespace {

// Scales a stage about the effect's origin: x from the new width first, then y from the new height.
void scaleCentred(platform::Bitmap& image, double scale) {
    image.setScaleX(scale);
    image.setScaleY(scale);
    image.setX(-image.width() / 2);
    image.setY(-image.height() / 2);
}

void grow(platform::Bitmap& image, double by) {
    scaleCentred(image, image.scaleX() + by);
}

} // namespace

ThreeImageExplosion::ThreeImageExplosion(const AssetClass& cloud, const AssetClass& fire,
                                         const AssetClass& spark, double x, double y,
                                         const unsigned* worldRun, std::function<void()> whenDone)
    : ExplosionEffect(27, worldRun, std::move(whenDone)) {
    mCloud = cloud.newBitmap();
    mFire = fire.newBitmap();
    mSpark = spark.newBitmap();
    // The spark is drawn over the fire, both over the cloud.
    addChild(mCloud);
    addChild(mFire);
    addChild(mSpark);
    scaleCentred(*mFire, 0.4);
    scaleCentred(*mSpark, 0.4);
    mSpark->setVisible(false);
    scaleCentred(*mCloud, 0.4);
    mCloud->setVisible(false);
    start(x, y);
}

void ThreeImageExplosion::animate() {
    const int t = mCounter;
    if (t <= 6) {
        grow(*mFire, 0.1);
    } else if (t <= 12) {
        grow(*mFire, -0.1);
        mSpark->setVisible(true);
        grow(*mSpark, 0.1);
    } else if (t <= 18) {
        mFire->setVisible(false);
        grow(*mSpark, -0.1);
        mCloud->setVisible(true);
        grow(*mCloud, 0.1);
    } else {
        mSpark->setVisible(false);
        grow(*mCloud, -0.1);
    }
}
