// Where the carts start and wait: the start beyond the visible right edge after every fit of the screen,
// a stage with no area leaving the fit as it was, and the park places.

#include "physics/PhysicsFixture.h"

#include "platform/SimpleButton.h"
#include "utils/BitmapSprite.h"
#include "utils/physics/rove_rozo/AI.h"
#include "utils/physics/rove_rozo/PhysxCart.h"

#include <box2d/b2_revolute_joint.h>

#include <gtest/gtest.h>

using namespace physicstest;

namespace {

// Every case runs against one running program, so the resizes and parkings below follow one
// another on the same field and each starts from what the last one left.
class StartAndParkTest : public PhysicsTest {
  protected:
    // The frame after the resize comes first, so that the places are read only once the program
    // has run with the new stage size.
    void resize(int width, int height) {
        rt.backend().resize(width, height);
        rt.frame();
    }
    // The screen's edge controls and the carts' start.
    std::vector<double> placesOnScreen() {
        GameView& gv = game();
        return {gv.mBtnBack->x(),
                gv.mBtnBack->y(),
                gv.mBtnShowNotepad->x(),
                gv.mBtnShowNotepad->y(),
                gv.mBtnResetBoard->x(),
                gv.mBtnClock->x(),
                mApp->mScale,
                field().mAI->mCartStartPosition};
    }
};

// At the design size of 1280 x 800 the start is 1280 + 105 = 1385, the 105 being half a cart and
// the fifty pixels. 1600 x 800 keeps scale 1 and shows 160 more on each side, so 1545. 2560 x 800
// would add 640 but stops at 260 more, 1645. A taller stage, or one of the same shape such as 800
// x 500, adds nothing.
TEST_F(StartAndParkTest, CartsStartHalfACartAndFiftyPixelsBeyondTheVisibleRightEdge) {
    struct Case {
        int width, height;
        double start;
    };
    // Wider screens show more beyond the design's right edge, up to 1645.
    // 2436 x 1125: scale 1.40625, 318 pixels beside the design on each side.
    for (const Case& c :
         {Case{1600, 800, 1545}, Case{2560, 800, 1645}, Case{2436, 1125, 1385 + 318 / 1.40625},
          Case{2520, 1080, 1645}, Case{1280, 960, 1385}, Case{800, 500, 1385}, Case{1280, 800, 1385}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        resize(c.width, c.height);
        EXPECT_NEAR(field().mAI->mCartStartPosition, c.start, 1e-9);
    }
}

// Dividing by a side or scale of zero would give infinities or NaN, which is what the finite check
// looks for. The places are then compared exactly, because an unchanged fit leaves the same
// doubles. Going back to 1280 x 800 afterwards shows that the empty stage left nothing behind.
TEST_F(StartAndParkTest, AStageWithNoAreaKeepsTheLastFit) {
    const std::vector<double> before = placesOnScreen();
    for (auto [width, height] : {std::pair{0, 0}, std::pair{0, 800}, std::pair{1280, 0}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        resize(width, height);
        const std::vector<double> now = placesOnScreen();
        for (double v : now)
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(now, before);
        resize(1280, 800);
        EXPECT_EQ(placesOnScreen(), before);
    }
}

TEST_F(StartAndParkTest, ParkingSendsEachCartToItsPlaceWithOrWithoutAReset) {
    AI& ai = *field().mAI;
    PhysxCart* carts[] = {field().mCart1.get(), field().mCart2.get(), field().mCart3.get()};
    // Pointers to the three separate flags let one loop both set and check them by cart number.
    bool* running[] = {&ai.mCart1Running, &ai.mCart2Running, &ai.mCart3Running};
    // Gives each cart a height, tilt, motor speed and running flag that no parking leaves by
    // itself, so the checks can tell what was reset from what was kept.
    auto disturb = [&] {
        for (int i = 0; i < 3; ++i) {
            carts[i]->setYPosition(500);
            carts[i]->setAngle(0.3);
            carts[i]->setMotorSpeed(-4);
            *running[i] = true;
        }
    };
    struct Case {
        const char* name;
        std::function<void()> park;
        bool reset;
    };
    // The order matters: parkAllCarts comes last because the wheel check after the loop reads the
    // state it leaves.
    const Case cases[] = {
        {"parkWithReset",
         [&] {
             ai.parkWithResetCart1();
             ai.parkWithResetCart2();
             ai.parkWithResetCart3();
         },
         true},
        {"park",
         [&] {
             ai.parkCart1();
             ai.parkCart2();
             ai.parkCart3();
         },
         false},
        {"parkAllCarts", [&] { ai.parkAllCarts(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        disturb();
        c.park();
        // The places are 400 pixels apart and the same for all three ways. Only the reset also
        // brings the height to 773 and the angle to 0; the others keep the 500 and 0.3 from
        // disturb.
        const double places[] = {5000, 5400, 5800};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(carts[i]->getXPosition(), places[i], 0.01);
            EXPECT_NEAR(carts[i]->getYPosition(), c.reset ? 773 : 500, 0.01);
            EXPECT_NEAR(carts[i]->getAngle(), c.reset ? 0 : 0.3, 1e-6);
            EXPECT_EQ(carts[i]->mLeftRevoluteJoint->GetMotorSpeed(), 0);
            EXPECT_FALSE(*running[i]);
        }
    }
    // parkAllCarts also sets the wheels straight.
    EXPECT_EQ(carts[2]->mRightWheel->GetAngle(), 0);
}

} // namespace
