#pragma once

#include "platform/Sprite.h"

#include <box2d/b2_math.h>

#include <memory>
#include <vector>

class b2Body;
class IGameScreenHost;
class Main;
class PhysicsWorld;
struct BodyUserData;

// What the two sky games without gravity share: the world with its floor sensor, the flying birds by
// slot, the split of a bird into three by the game screen's wheel, and when the wheel closes as birds go.
// Birds leave at the edges of the visible field (the bird limits) or on the floor; the games add their
// targets, AI and sling.
class GravityFreeWorld : public platform::Sprite {
  public:
    static constexpr int OBJECT_ID_FLOOR = 1;
    static constexpr int OBJECT_ID_BIRD = 2;

    // Compass directions of the wheel, clockwise from north; O is east.
    enum Direction { N = 1, NO, O, SO, S, SW, W, NW };

    // showTaskWhenWheelCloses: whether the game screen shows the next task when the birds of a shot are
    // gone.
    GravityFreeWorld(Main* app, IGameScreenHost* gameView, bool showTaskWhenWheelCloses);
    ~GravityFreeWorld() override;

    void createWorld();
    // The floor sensor along the bottom of the design; no other walls.
    void createWalls();
    // A static sensor box over the pixel rectangle from (x, y), width by height.
    b2Body* createStaticCollisionBox(double x, double y, double width, double height,
                                     std::unique_ptr<BodyUserData> userData);
    // A bird centred at (x, y) metres, flying with velocity; its slot.
    unsigned createBird(double x, double y, const b2Vec2& velocity);
    // The lowest empty slot, or the number of slots when none is empty.
    unsigned getNextFreeBirdIndex() const;
    // The bird of that slot turned into the direction and sped up, and two more beside it.
    void splitSelectedBird(unsigned index, int direction);
    // One use of the wheel: the first splits the bird last fired, the second that bird and the two the
    // first use made; a third does nothing.
    void onSplitWheelNButtonClick();
    void onSplitWheelNOButtonClick();
    void onSplitWheelOButtonClick();
    void onSplitWheelSOButtonClick();
    void onSplitWheelSButtonClick();
    void onSplitWheelSWButtonClick();
    void onSplitWheelWButtonClick();
    void onSplitWheelNWButtonClick();
    // The handler of the wheel's button of that direction, 1 to 8.
    void onSplitWheelButtonClick(int direction);
    // The visible top, left and right edges in design pixels: birds go 20 pixels past them.
    virtual void setBirdLimits(double minY, double minX, double maxX);
    // Every flying bird destroyed, nothing left queued.
    void destroyAllBirds();

    std::unique_ptr<PhysicsWorld> mWorld;
    double mWorldScale = 30;
    Main* mApp;
    IGameScreenHost* mGameView;
    // Seconds per step.
    double mTimeStep = 1.0 / 60;
    double mRadToDeg = 57.29577951308232;
    // The floor's record; the body owns it.
    BodyUserData* mUserDataFloor = nullptr;
    // Flying birds by slot; an empty slot is reused; the list never shrinks.
    std::vector<b2Body*> mBirds;
    // Slots to destroy at the start of the next frame; a slot may be queued twice.
    std::vector<unsigned> mBirdsToRemove;
    double mBirdMinX = -20;
    double mBirdMaxX;
    double mBirdMinY = -20;
    double mBirdRadius = 9;
    double mBirdWorldRadius;
    // The new birds of a split start this far round from the flight line and fly this far off it.
    double mPositionAngle = 0.7853981633974483;
    double mVelocityAngle = 0.17453292519943295;
    // The shot's birds that the wheel waits for, -1 when none or gone; the uses of the wheel on this shot.
    int mLastFiredBirdIndex = -1;
    int mLastSplitBirdIndex1 = -1;
    int mLastSplitBirdIndex2 = -1;
    int mSplitUseCount = 0;
    // Raised by every start and stop: effects made in an earlier run do not call back into this one.
    unsigned mRunNumber = 0;

  protected:
    // A new run: no shot fired yet.
    void resetShot();
    // The frame's queued birds destroyed, with the wheel's bookkeeping.
    void removeQueuedBirds();
    // Birds whose pictures are past a limit are queued; they go without an effect.
    void queueBirdsPastLimits();

  private:
    void onSplitWheel(int direction);
    // The wheel's bookkeeping for a bird that has gone.
    void birdGone(unsigned slot);

    const bool mShowTaskWhenWheelCloses;
};
