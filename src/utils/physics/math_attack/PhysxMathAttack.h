#pragma once

#include "utils/physics/GravityFreeWorld.h"

#include <memory>

class MathAttackAI;
class MathAttackFlyingTarget;
class SlingMathAttack;
namespace platform {
class Event;
}

// The Reze Vovidu sky: waves of three targets fly down at the base, the sling's platform, and the child
// destroys them with birds fired without gravity and split by the wheel. The level is won when the AI's
// number of waves has been cleared and lost as soon as a target touches the base.
class PhysxMathAttack : public GravityFreeWorld {
  public:
    static constexpr bool ACTIVATE_DEBUG_DRAW = false;
    // The sensor over the sling, a target's box, its scoring strip and its inner sensor.
    static constexpr int OBJECT_ID_BASE = 3;
    static constexpr int OBJECT_ID_BLOCKER = 4;
    static constexpr int OBJECT_ID_TARGET = 5;
    static constexpr int OBJECT_ID_BLOCKER_CORE = 6;

    PhysxMathAttack(Main* app, IGameScreenHost* gameView);
    ~PhysxMathAttack() override;

    // No more frames; the sling emptied, the flying targets and every bird destroyed, the wheel closed.
    void stopPhysics();
    // A new run at the level's table, the first wave on its way.
    void startPhysics();
    void showSling();
    void hideSling();
    // The base over the sling picture, 4 pixels less high, then the floor.
    void createBaseAndWalls();
    // The frame: hit targets destroyed, the next wave or the won game, queued birds destroyed, one step,
    // pictures moved, birds past the limits queued, then the end of a won game or the time warp's count.
    void updateWorld(platform::Event& event);
    // The base explosion has ended: the game is over, lost.
    void onGameLost();

    // Destroyed before the world they live in.
    std::unique_ptr<MathAttackFlyingTarget> mFlyingTarget1, mFlyingTarget2, mFlyingTarget3;
    std::unique_ptr<MathAttackAI> mAI;
    std::unique_ptr<SlingMathAttack> mSling;
    // A target has touched the base: no wave follows.
    bool mGameOverLost = false;
    // The last wave is cleared; handled at the end of the same frame.
    bool mGameOverWon = false;
    // Frames stepped during the time warp; the game screen starts it at 0.
    unsigned mTimeWarpFrameCount = 0;
    // The base's record; the body owns it.
    BodyUserData* mUserDataBase = nullptr;
    // Target N is destroyed at the start of the next frame (set by the sling).
    bool mRemoveTarget1 = false, mRemoveTarget2 = false, mRemoveTarget3 = false;
    // Target N of the current wave flies (set by the AI).
    bool mTarget1Launched = false, mTarget2Launched = false, mTarget3Launched = false;
};
