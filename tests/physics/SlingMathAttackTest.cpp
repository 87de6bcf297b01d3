// The Reze Vovidu sling: the base point it gives the AI, the next task shown at the grab, and what each
// contact means, whichever fixture the library names first.

#include "physics/MathAttackFixture.h"

#include "utils/physics/ExplosionPff.h"
#include "utils/physics/math_attack/ExplosionBaseMathAttack.h"
#include "utils/physics/math_attack/ExplosionMathAttack.h"

#include <box2d/b2_fixture.h>

#include <gtest/gtest.h>

using namespace mathattacktest;

namespace {

// Adds nothing to the shared fixture. The first test plays a whole shot with the finger; the
// others hand pairs of fixtures straight to BeginContact, so no world step decides who touches
// whom, and read the removal marks, sounds and effects. The marks live in the sky and outlast a
// case, so they are set anew before a contact.
class SlingMathAttackTest : public MathAttackTest {};

TEST_F(SlingMathAttackTest, TakingTheBirdShowsTheNextTaskAndTheReleaseFiresIt) {
    sling().reloadBird();
    // Cleared after the load, so the flag read below can come from the grab alone.
    game().mNewTaskShown = false;
    down(640, 655);
    EXPECT_TRUE(game().mNewTaskShown);
    move(640, 770);
    up(640, 770);
    // -1 stands for no shot yet; cast to an index it would turn into a huge number.
    ASSERT_NE(sky().mLastFiredBirdIndex, -1);
    const b2Body& bird = *sky().mBirds.at(static_cast<std::size_t>(sky().mLastFiredBirdIndex));
    // The value fits a centre at y 625, as in the Dir Aziv tests: the bird is pulled 145 below it
    // and leaves upwards with a tenth of that, 14.5 metres per second.
    EXPECT_NEAR(bird.GetLinearVelocity().y, -14.5, 1e-5);
    EXPECT_TRUE(game().mBtnSplitBirdN->visible());
}

TEST_F(SlingMathAttackTest, ContactsMeanTheSameInEitherOrder) {
    updateWorld();
    struct Case {
        const char* name;
        int other;
        // For strips and cores: the record's number, and whether the target is already marked.
        int number;
        bool marked;
        bool queued;
        const char* sound;
        int poofs, explosions, hitTarget;
    };
    constexpr int FLOOR = PhysxMathAttack::OBJECT_ID_FLOOR, BLOCKER = PhysxMathAttack::OBJECT_ID_BLOCKER,
                  STRIP = PhysxMathAttack::OBJECT_ID_TARGET, CORE = PhysxMathAttack::OBJECT_ID_BLOCKER_CORE,
                  BASE = PhysxMathAttack::OBJECT_ID_BASE, BIRD = PhysxMathAttack::OBJECT_ID_BIRD;
    // A number other than 1 or 2 is taken as the third target, which the 7 shows. The strip of a
    // marked target still costs the bird but gives neither sound nor explosion, while box, core,
    // base and another bird leave the queue empty.
    const Case cases[] = {
        {"floor", FLOOR, 0, false, true, "poof", 1, 0, 0},
        {"box", BLOCKER, 1, false, false, "pong", 0, 0, 0},
        {"strip 1", STRIP, 1, false, true, "explosion", 0, 1, 1},
        {"strip 2", STRIP, 2, false, true, "explosion", 0, 1, 2},
        {"strip 3", STRIP, 3, false, true, "explosion", 0, 1, 3},
        {"strip numbered 7 is the third", STRIP, 7, false, true, "explosion", 0, 1, 3},
        {"strip of a marked target", STRIP, 2, true, true, "", 0, 0, 0},
        {"core", CORE, 1, false, false, "", 0, 0, 0},
        {"base", BASE, 0, false, false, "", 0, 0, 0},
        {"another bird", BIRD, 0, false, false, "", 0, 0, 0},
    };
    for (bool birdFirst : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (birdFirst ? ", bird first" : ", bird second"));
            sling().reset();
            sky().mRemoveTarget1 = sky().mRemoveTarget2 = sky().mRemoveTarget3 = false;
            sky().mRemoveTarget2 = c.marked;
            // 10000 serves as the mark for an untouched distance: rows without a hit must still
            // find it afterwards.
            ai().mCurrentTargetDistance = 10000;
            const unsigned slot = sky().createBird(20, 10, b2Vec2(0, 0));
            b2Body& bird = *sky().mBirds[slot];
            b2Body* other = nullptr;
            if (c.other == BIRD) {
                other = sky().mBirds[sky().createBird(25, 10, b2Vec2(0, 0))];
            } else if (c.other == STRIP || c.other == CORE || c.other == BLOCKER) {
                MathAttackFlyingTarget& t = target(c.number == 1 ? 1 : c.number == 2 ? 2 : 3);
                other = c.other == STRIP ? t.mTargetCore : c.other == CORE ? t.mBlockerCore : t.mBlocker;
                // The number under test goes into the record of a target that later cases use too,
                // so it has to be put back at the end of the case.
                if (c.other != BLOCKER)
                    BodyUserData::of(*other).targetNummber = c.number;
            } else {
                other = physicstest::bodiesOf(world(), c.other).at(0);
            }
            mSounds->played.clear();
            const unsigned poofs = countOf<ExplosionPff>(), explosions = countOf<ExplosionMathAttack>();
            b2Fixture* first = birdFirst ? bird.GetFixtureList() : other->GetFixtureList();
            b2Fixture* second = birdFirst ? other->GetFixtureList() : bird.GetFixtureList();
            physicstest::GivenContact contact(first, second);
            sling().BeginContact(&contact);

            EXPECT_EQ(sky().mBirdsToRemove, c.queued ? std::vector<unsigned>{slot} : std::vector<unsigned>{});
            EXPECT_EQ(mSounds->played,
                      *c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
            EXPECT_EQ(countOf<ExplosionPff>(), poofs + c.poofs);
            EXPECT_EQ(countOf<ExplosionMathAttack>(), explosions + c.explosions);
            EXPECT_EQ(countOf<ExplosionBaseMathAttack>(), 0u);
            EXPECT_FALSE(sky().mGameOverLost);
            // A target marked beforehand stays marked although this contact did not hit it, hence
            // the second part of the condition.
            for (int n = 1; n <= 3; ++n)
                EXPECT_EQ(removing(n), n == c.hitTarget || (n == 2 && c.marked)) << n;
            if (c.hitTarget) {
                // At the target's picture as last drawn, which also gives the hit's distance.
                const auto& image = *target(c.hitTarget).mTargetImage;
                const auto blast = lastOf<ExplosionMathAttack>();
                EXPECT_EQ(blast->x(), image.x());
                EXPECT_EQ(blast->y(), image.y());
                // The distance runs from the picture to (640, 645): a picture at (940, 245) would
                // give hypot(300, -400) = 500.
                EXPECT_NEAR(ai().mCurrentTargetDistance, std::hypot(image.x() - 640, image.y() - 645), 1e-9);
            } else {
                EXPECT_EQ(ai().mCurrentTargetDistance, 10000);
            }
            // The 7 goes back to 3, the number of the target it was written to; 1 and 2 are
            // already the right ones.
            if (c.other == STRIP || c.other == CORE)
                BodyUserData::of(*other).targetNummber = c.number == 7 ? 3 : c.number;
        }
    }
}

TEST_F(SlingMathAttackTest, OnlyAStripOrCoreOfAFlyingUnmarkedTargetAtTheBaseLoses) {
    updateWorld();
    b2Body* base = physicstest::bodiesOf(world(), PhysxMathAttack::OBJECT_ID_BASE).at(0);
    struct Case {
        const char* name;
        int part;
        bool marked, flying, loses;
    };
    // The game is lost if the part is a strip or a core, its target flies and the target is not
    // marked. Each of the last three rows breaks one of these conditions, and that is enough to
    // prevent the loss.
    const Case cases[] = {
        {"strip", PhysxMathAttack::OBJECT_ID_TARGET, false, true, true},
        {"core", PhysxMathAttack::OBJECT_ID_BLOCKER_CORE, false, true, true},
        {"box", PhysxMathAttack::OBJECT_ID_BLOCKER, false, true, false},
        {"marked core", PhysxMathAttack::OBJECT_ID_BLOCKER_CORE, true, true, false},
        {"core of a target not flying", PhysxMathAttack::OBJECT_ID_BLOCKER_CORE, false, false, false},
    };
    for (bool baseFirst : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (baseFirst ? ", base first" : ", base second"));
            sky().mGameOverLost = false;
            // A lost case hides the sling, so it is shown again before the contact; otherwise the
            // visibility checked below could come from the case before.
            sling().showSling();
            // Marks 1 and 2 start as false, so finding them true afterwards shows that a loss
            // through target 3 marks the other targets as well.
            sky().mRemoveTarget1 = sky().mRemoveTarget2 = false;
            sky().mRemoveTarget3 = c.marked;
            sky().mTarget3Launched = c.flying;
            MathAttackFlyingTarget& t = target(3);
            b2Body* part = c.part == PhysxMathAttack::OBJECT_ID_TARGET    ? t.mTargetCore
                           : c.part == PhysxMathAttack::OBJECT_ID_BLOCKER ? t.mBlocker
                                                                          : t.mBlockerCore;
            const unsigned blasts = countOf<ExplosionBaseMathAttack>();
            physicstest::GivenContact contact(baseFirst ? base->GetFixtureList() : part->GetFixtureList(),
                                              baseFirst ? part->GetFixtureList() : base->GetFixtureList());
            sling().BeginContact(&contact);
            EXPECT_EQ(sky().mGameOverLost, c.loses);
            EXPECT_EQ(sling().mImgSling->visible(), !c.loses);
            EXPECT_EQ(countOf<ExplosionBaseMathAttack>(), blasts + c.loses);
            // Every flying target marked.
            EXPECT_EQ(sky().mRemoveTarget1, c.loses);
            EXPECT_EQ(sky().mRemoveTarget2, c.loses);
        }
    }
    // The last case leaves the flag false, so it is put back before the fixture is taken down.
    sky().mTarget3Launched = true;
}

} // namespace
