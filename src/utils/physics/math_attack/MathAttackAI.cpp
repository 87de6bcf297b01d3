/*
 * Launches waves of three targets at the base and adapts their speed to the player.
 * setBaseCoordinates and setAIParams must come before prepare and attack, because the values they
 * fill start as NaN. During a wave updateCurrentDistance keeps the closest hit, from which
 * updateParams derives the next wave's speed.
 */
#include "utils/physics/math_attack/MathAttackAI.h"

#include "app/Main.h"
#include "platform/Random.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/math_attack/MathAttackFlyingTarget.h"
#include "utils/physics/math_attack/PhysxMathAttack.h"

#include <box2d/b2_math.h>

#include <array>
#include <cmath>

namespace {

struct Level {
    int waves;
    double targetDistance, minYSpeed, maxYSpeed, minRotationSpeed, maxRotationSpeed;
};

// Levels 0 to 14; level 11's lowest speed of 0.42 and level 14's 14 waves are meant so.
constexpr std::array<Level, 15> LEVELS = {{
    {7, 410, 0.30, 2.00, 0.3, 1.10},
    {7, 400, 0.31, 2.10, 0.3, 1.15},
    {8, 395, 0.32, 2.20, 0.3, 1.20},
    {8, 385, 0.33, 2.30, 0.3, 1.25},
    {9, 380, 0.34, 2.40, 0.3, 1.30},
    {9, 370, 0.35, 2.50, 0.3, 1.35},
    {9, 365, 0.36, 2.60, 0.3, 1.40},
    {10, 360, 0.37, 2.65, 0.3, 1.45},
    {10, 355, 0.38, 2.70, 0.3, 1.50},
    {10, 350, 0.39, 2.75, 0.3, 1.55},
    {11, 340, 0.40, 2.80, 0.3, 1.60},
    {11, 330, 0.42, 2.85, 0.3, 1.65},
    {12, 320, 0.43, 2.90, 0.3, 1.70},
    {12, 310, 0.44, 2.95, 0.3, 1.75},
    {14, 300, 0.45, 3.00, 0.3, 1.80},
}};

// The targets of a column are this far apart in height, in pixels.
constexpr double COLUMN_STEP = 120;

} // namespace

MathAttackAI::MathAttackAI(Main* app, PhysxMathAttack* physx) : mApp(app), mPhysx(physx) {}

void MathAttackAI::setBaseCoordinates(double x, double y) {
    mBaseX = x;
    mBaseY = y;
}

void MathAttackAI::setAIParams() {
    const unsigned level = mPhysx->mGameView->currentGameLevel();
    // A level outside the table keeps the earlier values; a negative one turns into a huge
    // unsigned number and ends here too.
    if (level >= LEVELS.size())
        return;
    const Level& l = LEVELS[level];
    mNumberOfAttacksToComplete = l.waves;
    mTargetDistance = l.targetDistance;
    mMinYSpeed = l.minYSpeed;
    mMaxYSpeed = l.maxYSpeed;
    mMinRotationSpeed = l.minRotationSpeed;
    mMaxRotationSpeed = l.maxRotationSpeed;
}

void MathAttackAI::prepare() {
    mCurrentAttackNumber = 0;
    // Larger than any distance expected on the field, so the first hit replaces it. While it is
    // still NaN no hit would be kept, as comparisons with NaN are false.
    mCurrentTargetDistance = 10000;
    mCurrentRotationSpeed = mMinRotationSpeed;
    mCurrentYSpeed = mMinYSpeed;
}

void MathAttackAI::updateCurrentDistance(double x, double y) {
    const double d = std::sqrt((mBaseY - y) * (mBaseY - y) + (mBaseX - x) * (mBaseX - x));
    if (d < mCurrentTargetDistance)
        mCurrentTargetDistance = d;
}

void MathAttackAI::updateParams() {
    // Hits far from the base speed the next wave up, a close one slows it down.
    mCurrentYSpeed = mCurrentYSpeed * mCurrentTargetDistance / mTargetDistance;
    if (mCurrentYSpeed < mMinYSpeed)
        mCurrentYSpeed = mMinYSpeed;
    if (mCurrentYSpeed > mMaxYSpeed)
        mCurrentYSpeed = mMaxYSpeed;
    mCurrentRotationSpeed = mMinRotationSpeed + (mMaxRotationSpeed - mMinRotationSpeed) * platform::random();
    mCurrentTargetDistance = 10000;
}

void MathAttackAI::attack() {
    const double x0 = platform::random() * 1480 - 100;
    const double y0 = mPhysx->mBirdMinY - 40;
    const double s = mCurrentYSpeed;
    // Sideways per step up the column, so that all three start on the line through the base point.
    const double k = (x0 - mBaseX) * COLUMN_STEP / (mBaseY - y0);
    const b2Vec2 velocity(static_cast<float>((mBaseX - x0) * s / (mBaseY - y0)), static_cast<float>(s));
    mPhysx->mFlyingTarget1->launch(x0, y0, velocity, mCurrentRotationSpeed);
    mPhysx->mFlyingTarget2->launch(x0 + k, y0 - COLUMN_STEP, velocity, mCurrentRotationSpeed);
    mPhysx->mFlyingTarget3->launch(x0 + 2 * k, y0 - 2 * COLUMN_STEP, velocity, mCurrentRotationSpeed);
    mPhysx->mTarget1Launched = true;
    mPhysx->mTarget2Launched = true;
    mPhysx->mTarget3Launched = true;
}

void MathAttackAI::stopAI() {
    PhysxMathAttack& p = *mPhysx;
    // Only launched targets are destroyed, and the flags are cleared afterwards, so a repeated
    // call does nothing.
    if (p.mTarget1Launched)
        p.mFlyingTarget1->destroy();
    if (p.mTarget2Launched)
        p.mFlyingTarget2->destroy();
    if (p.mTarget3Launched)
        p.mFlyingTarget3->destroy();
    p.mTarget1Launched = false;
    p.mTarget2Launched = false;
    p.mTarget3Launched = false;
}
