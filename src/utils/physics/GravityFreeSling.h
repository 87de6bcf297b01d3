#pragma once

#include "platform/ListenerScope.h"

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <functional>
#include <memory>

class BitmapSprite;
struct BodyUserData;
class IGameScreenHost;
class GravityFreeWorld;
class Main;
class PhysicsWorld;
namespace platform {
class Bitmap;
class MouseEvent;
} // namespace platform

// The sling of the two sky games without gravity, at the bottom centre of the game screen: after a right
// answer it holds a bird that the child pulls inside a ring round its centre while nine dots show the
// straight path; the release fires a real bird of the world through the centre and opens the split wheel.
// As its world's contact listener it queues the birds that end their flight and starts the effects; what
// each contact means is the game's (BeginContact).
class GravityFreeSling : public b2ContactListener {
  public:
    // How the two games' slings differ.
    struct Rules {
        // The next task is shown as soon as the child takes the bird.
        bool showTaskOnGrab = false;
        // Told of every bird fired, after the rest of the release.
        std::function<void()> onBirdLaunch;
    };

    GravityFreeSling(PhysicsWorld* world, Main* app, GravityFreeWorld* physx, IGameScreenHost* gameView,
                     Rules rules);
    ~GravityFreeSling() override;

    // Once, after the game screen has added its worlds: the bird in the sling goes onto the game screen,
    // hidden, at its resting place.
    void setupSling();
    // Nothing awaited any more; the bird in the sling hidden at its resting place, the dots hidden.
    void deactivateSling();
    void hideDots();
    // Every bird of the world destroyed; the wheel closed without a task.
    void reset();
    // A finger on the bird: from now on the stage's moves aim and its release fires.
    void birdClick(platform::MouseEvent& e);
    // The bird follows the finger within the ring; the dots show its path.
    void birdMove(platform::MouseEvent& e);
    void birdRelease(platform::MouseEvent& e);
    // After a right answer: a bird in the sling, waiting for a finger.
    void reloadBird();
    void showSling();
    void hideSling();

    PhysicsWorld* mWorld;
    Main* mApp;
    GravityFreeWorld* mPhysx;
    IGameScreenHost* mGameView;
    // From the finger to the centre of the bird in the sling, kept while dragging.
    double mDeltaX = 0;
    double mDeltaY = 0;
    // The sling's centre, and the ring the bird stays in.
    double mSlingX = 640;
    double mSlingY = 625;
    double mSlingR = 145;
    double mSlingMinR = 30;
    std::shared_ptr<platform::Bitmap> mImgSling;
    std::shared_ptr<BitmapSprite> mBirdInSling;
    double mBirdInSlingStartX = 0;
    double mBirdInSlingStartY = 0;
    // The dots of the path, nearest first; each is placed by its top-left corner.
    std::array<std::shared_ptr<platform::Bitmap>, 9> mDot;
    double mDotHalfWidth = 2;
    double mDotHalfHeight = 2;
    // Metres per second per pixel of pull; negative, so the bird flies away from the pull.
    double mSlingVelocity = -0.1;
    double mWorldScale = 30;
    double mTimeStep = 1.0 / 60;

  protected:
    // The bird's end of flight: queued for the next frame.
    void queueBird(const BodyUserData& bird);
    // The bird's end of flight with a poof where it was drawn.
    void poof(const BodyUserData& bird);

  private:
    // The release velocity for the bird in the sling where it is now, in metres per second.
    b2Vec2 releaseVelocity() const;
    void showDots();

    Rules mRules;
    // The bird's touch-down and the stage's moves and release, whichever are on.
    platform::ListenerScope mListeners;
};
