#pragma once

#include "platform/Sprite.h"

#include <limits>
#include <memory>

namespace platform {
class Bitmap;
class Event;
} // namespace platform

class AI;
class FlyingTarget;
class IGameScreenHost;
class Main;
class PhysicsWorld;
class PhysxCart;
class PhysxFloor;
class Sling;

// The Rove Rozo field: three carts drive along the floor towards the base at the sling while the flying
// target crosses the sky now and then. Built once; each displayed frame of a running game is one step of
// its world, after which the game-over flags the cart AI raised end the game.
class Physx : public platform::Sprite {
  public:
    static constexpr int OBJECT_ID_FLOOR = 1;
    static constexpr int OBJECT_ID_CART1 = 2;
    static constexpr int OBJECT_ID_CART2 = 3;
    static constexpr int OBJECT_ID_CART3 = 4;
    static constexpr int OBJECT_ID_WHEEL = 5;
    static constexpr int OBJECT_ID_DEFENCE = 6;
    static constexpr int OBJECT_ID_BIRD = 10;
    static constexpr int OBJECT_ID_TARGET_1 = 11;
    static constexpr int OBJECT_ID_TARGET_2 = 12;
    static constexpr int OBJECT_ID_TARGET_3 = 13;
    static constexpr int OBJECT_ID_FLYING_TARGET = 14;
    static constexpr int OBJECT_ID_BASE = 15;

    static constexpr double mWorldScale = 30;
    static constexpr double mFloorHeight = 20;

    Physx(Main* app, IGameScreenHost* gameView);
    ~Physx() override;

    void createWorld();
    // A new game: the level's attack with cart 1 sent off, nothing over, the normal step, the sling shown,
    // one step per frame from now on.
    void startPhysics();
    // No more steps; the sling emptied and every flying bird destroyed; the carts stop where they are.
    void stopPhysics();
    // The frame: queued birds destroyed, one step, pictures moved, then a game over or the AI's checks and
    // the time-warp count.
    void updateWorld(platform::Event& event);
    void showSling();
    // The split bird button was pressed.
    void onSplitBirdButtonClick();
    void hideSling();

    // Destroyed last: everything below holds bodies of it.
    std::unique_ptr<PhysicsWorld> mWorld;
    Main* mApp;
    IGameScreenHost* mGameView;
    std::unique_ptr<PhysxFloor> mFloor;
    std::unique_ptr<Sling> mSling;
    std::unique_ptr<PhysxCart> mCart1, mCart2, mCart3;
    std::unique_ptr<FlyingTarget> mFlyingTarget;
    std::unique_ptr<AI> mAI;
    std::shared_ptr<platform::Bitmap> mImgSling, mImgSlingFront;
    bool mGameOverLost = false;
    bool mGameOverWon = false;
    unsigned mTimeWarpFrameCount = 0;
    // Seconds per step: 1/240 during a time warp and while the notepad is open.
    double mTimeStep = 1.0 / 60;
    // Where targets were hit, in pixels: the explosions appear there.
    double mCart1ExplosionX = std::numeric_limits<double>::quiet_NaN();
    double mCart1ExplosionY = std::numeric_limits<double>::quiet_NaN();
    double mCart2ExplosionX = std::numeric_limits<double>::quiet_NaN();
    double mCart2ExplosionY = std::numeric_limits<double>::quiet_NaN();
    double mCart3ExplosionX = std::numeric_limits<double>::quiet_NaN();
    double mCart3ExplosionY = std::numeric_limits<double>::quiet_NaN();
    double mFlyingTargetExplosionX = std::numeric_limits<double>::quiet_NaN();
    double mFlyingTargetExplosionY = std::numeric_limits<double>::quiet_NaN();
    // Raised by every stop: effects made in an earlier run do not call back into this one.
    unsigned mRunNumber = 0;

  private:
    void removeQueuedBirds();
};
