#pragma once

#include "platform/ListenerScope.h"
#include "platform/Point.h"

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <memory>

class b2Body;
class BitmapSprite;
struct BodyUserData;
class GameEngine;
class IGameScreenHost;
class Main;
class TracingWorld;
namespace platform {
class Bitmap;
class MouseEvent;
} // namespace platform

// The sling that leaves a trace: a right answer buys three shots; after a miss the next bird waits where the
// last one was let go, with marks where that shot's dots were, so the aim can be corrected. Until the
// child's first hit in the game a hand hint and a fixed trace show how to shoot. After six misses on a layout
// that allows it the new-level button is offered. The games that use it differ only in the values of
// TracingSlingData and in what their contacts mean.
class TracingSling : public b2ContactListener {
  public:
    // What sets one game's sling apart.
    struct TracingSlingData {
        double slingX, slingY;
        // The bird stays within the outer ring.
        double slingR;
        // The start point is on the inner ring at 2.5 rad from the centre, mirrored for -1.
        double startSide;
        // Metres per second per pixel of pull.
        double slingVelocity;
        int birdObjectID;
        double birdDensity, birdFriction, birdRestitution;
        // Dot k shows where the bird is after firstDotSteps + k * dotSteps steps.
        int firstDotSteps, dotSteps;
        // The dots start at the bird rather than at the sling's centre.
        bool dotsFromBird;
        // The game's first-success flag in the store, and how the store records it.
        bool GameEngine::*firstSuccess;
        void (GameEngine::*storeFirstSuccess)();
        // Where the marks of the first-shot trace lie.
        std::array<platform::Point, 9> firstTrace;
    };

    static constexpr int DOT_COUNT = 9;

    TracingSling(const TracingSlingData& data, TracingWorld& world, Main* app, IGameScreenHost* gameView);
    ~TracingSling() override;

    // Once, after the game screen has added its worlds: the rings, the start point, the bird in the sling
    // on the game screen, hidden.
    void setupSling();
    // Nothing awaited any more; the bird in the sling hidden at the centre, the dots and marks hidden.
    void deactivateSling();
    void birdClick(platform::MouseEvent& e);
    // The bird follows the finger within the ring; the dots show its path.
    void birdMove(platform::MouseEvent& e);
    void birdRelease(platform::MouseEvent& e);
    // A right answer: three shots.
    void reloadBird();
    // The next shot of the same answer.
    void activateNextBird();
    // The world forgets its bird; its body goes with the layout.
    void reset();
    // A bird gone without a hit: the next shot, or, with the answer's shots used up, the next task.
    void onBirdMissTheTarget();
    // The bird's body at (x, y) metres.
    void createBird(double x, double y, const b2Vec2& velocity);
    void hideDots();
    void showOldTrace();
    void showFirstTrace();
    void hideOldTrace();
    void BeginContact(b2Contact* contact) override;
    // The game's first hit has happened.
    bool firstSuccess() const;

    const TracingSlingData mData;
    TracingWorld* mWorld;
    Main* mApp;
    IGameScreenHost* mGameView;
    double mSlingX, mSlingY, mSlingR;
    double mSlingMinR = 40;
    double mBirdStartX = 0, mBirdStartY = 0;
    double mBirdRadius = 9;
    double mBirdWorldRadius = 0;
    double mDeltaX = 0, mDeltaY = 0;
    // The dots' step.
    double mTimeStep = 1.0 / 60;
    std::shared_ptr<BitmapSprite> mBirdInSling;
    std::array<std::shared_ptr<platform::Bitmap>, DOT_COUNT> mDot, mTrace;
    // From a dot's point to the top-left corner of its picture.
    double mDotHalfWidth = 2, mDotHalfHeight = 2;
    int mNumberOfShotsPerReload = 3;
    int mShotsFiredAfterReload = 0;
    // A bird was let go on this layout; the world clears it with every new layout.
    bool mFirstBirdOnCurrentLevelLaunched = false;
    double mSlingVelocity;

  protected:
    // One side of a contact, the bird's; the other body's meaning is the game's. birdFirst: the bird is the
    // contact's first fixture.
    virtual void birdTouched(const BodyUserData& bird, const BodyUserData& other, bool birdFirst) = 0;
    // What a game adds at the end of a reload, at the end of a release, and when an answer's shots are used
    // up (before the hint of the first layouts goes).
    virtual void reloaded() {}
    virtual void released() {}
    virtual void shotsUsedUp() {}
    // Where the hint points while the bird is held on the first layouts.
    virtual platform::Point hintWhileGrabbing() const = 0;
    // Where it stands beside a bird waiting in the sling.
    virtual platform::Point hintWhileLoading() const;

  private:
    // With recreation allowed and six misses on the layout, the new-level button is on offer.
    bool recreationOffered() const;
    // The loading steps shared by a reload and the next shot.
    void loadBird();
    b2Vec2 launchVelocity() const;

    platform::ListenerScope mListeners;
};
