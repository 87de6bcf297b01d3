/*
 * Runs one shot from loading to the miss that may follow it. loadBird shows the bird and waits for
 * a press; birdClick then listens on the stage, birdMove keeps the bird between the two rings and
 * draws the predicted path, and birdRelease swaps the picture for a Box2D body. TracingWorld
 * reports a lost bird through onBirdMissTheTarget, which loads the next shot or asks for a new
 * task. setupSling comes first, as it sets the radius and start point used later. The dots keep
 * their positions while hidden, and the next load copies them into the marks.
 */
#include "utils/physics/TracingSling.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Graphics.h"
#include "platform/MouseEvent.h"
#include "platform/Runtime.h"
#include "platform/SimpleButton.h"
#include "platform/Stage.h"
#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/TracingWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <cmath>

namespace {

// To the nearest whole pixel, halves upward.
double roundPixel(double v) {
    return std::floor(v + 0.5);
}

} // namespace

TracingSling::TracingSling(const TracingSlingData& data, TracingWorld& world, Main* app,
                           IGameScreenHost* gameView)
    : mData(data), mWorld(&world), mApp(app), mGameView(gameView), mSlingX(data.slingX), mSlingY(data.slingY),
      mSlingR(data.slingR), mSlingVelocity(data.slingVelocity) {
    mBirdInSling = std::make_shared<BitmapSprite>(AssetFactory::BirdInSling.newBitmap(), true, 0, true);
    mBirdInSling->setVisible(false);
    // The dots over the marks of the last shot.
    for (auto& trace : mTrace) {
        trace = AssetFactory::BirdTrace2.newBitmap();
        trace->setVisible(false);
        trace->setSmoothing(true);
        mWorld->addChild(trace);
    }
    for (auto& dot : mDot) {
        dot = AssetFactory::BirdTrjectory2.newBitmap();
        dot->setVisible(false);
        dot->setSmoothing(true);
        mWorld->addChild(dot);
    }
}

TracingSling::~TracingSling() = default;

void TracingSling::setupSling() {
    mBirdWorldRadius = mBirdRadius / mWorld->mWorldScale;
    auto rings = std::make_shared<platform::Sprite>();
    rings->graphics().lineStyle(AppSettings::DESIGN_SLING_RADIUS_THICKNESS,
                                AppSettings::DESIGN_SLING_RADIUS_COLOR, 1);
    rings->graphics().drawCircle(0, 0, mSlingR);
    rings->graphics().drawCircle(0, 0, mSlingMinR);
    rings->setX(mSlingX);
    rings->setY(mSlingY);
    mWorld->addChild(rings);
    // cos(2.5) is about -0.80 and sin(2.5) about 0.60, so with an inner radius of 40 and startSide
    // -1 the start is 32 px right of the centre and 24 px below it, a point that birdMove also
    // allows.
    mBirdStartX = mSlingX + mData.startSide * mSlingMinR * std::cos(2.5);
    mBirdStartY = mSlingY + mSlingMinR * std::sin(2.5);
    mBirdInSling->setX(mBirdStartX);
    mBirdInSling->setY(mBirdStartY);
    mBirdInSling->setVisible(false);
    mGameView->addBirdInSling(mBirdInSling);
}

bool TracingSling::firstSuccess() const {
    return (*mApp->mGameEngine).*mData.firstSuccess;
}

bool TracingSling::recreationOffered() const {
    // The count belongs to the layout, not to the answer: with three shots per answer the sixth
    // miss uses up the second answer, so the button appears at the third reload.
    return mWorld->mEnableLevelRecreation && mWorld->mNumberOfMissesSinceLevelCreated >= 6;
}

void TracingSling::reloadBird() {
    if (recreationOffered())
        mGameView->setRecreateLevelButtonVisible(true);
    mShotsFiredAfterReload = 0;
    loadBird();
    reloaded();
}

void TracingSling::activateNextBird() {
    if (recreationOffered())
        mGameView->setRecreateLevelButtonVisible(true);
    loadBird();
}

void TracingSling::loadBird() {
    mBirdInSling->setVisible(true);
    mListeners.add(*mBirdInSling, platform::MouseEvent::MOUSE_DOWN, this, &TracingSling::birdClick);
    if (mFirstBirdOnCurrentLevelLaunched) {
        // Where the last bird was let go.
        showOldTrace();
    } else {
        mBirdInSling->setX(mBirdStartX);
        mBirdInSling->setY(mBirdStartY);
    }
    if (!firstSuccess()) {
        // Before the first success the start point overrides the last release point, and it is set
        // before hintWhileLoading, whose default reads the bird's position.
        mBirdInSling->setX(mBirdStartX);
        mBirdInSling->setY(mBirdStartY);
        const platform::Point hint = hintWhileLoading();
        mGameView->moveHint(hint.x, hint.y);
        mGameView->showHint();
        hideOldTrace();
    }
}

platform::Point TracingSling::hintWhileLoading() const {
    return {mBirdInSling->x() + 25, mBirdInSling->y() - 190};
}

void TracingSling::birdClick(platform::MouseEvent& e) {
    // The bird is centred on its origin, so this is the finger's offset from its centre.
    mDeltaX = -e.localX;
    mDeltaY = -e.localY;
    if (recreationOffered())
        mGameView->setRecreateLevelButtonVisible(false);
    platform::Stage& stage = platform::Runtime::get().stage();
    mListeners.add(stage, platform::MouseEvent::MOUSE_MOVE, this, &TracingSling::birdMove);
    mListeners.add(stage, platform::MouseEvent::MOUSE_UP, this, &TracingSling::birdRelease);
    mBirdInSling->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &TracingSling::birdClick);
    if (!firstSuccess()) {
        const platform::Point hint = hintWhileGrabbing();
        mGameView->moveHint(hint.x, hint.y);
        showFirstTrace();
    }
    // Applied at once, so the bird is inside the band and the dots show even if the finger never
    // moves before the release.
    birdMove(e);
}

void TracingSling::birdMove(platform::MouseEvent&) {
    double x = mWorld->mouseX() + mDeltaX;
    double y = mWorld->mouseY() + mDeltaY;
    const double dx = x - mSlingX, dy = y - mSlingY;
    const double d2 = dx * dx + dy * dy;
    const double a = std::atan2(dy, dx);
    // Onto the nearer ring when outside the band between them, on the finger's ray from the centre.
    if (d2 > mSlingR * mSlingR) {
        x = roundPixel(mSlingX + mSlingR * std::cos(a));
        y = roundPixel(mSlingY + mSlingR * std::sin(a));
    }
    // With rings of 40 and 140, a finger 10 px right of the centre puts the bird 40 px right, and
    // one 200 px right puts it at 140. At the exact centre atan2 gives 0, so the bird goes
    // straight right onto the inner ring.
    if (d2 < mSlingMinR * mSlingMinR) {
        x = roundPixel(mSlingX + mSlingMinR * std::cos(a));
        y = roundPixel(mSlingY + mSlingMinR * std::sin(a));
    }
    mBirdInSling->setX(x);
    mBirdInSling->setY(y);

    // Reads the position just set. birdRelease uses the same function, so the shot leaves with the
    // velocity the dots were drawn for.
    const b2Vec2 v = launchVelocity();
    const double dt = mTimeStep;
    const double g = mWorld->mWorld->GetGravity().y;
    const double scale = mWorld->mWorldScale;
    const double ox = mData.dotsFromBird ? x : mSlingX;
    const double oy = mData.dotsFromBird ? y : mSlingY;
    for (int k = 0; k < DOT_COUNT; ++k) {
        // Where a body from the origin is after n steps, its velocity updated before its position in each.
        const double n = mData.firstDotSteps + mData.dotSteps * k;
        auto& dot = *mDot[static_cast<std::size_t>(k)];
        dot.setVisible(true);
        dot.setX((ox / scale + n * v.x * dt) * scale - mDotHalfWidth);
        // Gravity adds g * dt to the velocity before each move, so its share after n steps is 1 +
        // 2 + ... + n = n * (n + 1) / 2 times g * dt * dt, which is 210 times for n = 20. The dots
        // match the flight only while the world steps by the same time.
        dot.setY((oy / scale + n * v.y * dt + n * (n + 1) / 2 * g * dt * dt) * scale - mDotHalfHeight);
    }
}

// The factor's sign sets the direction: with -0.19, a pull of 50 px right and 20 px down gives
// (-9.5, -3.8) m/s, up and to the left.
b2Vec2 TracingSling::launchVelocity() const {
    return b2Vec2(static_cast<float>((mBirdInSling->x() - mSlingX) * mSlingVelocity),
                  static_cast<float>((mBirdInSling->y() - mSlingY) * mSlingVelocity));
}

void TracingSling::birdRelease(platform::MouseEvent&) {
    platform::Stage& stage = platform::Runtime::get().stage();
    stage.removeEventListener(platform::MouseEvent::MOUSE_MOVE, this, &TracingSling::birdMove);
    stage.removeEventListener(platform::MouseEvent::MOUSE_UP, this, &TracingSling::birdRelease);
    const double scale = mWorld->mWorldScale;
    createBird(mBirdInSling->x() / scale, mBirdInSling->y() / scale, launchVelocity());
    mBirdInSling->setVisible(false);
    mFirstBirdOnCurrentLevelLaunched = true;
    // Only the visibility changes; showOldTrace needs the positions at the next load.
    hideDots();
    hideOldTrace();
    ++mShotsFiredAfterReload;
    mGameView->enableAnswerInput();
    mApp->mSoundManager->playWhoosh();
    released();
}

void TracingSling::createBird(double x, double y, const b2Vec2& velocity) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(x), static_cast<float>(y));
    auto record = std::make_unique<BodyUserData>();
    record->objectID = mData.birdObjectID;
    record->image = std::make_shared<BitmapSprite>(AssetFactory::Bird.newBitmap(), true, 0, true);
    mWorld->addChild(record->image);
    b2CircleShape circle;
    circle.m_radius = static_cast<float>(mBirdWorldRadius);
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = static_cast<float>(mData.birdDensity);
    fixture.friction = static_cast<float>(mData.birdFriction);
    fixture.restitution = static_cast<float>(mData.birdRestitution);
    b2Body* bird = mWorld->mWorld->createBody(def, std::move(record));
    bird->CreateFixture(&fixture);
    bird->SetLinearVelocity(velocity);
    // The world tracks a single bird and this overwrites the pointer without destroying anything,
    // so the previous bird must be gone by now. Clearing the flag below keeps an old fade from
    // touching the new bird.
    mWorld->mBird = bird;
    mWorld->mFadeOutCurrentBird = false;
}

void TracingSling::onBirdMissTheTarget() {
    ++mWorld->mNumberOfMissesSinceLevelCreated;
    // The shot was counted at its release: after the first and second miss another bird is loaded,
    // after the third the shots are used up.
    if (mShotsFiredAfterReload < mNumberOfShotsPerReload) {
        activateNextBird();
        return;
    }
    shotsUsedUp();
    if (!firstSuccess())
        mGameView->hideHint();
    // A request only: TracingWorld::pauseFadeAndRemovals takes the frame listener off when it next
    // sees the flag, so a removal under way in the current call is still finished.
    mWorld->mPausePhysics = true;
    mGameView->showTask(true);
}

// Box2D calls this in the middle of a step, when bodies can be neither made nor destroyed, so
// birdTouched has to leave such work to flags handled between steps.
void TracingSling::BeginContact(b2Contact* contact) {
    const BodyUserData& a = BodyUserData::of(*contact->GetFixtureA()->GetBody());
    const BodyUserData& b = BodyUserData::of(*contact->GetFixtureB()->GetBody());
    // The library decides which fixture comes first.
    if (a.objectID == mData.birdObjectID)
        birdTouched(a, b, true);
    if (b.objectID == mData.birdObjectID)
        birdTouched(b, a, false);
}

void TracingSling::reset() {
    mWorld->mRemoveBird = false;
    mWorld->mBird = nullptr;
}

void TracingSling::deactivateSling() {
    // Also ends a pull in progress, since the stage listeners were added through the same scope.
    mListeners.reset();
    mBirdInSling->setVisible(false);
    mBirdInSling->setX(mSlingX);
    mBirdInSling->setY(mSlingY);
    hideDots();
    hideOldTrace();
}

void TracingSling::hideDots() {
    for (auto& dot : mDot)
        dot->setVisible(false);
}

void TracingSling::showOldTrace() {
    // The dots still stand where the last aim before the release put them.
    for (std::size_t k = 0; k < mTrace.size(); ++k) {
        mTrace[k]->setX(mDot[k]->x());
        mTrace[k]->setY(mDot[k]->y());
        mTrace[k]->setVisible(true);
    }
}

void TracingSling::showFirstTrace() {
    for (std::size_t k = 0; k < mTrace.size(); ++k) {
        mTrace[k]->setX(mData.firstTrace[k].x);
        mTrace[k]->setY(mData.firstTrace[k].y);
        mTrace[k]->setVisible(true);
    }
}

void TracingSling::hideOldTrace() {
    for (auto& trace : mTrace)
        trace->setVisible(false);
}
