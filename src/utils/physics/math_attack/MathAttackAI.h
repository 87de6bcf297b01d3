#pragma once

#include <limits>

class Main;
class PhysxMathAttack;

// The waves of Reze Vovidu: three targets in a column, launched from above the visible field along one line
// to the base. After every wave the downward speed follows how close to the base the child let a target
// come, within the level's bounds, and the spin is drawn anew.
class MathAttackAI {
  public:
    MathAttackAI(Main* app, PhysxMathAttack* physx);

    // The point the targets fly at, in design pixels: the top centre of the sling.
    void setBaseCoordinates(double x, double y);
    // The level's number of waves, reference distance and bounds of speed and spin.
    void setAIParams();
    // A new run: no wave ended, the first one the slowest and the least spinning.
    void prepare();
    // A target was hit with its picture at (x, y): the closest hit of the wave is kept.
    void updateCurrentDistance(double x, double y);
    // Before every wave after the first: the speed scaled by the closest hit against the reference, a new
    // spin, and no hit yet.
    void updateParams();
    // The next wave of three targets.
    void attack();
    // Every flying target destroyed.
    void stopAI();

    Main* mApp;
    PhysxMathAttack* mPhysx;
    int mNumberOfAttacksToComplete = 0;
    // Waves ended so far, counted by the world.
    int mCurrentAttackNumber = 0;
    // Unset until first written.
    double mTargetDistance = NaN;
    double mCurrentTargetDistance = NaN;
    double mCurrentRotationSpeed = NaN;
    double mCurrentYSpeed = NaN;
    double mMinYSpeed = NaN;
    double mMaxYSpeed = NaN;
    double mMinRotationSpeed = NaN;
    double mMaxRotationSpeed = NaN;
    double mBaseX = NaN;
    double mBaseY = NaN;

  private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
};
