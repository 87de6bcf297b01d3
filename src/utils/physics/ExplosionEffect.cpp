#include "utils/physics/ExplosionEffect.h"

#include "platform/Timer.h"
#include "platform/TimerEvent.h"

ExplosionEffect::ExplosionEffect(int ticks, const unsigned* worldRun, std::function<void()> whenDone)
    : mExplosionTimer(std::make_unique<platform::Timer>(17, ticks)), mTicks(ticks), mWorldRun(worldRun),
      mRun(worldRun ? *worldRun : 0), mWhenDone(std::move(whenDone)) {
    mExplosionTimer->addEventListener(platform::TimerEvent::TIMER, this, &ExplosionEffect::onExplosionTimer);
}

ExplosionEffect::~ExplosionEffect() = default;

void ExplosionEffect::start(double x, double y) {
    setX(x);
    setY(y);
    mExplosionTimer->start();
}

void ExplosionEffect::onExplosionTimer(platform::TimerEvent&) {
    if (mCounter <= mTicks - 2) {
        ++mCounter;
        animate();
        return;
    }
    // Taken before the removal, which may free the effect with its timer. The run number is read only while
    // the effect is still in its world, which is then alive.
    std::function<void()> whenDone;
    if (mWhenDone && parent() && mWorldRun && *mWorldRun == mRun)
        whenDone = std::move(mWhenDone);
    if (auto* world = parent())
        world->removeChild(this);
    if (whenDone)
        whenDone();
}
