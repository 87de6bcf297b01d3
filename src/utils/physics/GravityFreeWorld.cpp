/*
 * Tracks flying birds by slot number and runs the split wheel on those numbers. createBird fills a
 * slot with a body and a picture; contacts and limits merely add slots to mBirdsToRemove, and
 * removeQueuedBirds later destroys them and lets birdGone decide whether the wheel closes. The
 * wheel's state is mSplitUseCount with three remembered slots, which onSplitWheel,
 * splitSelectedBird and birdGone share. Removal has to happen between physics steps, because the
 * engine forbids destroying bodies during one.
 */
#include "utils/physics/GravityFreeWorld.h"

#include "app/Main.h"
#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"
#include "utils/physics/BirdSplit.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_polygon_shape.h>

GravityFreeWorld::GravityFreeWorld(Main* app, IGameScreenHost* gameView, bool showTaskWhenWheelCloses)
    : mApp(app), mGameView(gameView), mBirdMaxX(Main::GAME_WIDTH + 20),
      mShowTaskWhenWheelCloses(showTaskWhenWheelCloses) {
    createWorld();
    // 9 / 30 = 0.3 metres; createBird and the spacing of a split both use it.
    mBirdWorldRadius = mBirdRadius / mWorldScale;
}

GravityFreeWorld::~GravityFreeWorld() = default;

void GravityFreeWorld::createWorld() {
    // Bodies belong to the world, so replacing it while birds or the floor exist would leave
    // mBirds and mUserDataFloor pointing at freed objects.
    mWorld = std::make_unique<PhysicsWorld>(b2Vec2(0, 0));
}

void GravityFreeWorld::createWalls() {
    auto floor = std::make_unique<BodyUserData>();
    floor->objectID = OBJECT_ID_FLOOR;
    // Taken before ownership moves to the body in the call below, which leaves floor empty.
    mUserDataFloor = floor.get();
    // Its top edge 20 pixels above the bottom of the design.
    createStaticCollisionBox(-10000, 780, 20000, 120, std::move(floor));
}

b2Body* GravityFreeWorld::createStaticCollisionBox(double x, double y, double width, double height,
                                                   std::unique_ptr<BodyUserData> userData) {
    return mWorld->createSensorBox(x, y, width, height, std::move(userData));
}

unsigned GravityFreeWorld::createBird(double x, double y, const b2Vec2& velocity) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(x), static_cast<float>(y));
    auto record = std::make_unique<BodyUserData>();
    record->objectID = OBJECT_ID_BIRD;
    record->image = std::make_shared<BitmapSprite>(AssetFactory::Bird.newBitmap(), true, 0, true);
    record->birdIndex = getNextFreeBirdIndex();
    // Copied because the record is handed over to the body before the slot is needed again.
    const unsigned slot = record->birdIndex;
    addChild(record->image);
    b2FixtureDef material;
    material.density = 1;
    material.friction = 0;
    material.restitution = 1;
    b2Body* bird = mWorld->createCircle(def, mBirdWorldRadius, material, std::move(record));
    bird->SetLinearVelocity(velocity);
    // The free index is never beyond the end, so the list grows without gaps: slots {bird, empty,
    // bird} give 1 and are refilled, {bird, bird} give 2 and append.
    if (slot == mBirds.size())
        mBirds.push_back(bird);
    else
        mBirds[slot] = bird;
    return slot;
}

unsigned GravityFreeWorld::getNextFreeBirdIndex() const {
    for (std::size_t i = 0; i < mBirds.size(); ++i) {
        if (!mBirds[i])
            return static_cast<unsigned>(i);
    }
    return static_cast<unsigned>(mBirds.size());
}

void GravityFreeWorld::splitSelectedBird(unsigned index, int direction) {
    // A remembered slot may have been emptied since, in which case there is nothing to split.
    if (index >= mBirds.size() || !mBirds[index])
        return;
    // Refers to the body, not to the list's element, so it stays valid when createBird below makes
    // the list grow.
    b2Body& bird = *mBirds[index];
    b2Vec2 v = bird.GetLinearVelocity();
    // The old speed, whatever the direction. A bird at speed 10 leaves with (0, -14.14) for N or
    // (10, -10) for NO, which is the same new speed; a second split brings it to about 20.
    const double f = std::sqrt(double(v.x) * v.x + double(v.y) * v.y);
    // 1.414 on the axes, the speed times the square root of 2 on the diagonals; y points down.
    const double axis = 1.414 * f;
    double vx = v.x, vy = v.y;
    switch (direction) {
    case N:
        vx = 0, vy = -axis;
        break;
    case NO:
        vx = f, vy = -f;
        break;
    case O:
        vx = axis, vy = 0;
        break;
    case SO:
        vx = f, vy = f;
        break;
    case S:
        vx = 0, vy = axis;
        break;
    case SW:
        vx = -f, vy = f;
        break;
    case W:
        vx = -axis, vy = 0;
        break;
    case NW:
        vx = -f, vy = -f;
        break;
    // An unknown direction keeps the velocity, but the two extra birds are still made.
    default:
        break;
    }
    v.Set(static_cast<float>(vx), static_cast<float>(vy));
    bird.SetLinearVelocity(v);
    // Uses the new velocity, so the trio fans out round the chosen direction. The extra birds
    // start 3 * 0.3 = 0.9 metres away at 45 degrees to either side, about 1.27 metres from each
    // other, so birds 0.6 metres wide do not overlap at the start.
    const auto beside =
        birdsBeside(bird.GetPosition(), v, 3 * mBirdWorldRadius, mPositionAngle, mVelocityAngle);
    // Only the first use of a shot keeps the new birds: the wheel waits for them.
    const unsigned first = createBird(beside[0].x, beside[0].y, beside[0].velocity);
    if (mSplitUseCount == 0)
        mLastSplitBirdIndex1 = static_cast<int>(first);
    const unsigned second = createBird(beside[1].x, beside[1].y, beside[1].velocity);
    if (mSplitUseCount == 0)
        mLastSplitBirdIndex2 = static_cast<int>(second);
}

// The first use turns one bird into three, the second turns those three into up to nine. Without a
// fired bird the count stays at zero and the use is not spent.
void GravityFreeWorld::onSplitWheel(int direction) {
    if (mSplitUseCount == 0) {
        if (mLastFiredBirdIndex != -1) {
            splitSelectedBird(static_cast<unsigned>(mLastFiredBirdIndex), direction);
            // Raised after the split, because splitSelectedBird remembers the new slots only while
            // the count is zero.
            ++mSplitUseCount;
        }
    } else if (mSplitUseCount == 1) {
        // Counted first, so that these splits keep the first use's birds.
        mSplitUseCount = 2;
        // Birds that went after the first use were set to -1 by birdGone and are passed over.
        for (const int slot : {mLastSplitBirdIndex1, mLastFiredBirdIndex, mLastSplitBirdIndex2}) {
            if (slot != -1)
                splitSelectedBird(static_cast<unsigned>(slot), direction);
        }
    }
}

void GravityFreeWorld::onSplitWheelNButtonClick() {
    onSplitWheel(N);
}
void GravityFreeWorld::onSplitWheelNOButtonClick() {
    onSplitWheel(NO);
}
void GravityFreeWorld::onSplitWheelOButtonClick() {
    onSplitWheel(O);
}
void GravityFreeWorld::onSplitWheelSOButtonClick() {
    onSplitWheel(SO);
}
void GravityFreeWorld::onSplitWheelSButtonClick() {
    onSplitWheel(S);
}
void GravityFreeWorld::onSplitWheelSWButtonClick() {
    onSplitWheel(SW);
}
void GravityFreeWorld::onSplitWheelWButtonClick() {
    onSplitWheel(W);
}
void GravityFreeWorld::onSplitWheelNWButtonClick() {
    onSplitWheel(NW);
}

void GravityFreeWorld::onSplitWheelButtonClick(int direction) {
    using Handler = void (GravityFreeWorld::*)();
    // In the order of Direction, which starts at 1: O is 3 and picks entry 2. The two must change
    // together, and a direction outside 1 to 8 would index past the table.
    static constexpr Handler handlers[] = {
        &GravityFreeWorld::onSplitWheelNButtonClick, &GravityFreeWorld::onSplitWheelNOButtonClick,
        &GravityFreeWorld::onSplitWheelOButtonClick, &GravityFreeWorld::onSplitWheelSOButtonClick,
        &GravityFreeWorld::onSplitWheelSButtonClick, &GravityFreeWorld::onSplitWheelSWButtonClick,
        &GravityFreeWorld::onSplitWheelWButtonClick, &GravityFreeWorld::onSplitWheelNWButtonClick};
    (this->*handlers[direction - 1])();
}

void GravityFreeWorld::setBirdLimits(double minY, double minX, double maxX) {
    // There is no limit at the bottom, where the floor sensor lies.
    mBirdMinX = minX - 20;
    mBirdMaxX = maxX + 20;
    mBirdMinY = minY - 20;
}

void GravityFreeWorld::resetShot() {
    // Birds still in flight are left alone, but with -1 here neither the wheel nor birdGone
    // connects them with a shot.
    mLastFiredBirdIndex = -1;
    mLastSplitBirdIndex1 = -1;
    mLastSplitBirdIndex2 = -1;
    mSplitUseCount = 0;
}

void GravityFreeWorld::removeQueuedBirds() {
    if (mBirdsToRemove.empty())
        return;
    // A queued bird holds its slot until this loop, so createBird cannot have given the number to
    // a newer bird in between.
    for (const unsigned slot : mBirdsToRemove) {
        // A bird queued twice (two contacts, or a contact and a limit) finds its slot empty the second time.
        if (slot >= mBirds.size() || !mBirds[slot])
            continue;
        b2Body* bird = mBirds[slot];
        // Read before destroyBody, which frees the record together with the body; the picture has
        // to be taken off first for the same reason.
        const unsigned birdIndex = BodyUserData::of(*bird).birdIndex;
        removeChild(BodyUserData::of(*bird).image);
        mWorld->destroyBody(bird);
        mBirds[birdIndex] = nullptr;
        birdGone(birdIndex);
    }
    mBirdsToRemove = {};
}

void GravityFreeWorld::birdGone(unsigned slot) {
    const int b = static_cast<int>(slot);
    // Say the shot is slots 0, 1 and 2 and they go in the order 1, 0, 2: the first two only become
    // -1, and the third finds all three gone and closes the wheel. At a count of 2 neither branch
    // runs.
    if (mSplitUseCount == 1) {
        int* tracked = b == mLastFiredBirdIndex    ? &mLastFiredBirdIndex
                       : b == mLastSplitBirdIndex1 ? &mLastSplitBirdIndex1
                       : b == mLastSplitBirdIndex2 ? &mLastSplitBirdIndex2
                                                   : nullptr;
        // Only the last of the shot's three birds closes the wheel: birds of older shots that go later
        // leave it alone, so it closes once per shot.
        if (!tracked)
            return;
        *tracked = -1;
        if (mLastFiredBirdIndex == -1 && mLastSplitBirdIndex1 == -1 && mLastSplitBirdIndex2 == -1)
            mGameView->hideSplitBirdWheel(mShowTaskWhenWheelCloses);
    } else if (mSplitUseCount == 0 && b == mLastFiredBirdIndex) {
        // The shot was never split, so its single bird leaving ends it.
        mGameView->hideSplitBirdWheel(mShowTaskWhenWheelCloses);
    }
}

void GravityFreeWorld::queueBirdsPastLimits() {
    for (std::size_t i = 0; i < mBirds.size(); ++i) {
        if (!mBirds[i])
            continue;
        // Limits are in pixels and are tested against the picture, so a bird is judged by where
        // the frame last put it. A bird exactly on a limit stays.
        const auto& image = *BodyUserData::of(*mBirds[i]).image;
        if (image.x() < mBirdMinX || image.x() > mBirdMaxX || image.y() < mBirdMinY)
            mBirdsToRemove.push_back(static_cast<unsigned>(i));
    }
}

void GravityFreeWorld::destroyAllBirds() {
    // Emptied first: the slots are about to be free for new birds, and a leftover number would
    // destroy one of those.
    mBirdsToRemove = {};
    // By reference, so that clearing it empties the slot in the list itself. birdGone is not
    // called, so the wheel and the shot's remembered slots stay as they are.
    for (b2Body*& bird : mBirds) {
        if (!bird)
            continue;
        removeChild(BodyUserData::of(*bird).image);
        mWorld->destroyBody(bird);
        bird = nullptr;
    }
}
