#pragma once

#include "platform/ListenerScope.h"

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <memory>
#include <vector>

class AI;
class b2Body;
class BitmapSprite;
struct BodyUserData;
class IGameScreenHost;
class Main;
class Physx;
class PhysicsWorld;
namespace platform {
class MouseEvent;
}

// The sling of Rove Rozo and the contact listener of its world: it holds the bird in the sling (on the game
// screen, over the world), the nine dots of the predicted path, and the birds in flight with the queue of
// those to be destroyed at the start of the next frame.
class Sling : public b2ContactListener {
  public:
    Sling(PhysicsWorld* world, Main* app, Physx* physx, AI* aI, IGameScreenHost* gameView);

    // Once, after the game screen has added its worlds: the bird in the sling goes onto the game screen,
    // hidden, at its resting place.
    void setupSling();
    // A flying bird at (x, y) metres; its slot in mBirds.
    unsigned createBird(double x, double y, const b2Vec2& velocity);
    // The lowest empty slot, or a new one at the end.
    unsigned getNextFreeBirdIndex();
    // Every flying bird destroyed, the queue emptied.
    void reset();
    // Nothing awaited any more; the bird in the sling hidden at its resting place, the dots hidden.
    void deactivateSling();
    void hideDots();
    // After a right answer: a bird in the sling, waiting for a finger.
    void reloadBird();
    // A finger on the bird: from now on the stage's moves aim and its release launches.
    void birdClick(platform::MouseEvent& e);
    // The bird follows the finger within the sling's reach; the dots show its path.
    void birdMove(platform::MouseEvent& e);
    // The bird flies off towards the sling's centre, the faster the further it was pulled.
    void birdRelease(platform::MouseEvent& e);
    // The split: two more birds beside the last one fired, flying a little apart from it.
    void cloneLastFiredBird();
    // The world's contacts: a bird ends its flight on anything but a bird or the base; a target hit and
    // the flying target's landing are flagged for the AI, with where the explosion goes.
    void BeginContact(b2Contact* contact) override;

    PhysicsWorld* mWorld;
    Main* mApp;
    Physx* mPhysx;
    AI* mAI;
    IGameScreenHost* mGameView;
    // Flying birds by slot; an empty slot is reused by the next bird.
    std::vector<b2Body*> mBirds;
    // Slots to destroy at the start of the next frame.
    std::vector<unsigned> mBirdsToRemove;
    unsigned mLastFiredBirdIndex = 0;
    int mBirdsLaunchedSinceSplit = 0;
    std::shared_ptr<BitmapSprite> mBirdInSling;
    // The dots of the path, nearest first.
    std::array<std::shared_ptr<BitmapSprite>, 9> mDot;
    // The sling's centre, in pixels.
    double mSlingX = 160;
    double mSlingY = 650;
    // The largest x the bird can be pulled to, and where it rests.
    double mBirdMaxX = 150;
    // How far the bird can be pulled from the centre.
    double mSlingR = 100;
    double mBirdRadius = 9;
    double mBirdWorldRadius = 0;
    // The clones start 45 degrees to either side of the split bird's flight and fly 10 degrees apart from it.
    double mPositionAngle = 0.7853981633974483;
    double mVelocityAngle = 0.17453292519943295;
    // Where the finger holds the bird, from its centre, negated: the bird does not jump to the finger.
    double mDeltaX = 0;
    double mDeltaY = 0;
    // The dots' step: the normal one, so that a time warp does not bend the path shown.
    double mTimeStep = 1.0 / 60;

  private:
    // The pull's velocity in metres per second, from the bird's place in pixels.
    b2Vec2 launchVelocity() const;
    void showDots();
    // One side of a contact: a bird's end of flight, a hit target; the flying target landing or at the base.
    void birdTouched(const BodyUserData& bird, const BodyUserData& other);
    void flyingTargetTouched(const BodyUserData& target, const BodyUserData& other);

    // The bird's touch-down and the stage's moves and release, whichever are on.
    platform::ListenerScope mListeners;
};
