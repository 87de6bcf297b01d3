// The sling of the sky games without gravity, in Dir Aziv: its place, aiming within the ring with the dots
// of the straight path, the release, and what each contact of the Dir Aziv sky means.

#include "physics/AirShotFixture.h"

#include "platform/Bitmap.h"
#include "platform/MouseEvent.h"
#include "utils/physics/ExplosionPff.h"
#include "utils/physics/air_shot/ExplosionTargetAirShot.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <gtest/gtest.h>

using namespace airshottest;

namespace {

// A contact of two given fixtures in a chosen order.
class GivenContact : public b2Contact {
  public:
    // Child index 0 fits shapes with a single child, such as circles and polygons. The contact is
    // built outside the world, so it is in no contact list and no step has to run before it
    // reaches BeginContact.
    GivenContact(b2Fixture* a, b2Fixture* b) : b2Contact(a, 0, b, 0) {}
    void Evaluate(b2Manifold*, const b2Transform&, const b2Transform&) override {}
};

template <class Effect> unsigned countOf(const platform::DisplayObjectContainer& sky) {
    unsigned n = 0;
    for (const auto& child : sky.children())
        n += std::dynamic_pointer_cast<Effect>(child) != nullptr;
    return n;
}

// The tests either drive the sling with the finger through down, move and up and then read the
// fired bird from the sky's mBirds, or hand a made-up contact straight to BeginContact and read
// the queue, the sounds, the effects and the AI's counts.
class SlingAirShotTest : public AirShotTest {
  protected:
    void SetUp() override {
        AirShotTest::SetUp();
        game().activate(0);
        game().mBoard->disablePainting();
    }
    BitmapSprite& birdInSling() { return *sling().mBirdInSling; }
};

// The numbers hang together: 580 plus half of 120 puts the centre line at x 640, and the picture
// ends at 645 + 135 = 780. The bird rests on that line at y 655, 30 below the centre at y 625 that
// the aiming tests use.
TEST_F(SlingAirShotTest, TheSlingSitsAtTheBottomCentreAndTheBirdRestsBelowItsCentreOnTheGameScreen) {
    const platform::Bitmap& image = *sling().mImgSling;
    EXPECT_EQ(image.width(), 120);
    EXPECT_EQ(image.height(), 135);
    EXPECT_EQ(image.x(), 580);
    EXPECT_EQ(image.y(), 645);
    EXPECT_TRUE(image.visible());
    EXPECT_EQ(birdInSling().parent(), &game());
    EXPECT_EQ(birdInSling().x(), 640);
    EXPECT_EQ(birdInSling().y(), 655);
    EXPECT_FALSE(birdInSling().visible());
    sky().hideSling();
    EXPECT_FALSE(image.visible());
}

TEST_F(SlingAirShotTest, TheBirdStaysInTheRingTheDotsRunFromTheCentreAndTheReleaseFiresThroughIt) {
    struct Case {
        const char* name;
        double fingerX, fingerY;
        bool moved;
        double birdX, birdY;
        double vx, vy;
    };
    // The bird is kept between 30 and 145 pixels from the centre (640, 625) and leaves with a
    // tenth of its offset, reversed, in metres per second. Finger (800, 725) is 160 and 100 away,
    // 188.7 in all; cut to 145 that is 122.96 and 76.85, so the bird lies at (763, 702) and flies
    // with (-12.3, -7.7).
    const Case cases[] = {
        // Past the ring: on it, halves rounded upwards.
        {"beyond the ring", 800, 725, true, 763, 702, -12.3, -7.7},
        {"200 below the centre", 640, 825, true, 640, 770, 0, -14.5},
        // atan2(0, 0) is 0: pushed out to the right, fired to the left.
        {"onto the centre", 640, 625, true, 670, 625, -3, 0},
        {"within the ring", 600, 700, true, 600, 700, 4, -7.5},
        {"unmoved", 640, 655, false, 640, 655, 0, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sling().reloadBird();
        EXPECT_TRUE(birdInSling().visible());
        down(640, 655);
        if (c.moved)
            move(c.fingerX, c.fingerY);
        EXPECT_EQ(birdInSling().x(), c.birdX);
        EXPECT_EQ(birdInSling().y(), c.birdY);
        // Every 8 steps of the flight from the centre, placed by their top-left corners.
        for (std::size_t k = 0; k < sling().mDot.size(); ++k) {
            // A step lasts 1/60 s and a metre is 30 pixels, so a dot lies n * v / 60 * 30 pixels
            // from the centre. The 2 turns a dot's centre into its top-left corner. With vy =
            // -14.5 the first dot has y 625 - 58 - 2 = 565.
            const double n = 8.0 * double(k + 1);
            EXPECT_TRUE(sling().mDot[k]->visible());
            EXPECT_NEAR(sling().mDot[k]->x(), 640 + n * c.vx / 60 * 30 - 2, 1e-4) << "dot " << k;
            EXPECT_NEAR(sling().mDot[k]->y(), 625 + n * c.vy / 60 * 30 - 2, 1e-4) << "dot " << k;
        }
        up(c.fingerX, c.fingerY);
        const b2Body& bird = *sky().mBirds.at(static_cast<std::size_t>(sky().mLastFiredBirdIndex));
        // The body starts where the bird was hanging, not at the centre where the dots begin. As
        // its velocity points at the centre, it still flies along the dots.
        EXPECT_NEAR(bird.GetPosition().x * 30, c.birdX, 1e-3);
        EXPECT_NEAR(bird.GetPosition().y * 30, c.birdY, 1e-3);
        EXPECT_NEAR(bird.GetLinearVelocity().x, c.vx, 1e-5);
        EXPECT_NEAR(bird.GetLinearVelocity().y, c.vy, 1e-5);
        EXPECT_FALSE(birdInSling().visible());
        EXPECT_EQ(birdInSling().x(), 640);
        EXPECT_EQ(birdInSling().y(), 655);
        for (const auto& dot : sling().mDot)
            EXPECT_FALSE(dot->visible());
        sling().reset();
    }
}

TEST_F(SlingAirShotTest, TheDotsOfAFullPullStandEvery58PixelsUpTo522AboveTheCentre) {
    sling().reloadBird();
    down(640, 655);
    // The finger goes 200 below the centre, but the ring stops the bird at 145, so the speed is
    // 14.5. Eight steps of it are 14.5 / 60 * 30 * 8 = 58 pixels, the gap between dots, and the
    // ninth dot stands at 9 * 58 = 522.
    move(640, 825);
    for (std::size_t k = 0; k < sling().mDot.size(); ++k) {
        EXPECT_NEAR(sling().mDot[k]->x(), 638, 1e-9);
        EXPECT_NEAR(sling().mDot[k]->y(), 565 - 58.0 * double(k), 1e-9);
    }
    EXPECT_NEAR(sling().mDot[8]->y() + 2, 625 - 522, 1e-9);
}

TEST_F(SlingAirShotTest, AGrabShowsNoTaskAndKeepsTheBirdUnderTheFingerTheReleaseOpensTheWheelAndTellsTheAI) {
    rt.stage().resize(2436, 1125);
    game().mBtnShowNotepad->setVisible(false);
    // Set to a value other than 0, as is mSplitWheelUseCount further down: the release has to
    // bring both counters back to 0, and a counter that starts there would prove nothing.
    sky().mSplitUseCount = 2;
    const double launches = ai().mNumLaunches;
    sling().reloadBird();
    // Off the bird's centre: no jump to the finger.
    down(650, 660);
    EXPECT_EQ(birdInSling().x(), 640);
    EXPECT_EQ(birdInSling().y(), 655);
    // The grab at (650, 660) is 10 right of and 5 below the bird, and that offset is kept during
    // the pull: (610, 700) puts the bird at (600, 695).
    move(610, 700);
    EXPECT_EQ(birdInSling().x(), 600);
    EXPECT_EQ(birdInSling().y(), 695);
    // No task while aiming, and none at the release: the wheel decides when it comes.
    EXPECT_FALSE(game().mBtnShowNotepad->visible());
    EXPECT_FALSE(wheelShown());
    game().mSplitWheelUseCount = 1;
    mSounds->played.clear();
    up(610, 700);
    EXPECT_FALSE(game().mBtnShowNotepad->visible());
    for (const auto& button :
         {game().mBtnSplitBirdN, game().mBtnSplitBirdNO, game().mBtnSplitBirdO, game().mBtnSplitBirdSO,
          game().mBtnSplitBirdS, game().mBtnSplitBirdSW, game().mBtnSplitBirdW, game().mBtnSplitBirdNW})
        EXPECT_TRUE(button->visible());
    EXPECT_EQ(game().mSplitWheelUseCount, 0);
    EXPECT_EQ(sky().mSplitUseCount, 0);
    EXPECT_EQ(mSounds->played, std::vector<std::string>{"whoosh"});
    EXPECT_EQ(ai().mNumLaunches, launches + 1);
    ASSERT_EQ(birdsFlying(), 1u);
    const b2Body& bird = *sky().mBirds.at(static_cast<std::size_t>(sky().mLastFiredBirdIndex));
    EXPECT_NEAR(bird.GetPosition().x * 30, 600, 1e-3);
    EXPECT_NEAR(bird.GetPosition().y * 30, 695, 1e-3);
}

TEST_F(SlingAirShotTest, NoListenerOutlivesAReleaseOrADeactivation) {
    // Shows the bird by hand, so that a hidden sprite can't be the reason for the silence, then
    // goes through a full pull and release. A listener still waiting would fire a bird and raise
    // the count.
    auto nothingAwaited = [&] {
        const unsigned birds = birdsFlying();
        birdInSling().setVisible(true);
        down(640, 655);
        move(640, 800);
        up(640, 800);
        birdInSling().setVisible(false);
        EXPECT_EQ(birdsFlying(), birds);
    };
    shoot(640, 700);
    nothingAwaited();
    sling().reloadBird();
    down(640, 655);
    move(640, 700);
    // Deactivated in the middle of an aim, with the finger still down, so the listeners for the
    // move and the release have to go as well as the one for the grab.
    sling().deactivateSling();
    EXPECT_FALSE(birdInSling().visible());
    for (const auto& dot : sling().mDot)
        EXPECT_FALSE(dot->visible());
    nothingAwaited();
}

TEST_F(SlingAirShotTest, EachContactMeansTheSameInEitherFixtureOrder) {
    struct Case {
        const char* name;
        // The other body: "floor", "strip", "box", "bird"; or a pair without a bird.
        const char* other;
        bool birdless;
        bool launched;
        bool alreadyRemoving;
        bool queued;
        const char* sound;
        bool explosion;
        bool poof;
    };
    // A touched strip explodes and counts as a hit if the target is launched and not yet marked,
    // but the bird is queued in all three of its strip rows. The box leaves the bird in play with
    // a pong.
    const Case cases[] = {
        {"bird on the floor", "floor", false, true, false, true, "poof", false, true},
        {"bird on the strip", "strip", false, true, false, true, "explosion", true, false},
        {"bird on the strip of a target already hit", "strip", false, true, true, true, "", false, false},
        {"bird on the strip of a parked target", "strip", false, false, false, true, "", false, false},
        {"bird on the box", "box", false, true, false, false, "pong", false, false},
        {"two birds", "bird", false, true, false, false, "", false, false},
        {"strip on the floor", "floor", true, true, false, false, "", false, false},
    };
    for (const bool birdFirst : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (birdFirst ? ", bird first" : ", bird second"));
            sling().reset();
            sky().mRemoveTarget = c.alreadyRemoving;
            target().mLaunched = c.launched;
            b2Body& bird = *sky().mBirds.at(sky().createBird(10, 10, b2Vec2(0, 0)));
            b2Body& other = *sky().mBirds.at(sky().createBird(12, 10, b2Vec2(0, 0)));
            b2Body* floor = nullptr;
            for (b2Body* b = world().GetBodyList(); b; b = b->GetNext()) {
                if (BodyUserData::of(*b).objectID == PhysxAirShot::OBJECT_ID_FLOOR)
                    floor = b;
            }
            ASSERT_NE(floor, nullptr);
            const std::string kind = c.other;
            b2Body* first = c.birdless ? target().mTargetCore : &bird;
            b2Body* second = kind == "floor"   ? floor
                             : kind == "strip" ? target().mTargetCore
                             : kind == "box"   ? target().mTarget
                                               : &other;
            if (!birdFirst)
                std::swap(first, second);
            const double hits = ai().mNumHits;
            // Effects of earlier cases can still be on the sky, so what counts is the growth; the
            // bools of the case add 0 or 1 to it below.
            const unsigned explosions = countOf<ExplosionTargetAirShot>(sky());
            const unsigned poofs = countOf<ExplosionPff>(sky());
            mSounds->played.clear();
            GivenContact contact(first->GetFixtureList(), second->GetFixtureList());
            sling().BeginContact(&contact);

            // The bird is listed by the index in its record and not destroyed on the spot, since
            // Box2D locks the world during contact callbacks.
            EXPECT_EQ(sky().mBirdsToRemove, c.queued ? std::vector<unsigned>{BodyUserData::of(bird).birdIndex}
                                                     : std::vector<unsigned>{});
            EXPECT_EQ(mSounds->played,
                      *c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
            EXPECT_EQ(countOf<ExplosionTargetAirShot>(sky()), explosions + c.explosion);
            EXPECT_EQ(countOf<ExplosionPff>(sky()), poofs + c.poof);
            EXPECT_EQ(ai().mNumHits, hits + c.explosion);
            EXPECT_EQ(sky().mRemoveTarget, c.alreadyRemoving || c.explosion);
            if (c.explosion) {
                // At the target's picture, not where the bird touched.
                const auto& effect = sky().getChildAt(sky().numChildren() - 1);
                EXPECT_EQ(effect->x(), target().mTargetImage->x());
                EXPECT_EQ(effect->y(), target().mTargetImage->y());
            }
            sky().mBirdsToRemove.clear();
        }
    }
}

} // namespace
