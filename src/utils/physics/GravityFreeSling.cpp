/*
 * Turns a drag on the waiting bird into a shot. reloadBird arms the sling, birdClick trades the
 * touch listener for the stage's moves and release, birdMove aims, and birdRelease creates the
 * flying body. The position of mBirdInSling is the only record of the pull: the dots and the shot
 * both read it through releaseVelocity, so they agree. setupSling has to run before the first
 * reloadBird, and each shot needs a new reloadBird.
 */
#include "utils/physics/GravityFreeSling.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/MouseEvent.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"
#include "utils/SoundManager.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/ExplosionPff.h"
#include "utils/physics/GravityFreeWorld.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/PhysicsWorld.h"

#include <cmath>

GravityFreeSling::GravityFreeSling(PhysicsWorld* world, Main* app, GravityFreeWorld* physx,
                                   IGameScreenHost* gameView, Rules rules)
    : mWorld(world), mApp(app), mPhysx(physx), mGameView(gameView), mRules(std::move(rules)) {
    mImgSling = AssetFactory::ImgSlingNew.newBitmap();
    mBirdInSling = std::make_shared<BitmapSprite>(AssetFactory::BirdInSling.newBitmap(), true, 0, true);
    for (auto& dot : mDot)
        dot = AssetFactory::BirdTrjectory2.newBitmap();
    AppSettings::updateColor(*mImgSling, AppSettings::DESIGN_NEW_SLING_COLOR);
    mImgSling->setSmoothing(true);
    mImgSling->setX((Main::GAME_WIDTH - mImgSling->width()) / 2);
    mImgSling->setY(645);
    mPhysx->addChild(mImgSling);
    for (auto& dot : mDot) {
        dot->setVisible(false);
        dot->setSmoothing(true);
    }
    for (auto& dot : mDot)
        mPhysx->addChild(dot);
}

GravityFreeSling::~GravityFreeSling() = default;

void GravityFreeSling::setupSling() {
    mBirdInSlingStartX = mSlingX;
    // Rests straight below the centre at 625 + 30 = 655, on the inner edge of the ring, which is
    // the weakest pull allowed.
    mBirdInSlingStartY = mSlingY + mSlingMinR;
    mBirdInSling->setX(mBirdInSlingStartX);
    mBirdInSling->setY(mBirdInSlingStartY);
    mBirdInSling->setVisible(false);
    mGameView->addBirdInSling(mBirdInSling);
}

void GravityFreeSling::reloadBird() {
    mBirdInSling->setVisible(true);
    mListeners.add(*mBirdInSling, platform::MouseEvent::MOUSE_DOWN, this, &GravityFreeSling::birdClick);
}

void GravityFreeSling::birdClick(platform::MouseEvent& e) {
    // The bird is centred on its origin, so this is the finger's offset from its centre.
    mDeltaX = -e.localX;
    mDeltaY = -e.localY;
    platform::Stage& stage = platform::Runtime::get().stage();
    mListeners.add(stage, platform::MouseEvent::MOUSE_MOVE, this, &GravityFreeSling::birdMove);
    mListeners.add(stage, platform::MouseEvent::MOUSE_UP, this, &GravityFreeSling::birdRelease);
    // One drag at a time.
    mBirdInSling->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &GravityFreeSling::birdClick);
    if (mRules.showTaskOnGrab)
        mGameView->showTask(true);
    // Run once at the touch itself, so the dots show even if the finger never moves; birdMove
    // reads the mouse position, not the event.
    birdMove(e);
}

void GravityFreeSling::birdMove(platform::MouseEvent&) {
    double x = mPhysx->mouseX() + mDeltaX;
    double y = mPhysx->mouseY() + mDeltaY;
    const double dx = x - mSlingX, dy = y - mSlingY;
    // Squared distance of the wished place from the centre, taken before any push. Both ring tests
    // use it, and at most one can hold. A pull 200 pixels straight down gives 40000 > 145 * 145 =
    // 21025, so the bird is put at (640, 770).
    const double q = dx * dx + dy * dy;
    // Kept in the ring, on whole pixels where it is pushed; a bird on the very centre goes to the right.
    auto onCircle = [&](double r) {
        const double a = std::atan2(dy, dx);
        x = std::floor(mSlingX + r * std::cos(a) + 0.5);
        y = std::floor(mSlingY + r * std::sin(a) + 0.5);
    };
    if (q > mSlingR * mSlingR)
        onCircle(mSlingR);
    if (q < mSlingMinR * mSlingMinR)
        onCircle(mSlingMinR);
    mBirdInSling->setX(x);
    mBirdInSling->setY(y);
    showDots();
}

b2Vec2 GravityFreeSling::releaseVelocity() const {
    // At (640, 770) this gives (0, -14.5): pulled down, the bird flies up. The ring keeps the
    // speed between about 3 and 14.5.
    return b2Vec2(static_cast<float>((mBirdInSling->x() - mSlingX) * mSlingVelocity),
                  static_cast<float>((mBirdInSling->y() - mSlingY) * mSlingVelocity));
}

void GravityFreeSling::showDots() {
    const b2Vec2 v = releaseVelocity();
    // The gravity term follows the engine's stepping, which adds gravity to the velocity before
    // moving: after n steps it has counted 1 + 2 + ... + n times, hence t. With zero gravity it
    // drops out and the dots are evenly spaced.
    const double g = mWorld->GetGravity().y;
    const double dt = mTimeStep, s = mWorldScale;
    // From the sling's centre, every 8 steps of flight: the line the bird will fly along.
    for (std::size_t k = 0; k < mDot.size(); ++k) {
        const double n = 8.0 * double(k + 1);
        const double t = n * (n + 1) / 2;
        mDot[k]->setVisible(true);
        // For v = (0, -14.5) neighbouring dots are 8 * 14.5 / 60 * 30 = 58 pixels apart, the first
        // centred at y = 567.
        mDot[k]->setX((mSlingX / s + n * v.x * dt) * s - mDotHalfWidth);
        mDot[k]->setY((mSlingY / s + n * v.y * dt + t * g * dt * dt) * s - mDotHalfHeight);
    }
}

void GravityFreeSling::birdRelease(platform::MouseEvent&) {
    platform::Stage& stage = platform::Runtime::get().stage();
    // With these two gone no listener of the sling is left, since birdClick took off the touch; it
    // stays idle until reloadBird.
    stage.removeEventListener(platform::MouseEvent::MOUSE_MOVE, this, &GravityFreeSling::birdMove);
    stage.removeEventListener(platform::MouseEvent::MOUSE_UP, this, &GravityFreeSling::birdRelease);
    // Read before the bird goes back to its resting place below, which would turn every shot into
    // the weakest one.
    const b2Vec2 v = releaseVelocity();
    // The world takes metres, so pixels are divided by 30. The returned slot is the bird that the
    // first use of the wheel will split.
    mPhysx->mLastFiredBirdIndex = static_cast<int>(
        mPhysx->createBird(mBirdInSling->x() / mWorldScale, mBirdInSling->y() / mWorldScale, v));
    mBirdInSling->setVisible(false);
    mBirdInSling->setX(mBirdInSlingStartX);
    mBirdInSling->setY(mBirdInSlingStartY);
    hideDots();
    mGameView->showSplitBirdWheel();
    // Starts the count for this shot: at zero the wheel splits only the bird just fired, whatever
    // the previous shot had used.
    mPhysx->mSplitUseCount = 0;
    mApp->mSoundManager->playWhoosh();
    if (mRules.onBirdLaunch)
        mRules.onBirdLaunch();
}

// destroyAllBirds skips the bookkeeping that closes the wheel when birds go, so the wheel is
// closed here explicitly.
void GravityFreeSling::reset() {
    mGameView->hideSplitBirdWheel(false);
    mPhysx->destroyAllBirds();
}

void GravityFreeSling::deactivateSling() {
    // Whatever was awaited, the bird's touch or the stage's moves and release: no listener outlives a game.
    mListeners.reset();
    // A drag cut short ends here without a shot: the bird returns to rest and no body is created.
    mBirdInSling->setVisible(false);
    mBirdInSling->setX(mBirdInSlingStartX);
    mBirdInSling->setY(mBirdInSlingStartY);
    hideDots();
}

void GravityFreeSling::hideDots() {
    for (auto& dot : mDot)
        dot->setVisible(false);
}

void GravityFreeSling::showSling() {
    mImgSling->setVisible(true);
}

void GravityFreeSling::hideSling() {
    mImgSling->setVisible(false);
}

void GravityFreeSling::queueBird(const BodyUserData& bird) {
    // Destroyed at the start of the next frame: the world cannot change inside its step.
    mPhysx->mBirdsToRemove.push_back(bird.birdIndex);
}

void GravityFreeSling::poof(const BodyUserData& bird) {
    queueBird(bird);
    mApp->mSoundManager->playBirdPoof();
    // The queued bird keeps its body and picture until the next removal, so its position can still
    // be read here. The world sprite holds the effect until the effect's own timer removes it.
    mPhysx->addChild(std::make_shared<ExplosionPff>(*mPhysx, bird.image->x(), bird.image->y()));
}
