#pragma once

#include "utils/physics/GravityFreeWorld.h"

#include <memory>

class AirShotAI;
class AirShotFlyingTarget;
class SlingAirShot;
namespace platform {
class Event;
}

// The Dir Aziv sky: birds fly straight without gravity at one target at a time that crosses from left to
// right; every hit marks a task of the run, and the run is won when the progress bar is full.
class PhysxAirShot : public GravityFreeWorld {
  public:
    static constexpr bool ACTIVATE_DEBUG_DRAW = false;
    // The target's scoring strip and its box.
    static constexpr int OBJECT_ID_TARGET = 3;
    static constexpr int OBJECT_ID_BLOCKER = 4;

    PhysxAirShot(Main* app, IGameScreenHost* gameView);
    ~PhysxAirShot() override;

    // Also the highest launch height of the target, 100 pixels below the visible top.
    void setBirdLimits(double minY, double minX, double maxX) override;
    // The target's explosion has ended: one more task marked, then the next target or the won game.
    void targetHit();
    // No more frames; the sling emptied, the target parked and every bird destroyed.
    void stopPhysics();
    // A new run at the level's difficulty, the first target on its way.
    void startPhysics();
    void showSling();
    void hideSling();
    // The frame: the target's removal or its crossing, queued birds destroyed, one step, pictures moved,
    // birds past the limits queued.
    void updateWorld(platform::Event& event);

    // Destroyed before the world they live in.
    std::unique_ptr<AirShotFlyingTarget> mFlyingTarget;
    std::unique_ptr<AirShotAI> mAI;
    std::unique_ptr<SlingAirShot> mSling;
    // Set by the sling when a bird hits the launched target; the next frame parks it.
    bool mRemoveTarget = false;
};
