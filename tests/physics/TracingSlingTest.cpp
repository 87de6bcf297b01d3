// The tracing sling: its rings and start point, aiming and the dots, three shots per right answer with the
// trace of the last one, the first layouts' hint and trace, the new-level button, and the contacts of the
// space field.

#include "physics/DezuzazFixture.h"

#include "platform/Bitmap.h"
#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "utils/BitmapSprite.h"
#include "utils/Board.h"
#include "utils/physics/dezuzaz/ExplosionPffDezuzaz.h"
#include "utils/physics/dezuzaz/ExplosionTargetDezuzaz.h"
#include "utils/physics/trick_shot/PhysxTrickShot.h"
#include "utils/physics/trick_shot/SlingTrickShot.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace {

// Plays the sling through mouse events and frames of the world, and reads the bird, dots and trace
// afterwards. The helpers build on one another: playing loads a bird, shoot needs a loaded one,
// and miss needs one in flight.
class TracingSlingTest : public DezuzazTest {
  protected:
    BitmapSprite& bird() { return *sling().mBirdInSling; }
    // Takes the bird at its centre, pulls it to the finger and lets go there.
    void shoot(double x, double y) {
        // The press has to land on the bird's present place, which changes from load to load, so
        // it is read here and not given by the caller.
        down(bird().x(), bird().y());
        move(x, y);
        up(x, y);
    }
    // The bird in flight is gone without a hit.
    void miss() {
        // The flag only asks for the removal, and the frame carries it out. The miss is reported
        // after that, so the next bird is loaded when the old body is already gone.
        field().mRemoveBird = true;
        updateWorld();
        sling().onBirdMissTheTarget();
    }
    // True only if every trace dot agrees, so tracesShown(false) means that all are hidden, not
    // merely that some are.
    bool tracesShown(bool shown) {
        for (const auto& t : sling().mTrace) {
            if (t->visible() != shown)
                return false;
        }
        return true;
    }
    // A game under way: its first layout and a right answer's three shots.
    void playing(bool firstSuccess = true) {
        // Set before the bird is loaded, because it decides whether the load starts with the hint
        // at the start point or with the last shot's trace.
        engine().mFirstDezuzazCompleted = firstSuccess;
        game().activate(0);
        field().createLevel();
        sling().reloadBird();
    }
};

TEST_F(TracingSlingTest, TheRingsAndTheStartPoint) {
    // The rings have no member to reach them by, so they are found among the field's children by
    // their centre.
    std::shared_ptr<platform::DisplayObject> rings;
    for (const auto& child : field().children()) {
        if (child->x() == 180 && child->y() == 620)
            rings = child;
    }
    ASSERT_NE(rings, nullptr);
    // The outer ring's radius is 160, and the one pixel more is the width of its line.
    EXPECT_NEAR(rings->width(), 2 * 160 + 1, 1e-9);
    // The start lies 32.046 left of and 23.939 below the centre (180, 620), which is 40 pixels
    // away: on the inner ring.
    EXPECT_NEAR(sling().mBirdStartX, 147.954, 1e-3);
    EXPECT_NEAR(sling().mBirdStartY, 643.939, 1e-3);
    EXPECT_NEAR(sling().mBirdWorldRadius, 0.3, 1e-12);
    EXPECT_EQ(bird().parent(), &game());
    EXPECT_FALSE(bird().visible());
}

TEST_F(TracingSlingTest, TheBirdStaysBetweenTheRingsOnTheFingersRay) {
    playing();
    struct Case {
        double fingerX, fingerY, birdX, birdY;
    };
    // The band runs from 40 to 160 pixels around (180, 620). A finger 200 to the right is brought
    // back to 180 + 160 = 340, and one only 10 to the right is pushed out to 180 + 40 = 220. For
    // (0, 800) the outer ring is met at 180 - 113.14 and 620 + 113.14, rounded to 67 and 733.
    const Case cases[] = {
        {380, 620, 340, 620},
        {190, 620, 220, 620},
        // Inside the band nothing is rounded.
        {250.3, 600.7, 250.3, 600.7},
        // Beyond the outer ring below left: on it, to whole pixels.
        {0, 800, 67, 733},
    };
    // One press serves all the cases: each move continues the same drag, so a place must depend on
    // the finger alone and not on where the bird was before.
    down(bird().x(), bird().y());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fingerX << ", " << c.fingerY);
        move(c.fingerX, c.fingerY);
        EXPECT_NEAR(bird().x(), c.birdX, 1e-9);
        EXPECT_NEAR(bird().y(), c.birdY, 1e-9);
    }
}

TEST_F(TracingSlingTest, TheDotsLieOnTheStraightFlightThroughTheCentreAndTheBirdFliesItsVelocity) {
    playing();
    down(bird().x(), bird().y());
    // A pull of 100 pixels straight left of the centre, which gives 8 metres per second to the
    // right, or 0.08 for each pixel.
    move(80, 620);
    for (int k = 0; k < 9; ++k) {
        EXPECT_TRUE(sling().mDot[k]->visible());
        // Each dot is placed 2 pixels left of and above its point, so the points themselves are at
        // x 212, 244 and so on to 468, on the height 620 of the centre.
        EXPECT_NEAR(sling().mDot[k]->x(), 210 + 32 * k, 1e-6) << k;
        EXPECT_NEAR(sling().mDot[k]->y(), 618, 1e-6) << k;
    }
    up(80, 620);
    ASSERT_NE(field().mBird, nullptr);
    EXPECT_NEAR(field().mBird->GetLinearVelocity().x, 8, 1e-6);
    EXPECT_NEAR(field().mBird->GetLinearVelocity().y, 0, 1e-6);
    // The flight starts where the bird was let go, not at the centre. Box2D holds metres in
    // floats, hence the factor 30 and the wider tolerance.
    EXPECT_NEAR(field().mBird->GetPosition().x * 30, 80, 1e-4);
    EXPECT_FALSE(bird().visible());
    EXPECT_FALSE(sling().mDot[0]->visible());
    EXPECT_EQ(mSounds->played.back(), "whoosh");
    EXPECT_TRUE(game().mBoard->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
}

TEST_F(TracingSlingTest, ARightAnswerGivesThreeShotsEachMissLoadingTheNextWhereTheLastWasLetGo) {
    playing();
    const b2Body* planet = field().mPlanets[0];
    // (100, 650) is about 85 pixels from the centre, inside the band, so the bird is let go
    // exactly there and the later checks can use the same numbers.
    shoot(100, 650);
    std::vector<platform::Point> dots;
    // The dots are hidden after the shot but keep their places, which the trace must then repeat
    // exactly.
    for (const auto& d : sling().mDot)
        dots.push_back({d->x(), d->y()});

    for (int shot = 2; shot <= 3; ++shot) {
        SCOPED_TRACE(shot);
        miss();
        EXPECT_TRUE(bird().visible());
        EXPECT_NEAR(bird().x(), 100, 1e-9);
        EXPECT_NEAR(bird().y(), 650, 1e-9);
        ASSERT_TRUE(tracesShown(true));
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(sling().mTrace[k]->x(), dots[k].x);
            EXPECT_EQ(sling().mTrace[k]->y(), dots[k].y);
        }
        // Let go without a move: the same shot again.
        down(100, 650);
        up(100, 650);
        EXPECT_TRUE(tracesShown(false));
        EXPECT_NEAR(field().mBird->GetPosition().x * 30, 100, 1e-4);
    }
    // Painting is turned off first, so that the listener check below shows what the last miss does
    // and not what was left from before.
    game().mBoard->disablePainting();
    miss();
    EXPECT_FALSE(bird().visible()) << "no fourth bird";
    // The last miss only asks for the pause. miss() has already run its frame by the time it
    // reports the miss, so the stepping ends with the next updateWorld.
    EXPECT_TRUE(stepping());
    updateWorld();
    EXPECT_FALSE(stepping()) << "paused in the next frame";
    EXPECT_TRUE(game().mBoard->hasEventListener(platform::MouseEvent::MOUSE_DOWN)) << "the next task";
    EXPECT_EQ(field().mNumberOfMissesSinceLevelCreated, 3);

    // The next right answer plays on with the same layout.
    field().createLevel();
    sling().reloadBird();
    EXPECT_TRUE(stepping());
    // The same body pointer shows that createLevel resumed the layout and did not build another.
    EXPECT_EQ(field().mPlanets[0], planet);
    EXPECT_NEAR(bird().x(), 100, 1e-9);
    EXPECT_TRUE(tracesShown(true));
    EXPECT_EQ(sling().mShotsFiredAfterReload, 0);
}

// Until the first success each load puts the bird back at the start point, not where the last one
// was let go, and the trace comes with the press instead of with the load.
TEST_F(TracingSlingTest, BeforeTheFirstSuccessTheHintAndTheFirstTraceShowHowToShoot) {
    playing(false);
    const auto& hint = *game().mImgHint;
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        EXPECT_NEAR(bird().x(), sling().mBirdStartX, 1e-9);
        EXPECT_NEAR(bird().y(), sling().mBirdStartY, 1e-9);
        EXPECT_TRUE(hint.visible());
        EXPECT_NEAR(hint.x(), sling().mBirdStartX + 25, 1e-9);
        EXPECT_NEAR(hint.y(), sling().mBirdStartY - 190, 1e-9);
        EXPECT_TRUE(tracesShown(false));

        down(bird().x(), bird().y());
        EXPECT_EQ(hint.x(), 1045);
        EXPECT_EQ(hint.y(), 115);
        EXPECT_TRUE(tracesShown(true));
        // Nothing has been shot at the first load, so these are fixed places and not the record of
        // a flight. They are compared exactly for that reason.
        EXPECT_EQ(sling().mTrace[0]->x(), 211.1);
        EXPECT_EQ(sling().mTrace[0]->y(), 596);
        EXPECT_EQ(sling().mTrace[8]->x(), 476.05);
        EXPECT_EQ(sling().mTrace[8]->y(), 420.35);
        move(100, 700);
        up(100, 700);
        EXPECT_TRUE(tracesShown(false));
        EXPECT_TRUE(hint.visible());
        // The third miss is left for after the loop, since it loads no bird and the checks at the
        // top would not hold.
        if (load < 2)
            miss();
    }
    miss();
    EXPECT_FALSE(hint.visible()) << "the answer's shots are used up";
}

TEST_F(TracingSlingTest, AfterSixMissesOnAHarderLayoutEachLoadOffersANewLayoutAndAClickBuildsIt) {
    for (const int stage : {3, 4, 7}) {
        SCOPED_TRACE(stage);
        playing();
        // playing() has already built a layout, and createLevel would only resume it. It has to go
        // before the new progress can decide the next one.
        field().destroyCurrentLevel();
        marked(stage, 10);
        field().createLevel();
        sling().reloadBird();
        auto& button = *game().mBtnRecreateLevel;
        // Eight shots are three, three and two: the last miss falls inside an answer, so a bird is
        // loaded and the button is on offer when the loop ends. Misses are counted across answers
        // because the layout stays the same.
        for (int shot = 1; shot <= 8; ++shot) {
            EXPECT_EQ(button.visible(), stage >= 4 && shot > 6) << shot;
            shoot(100, 650);
            EXPECT_FALSE(button.visible());
            miss();
            // No bird after a miss means that the answer's three shots are used up, so the next
            // right answer is played here.
            if (!bird().visible()) {
                field().createLevel();
                sling().reloadBird();
            }
        }
        if (stage < 4) {
            game().stopGame();
            continue;
        }
        ASSERT_TRUE(button.visible());
        // Copied by value, because the click replaces the planets and a reference into the old
        // body would not outlive it.
        const b2Vec2 before = field().mPlanets[0]->GetPosition();
        mSounds->played.clear();
        const platform::Point centre{button.x() + button.width() / 2, button.y() + button.height() / 2};
        down(centre.x, centre.y);
        up(centre.x, centre.y);
        EXPECT_EQ(mSounds->played, std::vector<std::string>{"click"});
        EXPECT_FALSE(button.visible());
        EXPECT_NE(field().mPlanets[0]->GetPosition(), before);
        EXPECT_EQ(field().mPlanets.size(), stage == 4 ? 2u : field().mPlanets.size());
        // The count starts again with the new layout, so the button needs six more misses before
        // it is offered again.
        EXPECT_EQ(field().mNumberOfMissesSinceLevelCreated, 0);
        EXPECT_TRUE(field().mEnableLevelRecreation);
        EXPECT_TRUE(bird().visible()) << "the loaded bird stays";
        game().stopGame();
    }
}

// The contacts are handed straight to the sling without a step of the world. The handler only sets
// flags, as Box2D allows no body to be destroyed inside a contact callback; the removal belongs to
// a later frame.
TEST_F(TracingSlingTest, ContactsFadeAtABorderPoofOnAPlanetAndExplodeWithTheTarget) {
    playing();
    shoot(100, 650);
    b2Fixture* birdFixture = field().mBird->GetFixtureList();
    const auto birdImage = BodyUserData::of(*field().mBird).image;
    // Moving only the picture away from its body shows that the poof takes its place from the
    // picture.
    birdImage->setX(321);
    birdImage->setY(123);
    const auto targetImage = BodyUserData::of(*field().mTarget).image;
    b2Fixture* planet = field().mPlanets[0]->GetFixtureList();
    b2Fixture* border = bodiesOf(world(), PhysxDezuzaz::OBJECT_ID_BORDER_TOP)[0]->GetFixtureList();
    b2Fixture* target = field().mTarget->GetFixtureList();

    // Box2D promises no order for the two fixtures of a contact, so each one is tried as the
    // first.
    for (const bool birdFirst : {true, false}) {
        SCOPED_TRACE(birdFirst);
        auto contact = [&](b2Fixture* other) {
            GivenContact c(birdFirst ? birdFixture : other, birdFirst ? other : birdFixture);
            sling().BeginContact(&c);
        };
        mSounds->played.clear();
        const int children = field().numChildren();
        contact(border);
        EXPECT_TRUE(field().mFadeOutCurrentBird);
        EXPECT_EQ(field().mFadeOutCounter, 0);
        // A fading bird has missed already: nothing more on a planet or the target.
        contact(planet);
        contact(target);
        EXPECT_FALSE(field().mRemoveBird);
        EXPECT_EQ(field().numChildren(), children);
        // Taken back by hand, otherwise the same bird would be ignored in the contacts that
        // follow.
        field().mFadeOutCurrentBird = false;

        contact(planet);
        EXPECT_TRUE(field().mRemoveBird);
        EXPECT_FALSE(field().mRemoveTarget);
        auto poof = std::dynamic_pointer_cast<ExplosionPffDezuzaz>(field().children().back());
        ASSERT_NE(poof, nullptr);
        EXPECT_EQ(poof->x(), 321);
        EXPECT_EQ(poof->y(), 123);

        contact(target);
        EXPECT_TRUE(field().mRemoveTarget);
        auto explosion = std::dynamic_pointer_cast<ExplosionTargetDezuzaz>(field().children().back());
        ASSERT_NE(explosion, nullptr);
        EXPECT_EQ(explosion->x(), targetImage->x());
        EXPECT_EQ(explosion->y(), targetImage->y());
        EXPECT_EQ(mSounds->played, (std::vector<std::string>{"poof", "explosion"}));
        // Flags and pictures are cleared so that the second order starts from the same state as
        // the first.
        field().mRemoveBird = field().mRemoveTarget = false;
        field().removeChild(poof);
        field().removeChild(explosion);
    }
}

TEST_F(TracingSlingTest, APoofCountsItsMissOnlyWhenItEnds) {
    playing();
    shoot(100, 650);
    field().addChild(std::make_shared<ExplosionPffDezuzaz>(field(), 100, 650));
    field().mRemoveBird = true;
    updateWorld();
    EXPECT_EQ(field().mBird, nullptr);
    // Nine steps of 17 ms leave the poof playing and the tenth ends it. Only then is the miss
    // counted and the next bird loaded, although the body went at once.
    rt.advance(17 * 9);
    EXPECT_EQ(field().mNumberOfMissesSinceLevelCreated, 0);
    EXPECT_FALSE(bird().visible());
    rt.advance(17);
    EXPECT_EQ(field().mNumberOfMissesSinceLevelCreated, 1);
    EXPECT_TRUE(bird().visible());
}

TEST_F(TracingSlingTest, TheBarsSlingStartsLowerRightAndItsDotsFallFromTheBird) {
    AppSettings::enableTrickShot();
    game().activate(0);
    auto* bars = testsupport::childOf<PhysxTrickShot>(game());
    ASSERT_NE(bars, nullptr);
    SlingTrickShot& s = *bars->mSlingTrickShot;
    // The offset from the centre mirrors that of the other sling: 32.046 to the right of and
    // 23.939 below (640, 640), again 40 pixels away.
    EXPECT_NEAR(s.mBirdStartX, 672.046, 1e-3);
    EXPECT_NEAR(s.mBirdStartY, 663.939, 1e-3);
    engine().mFirstTrickShotCompleted = true;
    s.reloadBird();
    down(s.mBirdInSling->x(), s.mBirdInSling->y());
    // Straight below the centre by 100 pixels, so the flight goes straight up: x stays at 640,
    // drawn at 638, and the speed is 19, or 0.19 for each pixel. Up is negative because y grows
    // downwards.
    move(640, 740);
    EXPECT_NEAR(s.mDot[0]->x(), 638, 1e-4);
    EXPECT_NEAR(s.mDot[0]->y(), 565.17, 0.01);
    EXPECT_NEAR(s.mDot[8]->x(), 638, 1e-4);
    EXPECT_NEAR(s.mDot[8]->y(), 317.6, 0.01);
    up(640, 740);
    ASSERT_NE(bars->mBird, nullptr);
    EXPECT_NEAR(bars->mBird->GetLinearVelocity().x, 0, 1e-5);
    EXPECT_NEAR(bars->mBird->GetLinearVelocity().y, -19, 1e-5);
}

} // namespace
