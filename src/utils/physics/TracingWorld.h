#pragma once

#include "platform/Sprite.h"

#include <box2d/b2_math.h>

#include <memory>

class b2Body;
struct BodyUserData;
class IGameScreenHost;
class Main;
class PhysicsWorld;
class TracingSling;
namespace platform {
class Event;
}

// The world of a game with the tracing sling: one bird at a time, one target, and the flags through which
// the sling's contacts reach the next frame (bodies are never destroyed inside a step). A bird that touched
// a border fades out over 20 frames and then counts as a miss. Stepping runs, pauses between answers (the
// layout stays), or stops with the game. Each game adds only its layouts: the first one, and the next one by
// the run's progress.
class TracingWorld : public platform::Sprite {
  public:
    static constexpr int FADE_OUT_FRAMES = 20;

    TracingWorld(Main* app, IGameScreenHost* gameView, const b2Vec2& gravity, double timeStep);
    ~TracingWorld() override;

    // One step per frame from now on.
    void startPhysics();
    // No more steps; the layout, a bird in flight and the flags stay.
    void pausePhysics();
    // The game is left: no more steps, effects of this run no longer call back, the sling emptied, the
    // layout destroyed.
    void stopPhysics();
    virtual void updateWorld(platform::Event& event) = 0;
    // The first layout of a game, shown still while the first task is answered.
    void createFirstLevel();
    // A right answer: play on with the layout there is, or build the next one; stepping starts.
    void createLevel();
    // The new-level button: another layout of the same stage, played at once.
    virtual void recreateLevel();
    // The layout's bodies go with their pictures; the borders stay.
    virtual void destroyCurrentLevel() = 0;
    // The target's explosion is over: the layout goes, a task is marked, and the game is won or waits for
    // the next answer.
    void targetHit();
    // The game's sling, the contact listener of the world.
    TracingSling& tracingSling() { return *mSling; }

    // A static sensor over the pixel rectangle from (x, y) to (x + width, y + height).
    void createStaticCollisionBox(double x, double y, double width, double height,
                                  std::unique_ptr<BodyUserData> userData);
    // The target's body: a square sensor with sides of that many pixels, centred at (x, y) and turned by
    // that many degrees.
    void addTargetBody(double x, double y, double degrees, double side,
                       std::unique_ptr<BodyUserData> userData);

    // Destroyed last: the rest holds bodies of it.
    std::unique_ptr<PhysicsWorld> mWorld;
    Main* mApp;
    IGameScreenHost* mGameView;
    double mWorldScale = 30;
    double mTimeStep;
    // The bird in flight, if any, and the target.
    b2Body* mBird = nullptr;
    bool mRemoveBird = false;
    b2Body* mTarget = nullptr;
    bool mRemoveTarget = false;
    bool mFadeOutCurrentBird = false;
    int mFadeOutCounter = 0;
    // A layout exists: built and not yet destroyed.
    bool mLevelCreated = false;
    // Stepping pauses at the start of the next frame.
    bool mPausePhysics = false;
    int mNumberOfMissesSinceLevelCreated = 0;
    // The layout may be replaced on request.
    bool mEnableLevelRecreation = false;
    // Raised by every stop: effects made in an earlier run do not call back into this one.
    unsigned mRunNumber = 0;

  protected:
    // The record of a body of that kind.
    static std::unique_ptr<BodyUserData> record(int objectID);
    // Once, in the game's constructor after its borders: the sling, which then hears the world's contacts.
    // The world keeps it; the game gets its own pointer to it.
    template <class Sling> Sling* attachSling(std::unique_ptr<Sling> sling) {
        Sling* own = sling.get();
        keepSling(std::move(sling));
        return own;
    }
    // The first layout: the teaching one until the game's first hit (firstHitDone false), else the plain one.
    virtual void addFirstLayout(bool firstHitDone) = 0;
    // The next layout, by the tasks marked of the run's tasks; true when the child may ask for another one.
    virtual bool addLayout(int tasksMarked, int taskCount) = 0;
    // A new layout stands: no bird fading, and the next bird starts at the start point.
    void layoutBegun();
    // The frame's steps before the world's step: a pause asked for, the fade-out of a missed bird, the bird
    // and the target destroyed where asked. True when a bird is still in free flight afterwards: it existed
    // when the frame began, is not fading and was not destroyed.
    bool pauseFadeAndRemovals();
    // Destroys the body and takes its picture off the world sprite.
    void destroyWithImage(b2Body* body);

  private:
    void keepSling(std::unique_ptr<TracingSling> sling);

    std::unique_ptr<TracingSling> mSling;
};
