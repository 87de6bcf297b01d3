#pragma once

#include <array>
#include <limits>

class Main;
class PhysxAirShot;

// How fast the Dir Aziv target crosses, how fast it spins and at which height: after every bird fired and
// every hit the speed or the spin, or both, change by a tenth, so that the child's hits per bird tend
// towards a wanted ratio that falls with the level.
class AirShotAI {
  public:
    AirShotAI(Main* app, PhysxAirShot* physx);

    // The wanted ratio of the level being played.
    void setAIParams();
    // A new run: the target parked, the start speed and spin, nothing counted.
    void prepare();
    // The latest bird fired gets the hit.
    void onTargetHit();
    void onBirdLaunch();
    // The measured ratio against the wanted one: easier below it, harder at or above it.
    void updateParams();
    // The next target, at a random height of the band.
    void attack();
    void stopAI();

    Main* mApp;
    PhysxAirShot* mPhysx;
    double mMinSpeed = 1.0;
    double mMaxSpeed = 14.0;
    double mMinRotationSpeed = 0.5;
    double mMaxRotationSpeed = 5.0;
    // The band of launch heights, in design pixels; its top follows the visible top of the screen.
    double mMinY = 100;
    double mMaxY = 350;
    // Unset until first written.
    double mCurrentSpeed = NaN;
    double mCurrentRotationSpeed = NaN;
    double mCurrentY = NaN;
    double mNumLaunches = NaN;
    double mNumHits = NaN;
    double mTargetLaunchToHitRatio = NaN;
    double mCurrentLaunchToHitRatio = NaN;
    // Hits credited to each of the last ten birds fired, the oldest first.
    std::array<double, 10> mLaunch{NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN};

  private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
};
