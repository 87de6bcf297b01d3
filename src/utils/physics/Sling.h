#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <memory>
#include <vector>

class AI;
class b2Body;
class BitmapSprite;
class GameView;
class Main;
class Physx;
class PhysicsWorld;

// The sling of Rove Rozo and the contact listener of its world: it holds the bird in the sling (on the game
// screen, over the world), the nine dots of the predicted path, and the birds in flight with the queue of
// those to be destroyed at the start of the next frame.
class Sling : public b2ContactListener {
  public:
    Sling(PhysicsWorld* world, Main* app, Physx* physx, AI* aI, GameView* gameView);

    // Once, after the game screen has added its worlds: the bird in the sling goes onto the game screen,
    // hidden, at its resting place.
    void setupSling();
    // A flying bird at (x, y) metres; its slot in mBirds.
    unsigned createBird(double x, double y, const b2Vec2& velocity);
    // The lowest empty slot, or a new one at the end.
    unsigned getNextFreeBirdIndex();
    // Every flying bird destroyed, the queue emptied.
    void reset();
    // The bird in the sling hidden at its resting place, the dots hidden.
    void deactivateSling();
    void hideDots();
    // After a right answer: a bird in the sling, waiting for a finger.
    void reloadBird() {}

    PhysicsWorld* mWorld;
    Main* mApp;
    Physx* mPhysx;
    AI* mAI;
    GameView* mGameView;
    // Flying birds by slot; an empty slot is reused by the next bird.
    std::vector<b2Body*> mBirds;
    // Slots to destroy at the start of the next frame.
    std::vector<unsigned> mBirdsToRemove;
    unsigned mLastFiredBirdIndex = 0;
    int mBirdsLaunchedSinceSplit = 0;
    std::shared_ptr<BitmapSprite> mBirdInSling;
    // The dots of the path, nearest first.
    std::array<std::shared_ptr<BitmapSprite>, 9> mDot;
    double mSlingY = 650;
    // The largest x the bird can be pulled to, and where it rests.
    double mBirdMaxX = 150;
    double mBirdRadius = 9;
    double mBirdWorldRadius = 0;
};
