// The Rove Rozo sling: loading, aiming with the finger, the dots of the path, the release, the split, and
// what each contact of the world means.

#include "physics/PhysicsFixture.h"

#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "platform/Stage.h"
#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"
#include "utils/Board.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "utils/physics/ExplosionPff.h"
#include "utils/physics/rove_rozo/AI.h"
#include "utils/physics/rove_rozo/Sling.h"

#include <box2d/b2_contact.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <string>

using namespace physicstest;

namespace {

// Loading, pulling and letting go put a body into the sling's mBirds, and mLastFiredBirdIndex
// names its slot. A bird that ends is first listed in mBirdsToRemove, and the next updateWorld
// sets its slot to null, so other indices stay valid. The tests follow that path with the finger,
// or start in the middle of it with createBird, a hand-filled queue or a contact given straight to
// BeginContact.
class SlingTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The plain pointer is taken before the move, since the app owns the recorder from then
        // on; mSounds is good only while the app keeps it. The swap comes before activate, so
        // sounds from there on are recorded too.
        auto sounds = std::make_unique<RecordingSoundManager>();
        mSounds = sounds.get();
        mApp->mSoundManager = std::move(sounds);
        game().activate(0);
        // As after a right answer: the board closed until the bird is off.
        game().mBoard->disablePainting();
    }

    Sling& sling() { return *field().mSling; }
    BitmapSprite& birdInSling() { return *sling().mBirdInSling; }
    bool boardOpen() { return game().mBoard->hasEventListener(platform::MouseEvent::MOUSE_DOWN); }

    // Loads the bird, grabs it at its centre, pulls it to the finger and lets go there.
    b2Body& shoot(double x, double y) {
        sling().reloadBird();
        down(150, 650);
        move(x, y);
        up(x, y);
        return *sling().mBirds.at(sling().mLastFiredBirdIndex);
    }
    unsigned birdsFlying() const {
        const auto& birds = mPhysx->mSling->mBirds;
        // A removed bird leaves a null slot behind, so the entries that are not null are counted
        // instead of taking the list's size.
        return static_cast<unsigned>(std::count_if(birds.begin(), birds.end(), [](b2Body* b) { return b; }));
    }

    RecordingSoundManager* mSounds = nullptr;
};

TEST_F(SlingTest, TheBirdFollowsTheFingerWithinTheSlingsReachAndFliesOffTowardsItsCentre) {
    struct Case {
        double fingerX, fingerY;
        double birdX, birdY;
        double vx, vy;
    };
    // The bird leaves with 0.19 metres per second for each pixel between it and the centre (160,
    // 650), y pointing down. At (80, 590) that is 80 * 0.19 = 15.2 and 60 * 0.19 = 11.4; at y
    // 749.78 it is -99.78 * 0.19 = -18.958. The resting place is 10 pixels off the centre, so even
    // an unpulled bird gets 1.9.
    const Case cases[] = {
        {0, 650, 60, 650, 19, 0},
        // Right of the resting place: held at x 150.
        {300, 650, 150, 650, 1.9, 0},
        // Beyond the circle below the centre: on the circle, then held at x 150 with the circle's y.
        {160, 800, 150, 749.78, 1.9, -18.958},
        {80, 590, 80, 590, 15.2, 11.4},
        // Released where it rests.
        {150, 650, 150, 650, 1.9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "finger " << c.fingerX << ", " << c.fingerY);
        sling().reloadBird();
        EXPECT_TRUE(birdInSling().visible());
        down(150, 650);
        move(c.fingerX, c.fingerY);
        EXPECT_NEAR(birdInSling().x(), c.birdX, 0.005);
        EXPECT_NEAR(birdInSling().y(), c.birdY, 0.005);
        EXPECT_TRUE(sling().mDot[0]->visible());

        const int bodies = world().GetBodyCount();
        up(c.fingerX, c.fingerY);
        ASSERT_EQ(world().GetBodyCount(), bodies + 1);
        const b2Body& bird = *sling().mBirds.at(sling().mLastFiredBirdIndex);
        EXPECT_NEAR(bird.GetPosition().x * 30, c.birdX, 0.005);
        EXPECT_NEAR(bird.GetPosition().y * 30, c.birdY, 0.005);
        EXPECT_NEAR(bird.GetLinearVelocity().x, c.vx, 0.001);
        EXPECT_NEAR(bird.GetLinearVelocity().y, c.vy, 0.001);
        // Back at rest and empty; the dots gone.
        EXPECT_FALSE(birdInSling().visible());
        EXPECT_EQ(birdInSling().x(), 150);
        EXPECT_EQ(birdInSling().y(), 650);
        for (const auto& dot : sling().mDot)
            EXPECT_FALSE(dot->visible());
        EXPECT_EQ(mSounds->played.back(), "whoosh");
        sling().reset();
    }
}

TEST_F(SlingTest, AGrabKeepsTheBirdUnderTheFingerShowsTheTaskAndTheReleaseOpensTheBoard) {
    // A wider screen: the game is scaled and moved, the sling works in design pixels.
    rt.stage().resize(2436, 1125);
    // Without this the test could pass on a stage where design and stage pixels are the same, and
    // would show nothing about the conversion.
    ASSERT_NE(onStage(150, 650).x, 150);
    mApp->mGameEngine->mFirstBirdLaunched = false;
    game().mBtnShowNotepad->setVisible(false);
    sling().reloadBird();
    // Off the bird's centre: no jump to the finger.
    down(155, 645);
    EXPECT_EQ(birdInSling().x(), 150);
    EXPECT_EQ(birdInSling().y(), 650);
    for (const auto& dot : sling().mDot)
        EXPECT_TRUE(dot->visible());
    EXPECT_TRUE(mApp->mGameEngine->mFirstBirdLaunched);
    // The next task is shown at the grab; writing waits for the release.
    EXPECT_TRUE(game().mBtnShowNotepad->visible());
    EXPECT_FALSE(boardOpen());

    // The grab was 5 right of and 5 above the bird. With this offset kept, the finger at (105,
    // 675) holds the bird at (100, 680), which is within reach, so nothing is cut off.
    move(105, 675);
    EXPECT_NEAR(birdInSling().x(), 100, 1e-9);
    EXPECT_NEAR(birdInSling().y(), 680, 1e-9);
    up(105, 675);
    EXPECT_TRUE(boardOpen());
    ASSERT_EQ(birdsFlying(), 1u);
    EXPECT_NEAR(sling().mBirds[0]->GetPosition().x * 30, 100, 1e-4);
}

TEST_F(SlingTest, NoListenerOutlivesAReleaseOrADeactivation) {
    // Makes the bird visible by hand, so that a leftover listener would have something to grab,
    // and hides it again afterwards. Both the body count and the bird's place must stay as they
    // were, which covers the release as well as the pull.
    auto nothingAwaited = [&] {
        const int bodies = world().GetBodyCount();
        // A touch where the loaded bird would be, then a pull and a release.
        birdInSling().setVisible(true);
        down(150, 650);
        move(60, 650);
        up(60, 650);
        birdInSling().setVisible(false);
        EXPECT_EQ(world().GetBodyCount(), bodies);
        EXPECT_EQ(birdInSling().x(), 150);
        EXPECT_EQ(birdInSling().y(), 650);
    };
    {
        SCOPED_TRACE("released");
        shoot(60, 650);
        nothingAwaited();
    }
    {
        SCOPED_TRACE("deactivated while loaded");
        sling().reloadBird();
        sling().deactivateSling();
        EXPECT_FALSE(birdInSling().visible());
        nothingAwaited();
    }
    {
        SCOPED_TRACE("stopped while aiming");
        sling().reloadBird();
        down(150, 650);
        move(100, 700);
        // The finger is still down when the world stops, so the bird and the dots have to be put
        // away without a release.
        field().stopPhysics();
        EXPECT_FALSE(birdInSling().visible());
        EXPECT_EQ(birdInSling().x(), 150);
        EXPECT_EQ(birdInSling().y(), 650);
        for (const auto& dot : sling().mDot)
            EXPECT_FALSE(dot->visible());
        const int bodies = world().GetBodyCount();
        // The rest of the interrupted gesture, with no new press: it would reach a move or release
        // listener left over from the aim.
        move(60, 650);
        up(60, 650);
        EXPECT_EQ(world().GetBodyCount(), bodies);
        EXPECT_EQ(birdInSling().x(), 150);
        nothingAwaited();
    }
    // The next load works again.
    shoot(60, 650);
    EXPECT_EQ(birdsFlying(), 1u);
}

TEST_F(SlingTest, TheDotsLieOnTheFlightAtNormalSpeedEvenDuringATimeWarp) {
    // A quarter of the normal step. The dots must not follow it: they belong to steps of 1/60 s,
    // which the loop below replays.
    field().mTimeStep = 1.0 / 240;
    sling().reloadBird();
    down(150, 650);
    move(60, 650);
    // The first dot is the bird after 20 steps: x is 60 + 19 * 20 / 60 * 30 = 250. Box2D changes
    // the speed before the place in a step, so the fall is 9.81 * (1 + 2 + ... + 20) / 3600 * 30 =
    // 17.17 pixels, which gives y 667.17.
    EXPECT_NEAR(sling().mDot[0]->x(), 250, 1e-4);
    EXPECT_NEAR(sling().mDot[0]->y(), 667.17, 0.005);

    // Upwards over the carts, so nothing is met on the way.
    move(75, 700);
    std::vector<platform::Point> dots;
    for (const auto& dot : sling().mDot)
        dots.push_back({dot->x(), dot->y()});
    up(75, 700);
    const b2Body& bird = *sling().mBirds.at(sling().mLastFiredBirdIndex);
    // Dot k stands for step 20 + 10 * k, so the nine dots are compared at steps 20, 30 and so on
    // to 100. The world is stepped directly with 1/60, which leaves mTimeStep out of it.
    for (int step = 1, k = 0; k < 9; ++step) {
        world().step(1.0 / 60);
        if (step != 20 + 10 * k)
            continue;
        SCOPED_TRACE(testing::Message() << "dot " << k);
        EXPECT_NEAR(bird.GetPosition().x * 30, dots[k].x, 0.5);
        EXPECT_NEAR(bird.GetPosition().y * 30, dots[k].y, 0.5);
        ++k;
    }
    // An empty queue shows that the bird met nothing that ends it, so the comparison was with a
    // free flight.
    EXPECT_TRUE(sling().mBirdsToRemove.empty());
}

TEST_F(SlingTest, OnlyTheSecondLaunchSinceAStartOrASplitOffersTheSplit) {
    const platform::DisplayObject& button = *game().mBtnSplitBird;
    shoot(60, 650);
    EXPECT_EQ(sling().mBirdsLaunchedSinceSplit, 1);
    EXPECT_FALSE(button.visible());
    shoot(70, 640);
    EXPECT_EQ(sling().mBirdsLaunchedSinceSplit, 2);
    EXPECT_TRUE(button.visible());
    const unsigned last = sling().mLastFiredBirdIndex;
    field().onSplitBirdButtonClick();
    EXPECT_EQ(sling().mBirdsLaunchedSinceSplit, 0);
    EXPECT_FALSE(button.visible());

    shoot(70, 660);
    EXPECT_EQ(sling().mBirdsLaunchedSinceSplit, 1);
    EXPECT_FALSE(button.visible());
    shoot(70, 660);
    EXPECT_TRUE(button.visible());
    // A clone of the split that ends its flight leaves the button; the last fired bird's end hides it.
    unsigned clone = 0;
    // Takes the first slot in use that holds neither the bird split earlier nor the latest one
    // fired. at() throws if the search runs past the end.
    while (clone == last || clone == sling().mLastFiredBirdIndex || !sling().mBirds.at(clone))
        ++clone;
    sling().mBirdsToRemove = {clone};
    updateWorld();
    EXPECT_TRUE(button.visible());
    sling().mBirdsToRemove = {sling().mLastFiredBirdIndex};
    updateWorld();
    EXPECT_FALSE(button.visible());

    // After the last fired bird's end one launch brings the button back, while after the split it
    // took two.
    shoot(70, 660);
    EXPECT_TRUE(button.visible());
    field().stopPhysics();
    EXPECT_EQ(sling().mBirdsLaunchedSinceSplit, 0);
    EXPECT_FALSE(button.visible());
}

TEST_F(SlingTest, TheSplitAddsTwoBirdsBesideTheLastFiredOneFlyingTenDegreesApart) {
    const double quarter = std::numbers::pi / 4, tenDegrees = std::numbers::pi / 18;
    // One velocity points right and up, the other left and down, so an angle taken without regard
    // to the signs would fail.
    for (const b2Vec2 v : {b2Vec2(15, -6), b2Vec2(-3, 8)}) {
        SCOPED_TRACE(testing::Message() << "velocity " << v.x << ", " << v.y);
        // A clone of an earlier split flies too; it is not the last fired bird.
        sling().createBird(3, 4, b2Vec2(1, 0));
        // The order fixes the slots: the older clone is 0, the last fired bird 1, and the two new
        // clones are then expected in 2 and 3.
        sling().mLastFiredBirdIndex = sling().createBird(10, 12, v);
        const unsigned last = sling().mLastFiredBirdIndex;
        mSounds->played.clear();
        field().onSplitBirdButtonClick();
        ASSERT_EQ(birdsFlying(), 4u);
        EXPECT_EQ(sling().mLastFiredBirdIndex, last);
        EXPECT_EQ(mSounds->played, std::vector<std::string>{"split"});

        const b2Body& split = *sling().mBirds[last];
        EXPECT_EQ(split.GetPosition(), b2Vec2(10, 12));
        EXPECT_EQ(split.GetLinearVelocity(), v);
        const double a = std::atan2(v.y, v.x);
        const b2Body* clones[] = {sling().mBirds[2], sling().mBirds[3]};
        for (int i = 0; i < 2; ++i) {
            // The first clone sits on the side of the growing angle. For (15, -6) the flight's
            // angle is -21.8 degrees, so this clone lies at 23.2 degrees, 24.8 pixels right of and
            // 10.6 below (300, 360).
            const double side = i == 0 ? 1 : -1;
            const b2Body& clone = *clones[i];
            // 27 pixels from the centre, 45 degrees to the side of the flight.
            EXPECT_NEAR(clone.GetPosition().x * 30, 300 + 27 * std::cos(a + side * quarter), 1e-3);
            EXPECT_NEAR(clone.GetPosition().y * 30, 360 + 27 * std::sin(a + side * quarter), 1e-3);
            const b2Vec2 cv = clone.GetLinearVelocity();
            EXPECT_NEAR(cv.Length(), v.Length(), 1e-4);
            // std::remainder brings the difference into the range from -pi to pi, so a jump of a
            // full turn in atan2 does not count.
            EXPECT_NEAR(std::remainder(std::atan2(cv.y, cv.x) - a - side * tenDegrees, 2 * std::numbers::pi),
                        0, 1e-5);
            EXPECT_EQ(BodyUserData::of(clone).objectID, Physx::OBJECT_ID_BIRD);
            EXPECT_EQ(BodyUserData::of(clone).image->parent(), &field());
        }
        // Empties the slots, as the second velocity expects its birds in the same ones.
        sling().reset();
    }
}

TEST_F(SlingTest, ASplitWithoutTheLastFiredBirdInFlightAddsNothing) {
    // None fired yet.
    field().onSplitBirdButtonClick();
    EXPECT_EQ(birdsFlying(), 0u);
    // The last fired one is gone; a clone still flies.
    sling().mLastFiredBirdIndex = sling().createBird(10, 12, b2Vec2(5, 0));
    sling().createBird(10, 13, b2Vec2(5, 0));
    // Slot 0 is the last fired bird, as nothing was created before it. The split has to notice
    // that its bird is gone and must not take the clone instead.
    sling().mBirdsToRemove = {0};
    updateWorld();
    field().onSplitBirdButtonClick();
    EXPECT_EQ(birdsFlying(), 1u);
    EXPECT_EQ(sling().mBirdsLaunchedSinceSplit, 0);
}

TEST_F(SlingTest, EachContactMeansTheSameWhicheverFixtureComesFirst) {
    // A body of each kind with its picture somewhere else than the body, as drawn a frame ago.
    auto body = [&](int objectID, double imageX, double imageY, bool withImage = true) {
        auto record = std::make_unique<BodyUserData>();
        record->objectID = objectID;
        if (withImage) {
            record->image = std::make_shared<BitmapSprite>(AssetFactory::ImgTarget.newBitmap(), true);
            record->image->setX(imageX);
            record->image->setY(imageY);
        }
        b2BodyDef def;
        // The bodies lie on top of each other at pixel (1200, 1200), far from their pictures, so a
        // result taken from the body would show up. The world is not stepped in this test, so
        // their overlap brings no contacts of its own.
        def.position.Set(40, 40);
        b2Body* b = world().createBody(def, std::move(record));
        b2PolygonShape box;
        box.SetAsBox(0.2f, 0.2f);
        b->CreateFixture(&box, 1);
        return b;
    };
    const unsigned birdSlot = sling().createBird(30, 30, b2Vec2(0, 0));
    b2Body* bird = sling().mBirds[birdSlot];
    BodyUserData::of(*bird).image->setX(333);
    BodyUserData::of(*bird).image->setY(444);
    b2Body* otherBird = sling().mBirds[sling().createBird(31, 30, b2Vec2(0, 0))];
    b2Body* floor = body(Physx::OBJECT_ID_FLOOR, 0, 0, false);
    b2Body* base = body(Physx::OBJECT_ID_BASE, 0, 0, false);
    b2Body* cart = body(Physx::OBJECT_ID_CART2, 550, 773);
    b2Body* wheel = body(Physx::OBJECT_ID_WHEEL, 520, 783);
    b2Body* defence = body(Physx::OBJECT_ID_DEFENCE, 560, 740);
    b2Body* target1 = body(Physx::OBJECT_ID_TARGET_1, 401, 731);
    b2Body* target2 = body(Physx::OBJECT_ID_TARGET_2, 552, 732);
    b2Body* target3 = body(Physx::OBJECT_ID_TARGET_3, 703, 733);
    b2Body* flying = body(Physx::OBJECT_ID_FLYING_TARGET, 900, 300);

    // The defaults describe a contact without effect, which is what {} in the table means. x and y
    // are the place of the poof or of the recorded explosion.
    struct Outcome {
        bool queued = false, poof = false;
        // 1 to 3: that cart's target; 4: the flying target hit; 5: the flying target at the base.
        int flag = 0;
        double x = 0, y = 0;
    };
    struct Case {
        const char* name;
        b2Body *a, *b;
        Outcome outcome;
    };
    // Against the floor, cart, wheel and defence the poof is placed at the bird's picture; against
    // a target the place of the target's picture is stored under its number and no poof is made.
    const Case cases[] = {
        {"bird, floor", bird, floor, {true, true, 0, 333, 444}},
        {"bird, cart", bird, cart, {true, true, 0, 333, 444}},
        {"bird, wheel", bird, wheel, {true, true, 0, 333, 444}},
        {"bird, defence", bird, defence, {true, true, 0, 333, 444}},
        {"bird, target 1", bird, target1, {true, false, 1, 401, 731}},
        {"bird, target 2", bird, target2, {true, false, 2, 552, 732}},
        {"bird, target 3", bird, target3, {true, false, 3, 703, 733}},
        {"bird, flying target", bird, flying, {true, false, 4, 900, 300}},
        {"bird, bird", bird, otherBird, {}},
        {"bird, base", bird, base, {}},
        {"flying target, floor", flying, floor, {false, false, 4, 900, 300}},
        {"flying target, base", flying, base, {false, false, 5, 900, 300}},
        {"flying target, cart", flying, cart, {}},
        {"cart, floor", cart, floor, {}},
        {"cart, base", cart, base, {}},
    };
    // NaN marks a place that was not written, since no coordinate can equal it. It does not equal
    // itself either, so NanSensitiveDoubleEq is needed below.
    const double none = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : cases) {
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (swapped ? " (swapped)" : ""));
            AI& ai = *field().mAI;
            ai.mTarget1Hit = ai.mTarget2Hit = ai.mTarget3Hit = ai.mFlyingTargetHit = false;
            ai.mFlyingTargetHitTheBase = false;
            Physx& f = field();
            f.mCart1ExplosionX = f.mCart1ExplosionY = f.mCart2ExplosionX = f.mCart2ExplosionY = none;
            f.mCart3ExplosionX = f.mCart3ExplosionY = f.mFlyingTargetExplosionX = f.mFlyingTargetExplosionY =
                none;
            sling().mBirdsToRemove.clear();
            mSounds->played.clear();
            const int children = f.numChildren();

            GivenContact contact(swapped ? c.b->GetFixtureList() : c.a->GetFixtureList(),
                                 swapped ? c.a->GetFixtureList() : c.b->GetFixtureList());
            sling().BeginContact(&contact);

            const Outcome& o = c.outcome;
            EXPECT_EQ(sling().mBirdsToRemove,
                      o.queued ? std::vector<unsigned>{birdSlot} : std::vector<unsigned>{});
            EXPECT_EQ(ai.mTarget1Hit, o.flag == 1);
            EXPECT_EQ(ai.mTarget2Hit, o.flag == 2);
            EXPECT_EQ(ai.mTarget3Hit, o.flag == 3);
            EXPECT_EQ(ai.mFlyingTargetHit, o.flag == 4);
            EXPECT_EQ(ai.mFlyingTargetHitTheBase, o.flag == 5);
            const std::pair<double, double> at[] = {{f.mCart1ExplosionX, f.mCart1ExplosionY},
                                                    {f.mCart2ExplosionX, f.mCart2ExplosionY},
                                                    {f.mCart3ExplosionX, f.mCart3ExplosionY},
                                                    {f.mFlyingTargetExplosionX, f.mFlyingTargetExplosionY}};
            for (int i = 0; i < 4; ++i) {
                // Entry i belongs to flag i + 1. Flag 5, the flying target at the base, has no
                // entry of its own and uses the flying target's, index 3.
                const bool here = o.flag == i + 1 || (i == 3 && o.flag == 5);
                EXPECT_THAT(at[i].first, testing::NanSensitiveDoubleEq(here ? o.x : none))
                    << "explosion " << i + 1;
                EXPECT_THAT(at[i].second, testing::NanSensitiveDoubleEq(here ? o.y : none))
                    << "explosion " << i + 1;
            }
            EXPECT_EQ(mSounds->played,
                      o.poof ? std::vector<std::string>{"poof"} : std::vector<std::string>{});
            ASSERT_EQ(f.numChildren(), children + (o.poof ? 1 : 0));
            if (o.poof) {
                auto poof = std::dynamic_pointer_cast<ExplosionPff>(f.children().back());
                ASSERT_NE(poof, nullptr);
                EXPECT_EQ(poof->x(), o.x);
                EXPECT_EQ(poof->y(), o.y);
                f.removeChild(poof);
            }
        }
    }
}

TEST_F(SlingTest, ABirdLetGoAtRestPassesTheBaseAndPoofsOnTheFloor) {
    // The bird gets just 1.9 metres per second to the right and falls from y 650 to about 771,
    // which is 121 pixels or 4 metres and takes roughly 0.9 s. The limit of 120 frames keeps a
    // bird that is not stopped from hanging the test.
    b2Body& bird = shoot(150, 650);
    const unsigned slot = sling().mLastFiredBirdIndex;
    // It starts inside the base, which lets it through; the floor is the first thing that stops it.
    for (int frames = 0; sling().mBirdsToRemove.empty() && frames < 120; ++frames)
        updateWorld();
    ASSERT_EQ(sling().mBirdsToRemove, std::vector<unsigned>{slot});
    EXPECT_NEAR(bird.GetPosition().y * 30, 780 - 9, 2);
    EXPECT_EQ(std::count(mSounds->played.begin(), mSounds->played.end(), "poof"), 1);
    // The queue filled by the contact is worked off in the next update, which leaves null in the
    // slot; the reference bird must not be used after it.
    updateWorld();
    EXPECT_EQ(sling().mBirds[slot], nullptr);
}

} // namespace
