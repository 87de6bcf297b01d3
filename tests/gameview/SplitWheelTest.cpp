// The split wheel of Dir Aziv on the game screen: its eight buttons round one point, the taps that hide a
// button and then the wheel, and the bird limits that follow the screen's edges.

#include "gameview/GameViewFixture.h"

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/MouseEvent.h"
#include "support/ChildOf.h"
#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"
#include "utils/physics/air_shot/PhysxAirShot.h"
#include "utils/physics/math_attack/PhysxMathAttack.h"
#include "workers/RecognizerEntry.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace gameviewtest;

namespace {

// Logs each started sound as "split" or "other", told apart by the address of the sound object,
// and hands back no channel.
class SplitSoundManager : public SoundManager {
  public:
    std::vector<std::string> played;

  protected:
    std::shared_ptr<platform::SoundChannel> startSound(platform::Sound& sound) override {
        played.push_back(&sound == mSplit.get() ? "split" : "other");
        return nullptr;
    }
};

// Tells when the next task is put on show.
class ShowingRenderer : public taskfixtures::RecordingRenderer {
  public:
    // May be left empty; otherwise it runs in the middle of the tap that shows the task, so a test
    // can look at the world's state at that very moment.
    std::function<void()> onShow;
    void step5ShowTask() override {
        if (onShow)
            onShow();
    }
};

class SplitWheelTest : public GameViewTest {
  protected:
    void SetUp() override {
        GameViewTest::SetUp();
        // Registered before startAirShot launches the game, so that the game finds the fake under
        // the recogniser's name.
        platform::WorkerDomain::registerEntry(RECOGNIZER_ENTRY_NAME,
                                              [] { return std::make_shared<FakeRecognizer>(); });
    }

    // Level 0 of the first topic in Dir Aziv or Reze Vovidu, through the screens a child taps.
    GameView& startAirShot(GameTypeSelectionDialog::Kind kind = GameTypeSelectionDialog::AirShot) {
        Main& app = launch();
        tapOn(*app.mSelectionView->mBtn[1]);
        tapOn(*app.mSelectionView->mGameTypeSelectionDialog->mKindButtons[kind]);
        tapOn(*app.mMainView->mBtn[1]);
        // Swapped in only after the menu taps, so their sounds are not in the log. The app owns
        // the manager; mSounds just points at it and is good only while the app keeps it.
        auto sounds = std::make_unique<SplitSoundManager>();
        mSounds = sounds.get();
        app.mSoundManager = std::move(sounds);
        GameView& gv = *app.mGameView;
        gv.mTaskRenderer = &renderer;
        gv.mTaskManager = &manager;
        return gv;
    }

    // Finds the world only in a Dir Aziv game and throws otherwise; the Reze Vovidu test looks up
    // its PhysxMathAttack itself.
    PhysxAirShot& sky() {
        for (const auto& child : mApp->mGameView->children()) {
            if (auto world = std::dynamic_pointer_cast<PhysxAirShot>(child))
                return *world;
        }
        throw std::runtime_error("the game screen has no Dir Aziv sky");
    }

    // Clockwise from the top. The table of places in the ring test is matched to this order by
    // index, so the two must change together.
    std::vector<BitmapSprite*> wheel(GameView& gv) {
        return {gv.mBtnSplitBirdN.get(),  gv.mBtnSplitBirdNO.get(), gv.mBtnSplitBirdO.get(),
                gv.mBtnSplitBirdSO.get(), gv.mBtnSplitBirdS.get(),  gv.mBtnSplitBirdSW.get(),
                gv.mBtnSplitBirdW.get(),  gv.mBtnSplitBirdNW.get()};
    }

    // A finger down on the middle of an object, one frame, then up.
    void press(const platform::DisplayObject& object) {
        // Measured once before the press, because a wheel button hides when pressed and the finger
        // still has to go up at the same point.
        auto r = object.getBounds(&rt.stage());
        rt.backend().pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        rt.frame();
        rt.backend().pointerUp(r.x + r.width / 2, r.y + r.height / 2);
        rt.frame();
    }

    SplitSoundManager* mSounds = nullptr;
};

} // namespace

TEST_F(SplitWheelTest, EightButtonsOfOnePictureRingThePointTurnedTowardsTheirDirections) {
    GameView& gv = startAirShot();
    struct Place {
        double dx, dy, rotation;
    };
    // Offsets from the wheel's centre at (950, 658), with y growing downwards. The rotation is the
    // angle of the offset: (55, -55) points up and right, hence -45. The diagonals lie about 78
    // from the centre, close to the 80 of the straight ones.
    const Place places[] = {{0, -80, -90}, {55, -55, -45}, {80, 0, 0},    {55, 55, 45},
                            {0, 80, 90},   {-55, 55, 135}, {-80, 0, 180}, {-55, -55, -135}};
    const auto buttons = wheel(gv);
    const auto& picture = static_cast<platform::Bitmap&>(*buttons[0]->getChildAt(0)).bitmapData();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "button " << i);
        const BitmapSprite& b = *buttons[i];
        EXPECT_FALSE(b.visible());
        EXPECT_EQ(b.parent(), &gv);
        EXPECT_EQ(b.x(), 950 + places[i].dx);
        EXPECT_EQ(b.y(), 658 + places[i].dy);
        EXPECT_NEAR(b.rotation(), places[i].rotation, 1e-9);
        ASSERT_EQ(b.numChildren(), 1);
        const auto& bitmap = static_cast<const platform::Bitmap&>(*b.getChildAt(0));
        // Centred on the button's origin, over the one shared picture.
        EXPECT_EQ(bitmap.bitmapData(), picture);
        // Half of the 84 x 64 picture to each side, so a button turns about its own middle and not
        // about a corner.
        EXPECT_EQ(bitmap.x(), -42);
        EXPECT_EQ(bitmap.y(), -32);
    }
    EXPECT_EQ(picture->width(), 84);
    EXPECT_EQ(picture->height(), 64);
    // The arrow and the birds are drawn into the tinted body.
    auto plain = AssetFactory::ImgBtnSplitWheel.newBitmap();
    AppSettings::updateColor(*plain, AppSettings::DESIGN_BUTTON_COLOR);
    // The comparison picture has the same tint, so a differing pixel comes from what was drawn on
    // top. More than 100 of the 5376 pixels must differ, which shows that something was drawn
    // without fixing its exact look.
    int changed = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 84; ++x)
            changed += picture->getPixel32(x, y) != plain->bitmapData()->getPixel32(x, y);
    }
    EXPECT_GT(changed, 100);
}

TEST_F(SplitWheelTest, ATapHidesItsButtonAndTheSecondClosesTheWheelWithTheNextTaskThenSplits) {
    GameView& gv = startAirShot();
    using platform::MouseEvent;
    for (BitmapSprite* b : wheel(gv)) {
        EXPECT_TRUE(b->hasEventListener(MouseEvent::MOUSE_DOWN));
        EXPECT_FALSE(b->hasEventListener(MouseEvent::CLICK));
    }
    PhysxAirShot& world = sky();
    // Puts a bird in the world directly and records its index as the last fired one, so the taps
    // have a bird to split without a shot being played. The position is (640, 400) divided by 30,
    // about (21.3, 13.3).
    world.mLastFiredBirdIndex = static_cast<int>(world.createBird(640.0 / 30, 400.0 / 30, b2Vec2(0, -10)));
    gv.showSplitBirdWheel();
    // Cleared here so that a shown task or a logged sound after this point can only come from the
    // taps below.
    gv.mNewTaskShown = false;
    mSounds->played.clear();

    press(*gv.mBtnSplitBirdW);
    EXPECT_FALSE(gv.mBtnSplitBirdW->visible());
    EXPECT_TRUE(gv.mBtnSplitBirdN->visible());
    EXPECT_EQ(gv.mSplitWheelUseCount, 1);
    EXPECT_EQ(world.mSplitUseCount, 1);
    EXPECT_FALSE(gv.mNewTaskShown);
    EXPECT_EQ(mSounds->played, std::vector<std::string>{"split"});

    // The wheel closes with the next task before the world's second split.
    ShowingRenderer showing;
    // Starts at -1, which no count of splits can be, so the check below also fails if no task is
    // shown. A value of 1 means the task came up after the first split and before the second.
    int usesWhenShown = -1;
    showing.onShow = [&] { usesWhenShown = world.mSplitUseCount; };
    gv.mTaskRenderer = &showing;
    press(*gv.mBtnSplitBirdN);
    // Put back before the local renderer goes out of scope, since the screen holds only its
    // address.
    gv.mTaskRenderer = &renderer;
    EXPECT_EQ(usesWhenShown, 1);
    for (BitmapSprite* b : wheel(gv))
        EXPECT_FALSE(b->visible());
    // The screen's count starts over for the next wheel, while the world's own count stands at 2.
    EXPECT_EQ(gv.mSplitWheelUseCount, 0);
    EXPECT_TRUE(gv.mNewTaskShown);
    EXPECT_EQ(world.mSplitUseCount, 2);
    EXPECT_EQ(mSounds->played, (std::vector<std::string>{"split", "split"}));

    // Only Dir Aziv listens to the wheel.
    AppSettings::USE_MATH_AIR_SHOT = false;
    AppSettings::USE_ROVE_ROZO = true;
    // Changing the game flags does not touch listeners already added; they are chosen anew when
    // interactivity is switched off and on.
    gv.disableInteractivity();
    gv.enableInteractivity();
    for (BitmapSprite* b : wheel(gv))
        EXPECT_FALSE(b->hasEventListener(MouseEvent::MOUSE_DOWN));
}

TEST_F(SplitWheelTest, TheBirdLimitsFollowTheScreensEdges) {
    startAirShot();
    rt.stage().resize(2436, 1125);
    // The numbers fit a 1280 x 800 stage scaled to the screen's height: 2436 / (1125 / 800) is
    // 1732.27 wide, so 226.13 extra shows on each side, and the limits lie 20 beyond that, at
    // -246.13 and 1526.13. No extra height shows, so the top limit is just -20.
    EXPECT_NEAR(sky().mBirdMinX, -246.13, 0.005);
    EXPECT_NEAR(sky().mBirdMaxX, 1526.13, 0.005);
    EXPECT_NEAR(sky().mBirdMinY, -20, 1e-9);
}

TEST_F(SplitWheelTest, InRezeVoviduTheSecondTapClosesTheWheelWithoutATaskThenSplits) {
    GameView& gv = startAirShot(GameTypeSelectionDialog::MathAttack);
    auto* world = testsupport::childOf<PhysxMathAttack>(gv);
    ASSERT_NE(world, nullptr);
    world->mLastFiredBirdIndex = static_cast<int>(world->createBird(640.0 / 30, 400.0 / 30, b2Vec2(0, -10)));
    gv.showSplitBirdWheel();
    gv.mNewTaskShown = false;

    press(*gv.mBtnSplitBirdW);
    EXPECT_FALSE(gv.mBtnSplitBirdW->visible());
    EXPECT_TRUE(gv.mBtnSplitBirdN->visible());
    EXPECT_EQ(world->mSplitUseCount, 1);

    // Closed, and no task: the grab of the next bird shows it. Then the world splits the three birds.
    ShowingRenderer showing;
    showing.onShow = [&] { ADD_FAILURE() << "a task was shown"; };
    gv.mTaskRenderer = &showing;
    // Counted between the two taps, so the six new birds checked below belong to the second split
    // alone: two more for each of the three birds in the air.
    const std::size_t birds = world->mBirds.size();
    press(*gv.mBtnSplitBirdN);
    gv.mTaskRenderer = &renderer;
    EXPECT_FALSE(gv.mNewTaskShown);
    EXPECT_EQ(world->mSplitUseCount, 2);
    EXPECT_EQ(world->mBirds.size(), birds + 6);
    for (BitmapSprite* b : wheel(gv))
        EXPECT_FALSE(b->visible());

    // Its birds leave at the screen's edges.
    rt.stage().resize(2436, 1125);
    EXPECT_NEAR(world->mBirdMinX, -246.13, 0.005);
    EXPECT_NEAR(world->mBirdMaxX, 1526.13, 0.005);
    EXPECT_NEAR(world->mBirdMinY, -20, 1e-9);
}
