/*
 * Steers the target's difficulty by feedback from the hits and launches it counts. setAIParams has
 * to come before prepare, which derives the start values from the wanted ratio, and prepare before
 * attack, which hands them to the target. A change made by updateParams therefore reaches the
 * target only at the next attack, not in mid-flight.
 */
#include "utils/physics/air_shot/AirShotAI.h"

#include "app/Main.h"
#include "platform/Random.h"
#include "platform/Trace.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/air_shot/AirShotFlyingTarget.h"
#include "utils/physics/air_shot/PhysxAirShot.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string>

namespace {

// The wanted ratio of hits per bird by level: 0.67 less 0.03 a level.
constexpr std::array<double, 15> WANTED_RATIO = {0.67, 0.64, 0.61, 0.58, 0.55, 0.52, 0.49, 0.46,
                                                 0.43, 0.40, 0.37, 0.34, 0.31, 0.28, 0.25};

// The shortest decimal form that reads back as the same number.
std::string shortest(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace

AirShotAI::AirShotAI(Main* app, PhysxAirShot* physx) : mApp(app), mPhysx(physx) {}

void AirShotAI::setAIParams() {
    const unsigned level = mPhysx->mGameView->currentGameLevel();
    // A level beyond the table keeps the ratio set before.
    if (level < WANTED_RATIO.size())
        mTargetLaunchToHitRatio = WANTED_RATIO[level];
}

void AirShotAI::prepare() {
    mPhysx->mFlyingTarget->park();
    const double w = mTargetLaunchToHitRatio;
    // A lower wanted ratio starts faster: level 0 gives 1 + 13 * 0.13 = 2.69, level 14 gives 1 +
    // 13 * 0.55 = 8.15.
    mCurrentSpeed = mMinSpeed + (mMaxSpeed - mMinSpeed) * (0.8 - w);
    mCurrentRotationSpeed = mMinRotationSpeed + (mMaxRotationSpeed - mMinRotationSpeed) * (0.8 - w);
    mNumLaunches = 0;
    mNumHits = 0;
    mCurrentLaunchToHitRatio = 0;
    mLaunch.fill(0);
}

void AirShotAI::onTargetHit() {
    ++mNumHits;
    ++mLaunch.back();
    // With no launch counted the ratio would divide by zero.
    if (mNumLaunches != 0)
        updateParams();
}

void AirShotAI::onBirdLaunch() {
    std::shift_left(mLaunch.begin(), mLaunch.end(), 1);
    ++mNumLaunches;
    // The new bird counts as a miss until it hits, so a launch never raises the ratio.
    mLaunch.back() = 0;
    updateParams();
}

void AirShotAI::updateParams() {
    const double r = platform::random();
    double m;
    // Past ten launches the last ten weigh 80 percent and the whole run 20: 20 launches with 8
    // hits, 5 of them in the last ten, give 0.8 * 0.5 + 0.2 * 0.4 = 0.48.
    if (mNumLaunches > 10)
        m = 0.8 * std::accumulate(mLaunch.begin(), mLaunch.end(), 0.0) / 10 + 0.2 * mNumHits / mNumLaunches;
    else
        m = mNumHits / mNumLaunches;
    mCurrentLaunchToHitRatio = m;
    const bool easier = m < mTargetLaunchToHitRatio;
    if (easier)
        platform::trace("Make game easier " + shortest(m) + "<" + shortest(mTargetLaunchToHitRatio));
    else
        platform::trace("Make game harder" + shortest(m) + ">" + shortest(mTargetLaunchToHitRatio));
    const double factor = easier ? 0.9 : 1.1;
    // r = 0.2 changes the speed alone, 0.5 the spin alone, 0.7 both.
    if (r < 0.66)
        (r < 0.33 ? mCurrentSpeed : mCurrentRotationSpeed) *= factor;
    else {
        mCurrentSpeed *= factor;
        mCurrentRotationSpeed *= factor;
    }
    if (easier) {
        // Only the bound being approached needs a check: a speed of 1 cut to 0.9 is lifted back to
        // 1.
        mCurrentSpeed = std::max(mCurrentSpeed, mMinSpeed);
        mCurrentRotationSpeed = std::max(mCurrentRotationSpeed, mMinRotationSpeed);
    } else {
        mCurrentSpeed = std::min(mCurrentSpeed, mMaxSpeed);
        mCurrentRotationSpeed = std::min(mCurrentRotationSpeed, mMaxRotationSpeed);
    }
}

void AirShotAI::attack() {
    mCurrentY = mMinY + platform::random() * (mMaxY - mMinY);
    mPhysx->mFlyingTarget->launch(mCurrentSpeed, mCurrentRotationSpeed, mCurrentY);
}

void AirShotAI::stopAI() {
    mPhysx->mFlyingTarget->park();
}
