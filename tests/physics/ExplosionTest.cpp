// The explosion and poof effects: what each tick shows, when they are gone, and the call-back that a
// stopped world no longer gets.

#include "physics/PhysicsFixture.h"

#include "platform/Bitmap.h"
#include "utils/AssetFactory.h"
#include "utils/physics/ExplosionPff.h"
#include "utils/physics/rove_rozo/ExplosionBase.h"
#include "utils/physics/rove_rozo/ExplosionCart.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace {

// Runs the effects on the field against the test clock and checks their pictures tick by tick. An
// effect is a child of the field from addChild until its last tick, so its parent tells whether it
// is still running. The tests keep their own shared pointer where they need to look at an effect
// after its removal. The three-stage explosions share one timeline, and the call-back at its end
// depends on whether the world was stopped in the meantime.
class ExplosionTest : public PhysicsTest {
  protected:
    template <class Effect> std::shared_ptr<Effect> make(double x, double y) {
        auto effect = std::make_shared<Effect>(field(), x, y);
        field().addChild(effect);
        return effect;
    }
    // An advance of 17 ms gives an effect one tick. Several ticks pass in a single advance, so
    // tick(23) is 391 ms.
    void tick(int n = 1) { rt.advance(17.0 * n); }
};

// A three-stage explosion with a call-back, as the games whose next step waits for it make them.
class CallingBack : public ThreeImageExplosion {
  public:
    // The address of the world's run number is handed over, not its value, so the effect can see a
    // later change. The world must therefore outlive the effect.
    CallingBack(Physx& physx, std::function<void()> whenDone)
        : ThreeImageExplosion(AssetFactory::ImgExplosionCartCloud, AssetFactory::ImgExplosionCartFire,
                              AssetFactory::ImgExplosionCartSpark, 0, 0, &physx.mRunNumber,
                              std::move(whenDone)) {}
};

void expectStage(const platform::Bitmap& image, bool visible, double scale) {
    EXPECT_EQ(image.visible(), visible);
    // The scale of a hidden image is of no interest, so callers pass 0 for it and it is not
    // compared.
    if (!visible)
        return;
    EXPECT_NEAR(image.scaleX(), scale, 1e-9);
    EXPECT_NEAR(image.scaleY(), scale, 1e-9);
    // Centred on the effect's origin.
    EXPECT_NEAR(image.x(), -image.width() / 2, 1e-9);
    EXPECT_NEAR(image.y(), -image.height() / 2, 1e-9);
}

TEST_F(ExplosionTest, FireThenSparkThenCloudOver26TicksGoneOnThe27th) {
    for (bool base : {false, true}) {
        SCOPED_TRACE(base ? "base" : "cart");
        std::shared_ptr<ThreeImageExplosion> e;
        if (base)
            e = make<ExplosionBase>(210, 690);
        else
            e = make<ExplosionCart>(300, 500);
        EXPECT_EQ(e->x(), base ? 210 : 300);
        EXPECT_EQ(e->y(), base ? 690 : 500);
        // Spark over fire over cloud.
        EXPECT_EQ(e->getChildIndex(e->mCloud.get()), 0);
        EXPECT_EQ(e->getChildIndex(e->mSpark.get()), 2);
        expectStage(*e->mFire, true, 0.4);
        expectStage(*e->mSpark, false, 0);
        expectStage(*e->mCloud, false, 0);
        for (int t = 1; t <= 26; ++t) {
            SCOPED_TRACE(t);
            tick();
            // Each stage grows from 0.4 to 1.0 in six ticks and shrinks while the next one grows.
            // At tick 7 the fire is down to 0.9 and the spark up to 0.5; at tick 12 they stand at
            // 0.4 and 1.0, and from tick 13 the fire is hidden.
            if (t <= 6) {
                expectStage(*e->mFire, true, 0.4 + 0.1 * t);
                expectStage(*e->mSpark, false, 0);
                expectStage(*e->mCloud, false, 0);
            } else if (t <= 12) {
                expectStage(*e->mFire, true, 1.0 - 0.1 * (t - 6));
                expectStage(*e->mSpark, true, 0.4 + 0.1 * (t - 6));
                expectStage(*e->mCloud, false, 0);
            } else if (t <= 18) {
                expectStage(*e->mFire, false, 0);
                expectStage(*e->mSpark, true, 1.0 - 0.1 * (t - 12));
                expectStage(*e->mCloud, true, 0.4 + 0.1 * (t - 12));
            } else {
                expectStage(*e->mFire, false, 0);
                expectStage(*e->mSpark, false, 0);
                // The cloud has no successor and shrinks for eight ticks instead of six, down to
                // 0.2 at tick 26.
                expectStage(*e->mCloud, true, 1.0 - 0.1 * (t - 18));
            }
            ASSERT_EQ(e->parent(), &field());
        }
        tick();
        EXPECT_EQ(e->parent(), nullptr);
        // The last tick removes the effect without counting itself, so the counter stays at 26.
        EXPECT_EQ(e->mCounter, 26);
    }
}

TEST_F(ExplosionTest, PoofGrowsFromHalfSizeAndIsGoneOnItsTenthTick) {
    auto e = make<ExplosionPff>(100, 200);
    EXPECT_NEAR(e->mExplosion->x(), -e->mExplosion->width() / 2, 1e-9);
    EXPECT_NEAR(e->mExplosion->y(), -e->mExplosion->height() / 2, 1e-9);
    // Tick 0 is the state before any tick. The tenth tick, at the end of the last round, removes
    // the poof without growing it, which is why the scale stays at 0.5 + 0.05 * 9 = 0.95.
    for (int t = 0; t <= 9; ++t) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(e->scaleX(), 0.5 + 0.05 * t, 1e-9);
        EXPECT_NEAR(e->scaleY(), 0.5 + 0.05 * t, 1e-9);
        ASSERT_EQ(e->parent(), &field());
        tick();
    }
    EXPECT_EQ(e->parent(), nullptr);
    EXPECT_NEAR(e->scaleX(), 0.95, 1e-9);
}

TEST_F(ExplosionTest, EffectsAtOnePointEndOnTheirOwnTicks) {
    auto first = make<ExplosionCart>(400, 400);
    tick(3);
    auto second = make<ExplosionCart>(400, 400);
    // An effect held by nobody but the world goes with its last tick.
    std::weak_ptr<ExplosionPff> poof = make<ExplosionPff>(400, 400);
    // The first explosion has now had 3 + 23 = 26 ticks, its last visible one. The second has had
    // 23, and the poof's ten are long over.
    tick(23);
    EXPECT_EQ(first->parent(), &field());
    EXPECT_TRUE(poof.expired());
    tick();
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), &field());
    EXPECT_EQ(second->mCounter, 24);
    // Brings the second explosion to 26 ticks, so the next single tick is its 27th and ends it.
    tick(2);
    EXPECT_EQ(second->parent(), &field());
    tick();
    EXPECT_EQ(second->parent(), nullptr);
}

TEST_F(ExplosionTest, TheCallBackFollowsTheRemovalUnlessTheWorldWasStopped) {
    for (bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "running");
        int calls = 0;
        // Declared before it is made, because the call-back refers to it. The capture is by
        // reference, so the effect does not hold itself alive.
        std::shared_ptr<CallingBack> e;
        e = std::make_shared<CallingBack>(field(), [&] {
            ++calls;
            EXPECT_EQ(e->parent(), nullptr);
        });
        field().addChild(e);
        tick(10);
        if (stopped)
            field().stopPhysics();
        // 10 + 17 ticks reach the 27th. A stopped world's explosion still plays to its end and is
        // removed; only the call is left out.
        tick(17);
        EXPECT_EQ(e->parent(), nullptr);
        EXPECT_EQ(calls, stopped ? 0 : 1);
        // Further ticks show that the call comes once and is not merely late after a stop.
        tick(5);
        EXPECT_EQ(calls, stopped ? 0 : 1);
    }
}

} // namespace
