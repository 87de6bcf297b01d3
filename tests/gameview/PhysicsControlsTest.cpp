// The controls of the physics games on the game screen: the split button, the hint, the clock and the time
// warp, and the world slowed while the notepad is open.

#include "gameview/GameViewFixture.h"

#include "platform/Bitmap.h"
#include "platform/MouseEvent.h"
#include "platform/Point.h"
#include "support/ChildOf.h"
#include "utils/BitmapSprite.h"
#include "utils/physics/math_attack/PhysxMathAttack.h"
#include "utils/physics/math_attack/SlingMathAttack.h"
#include "utils/physics/rove_rozo/Physx.h"
#include "utils/physics/rove_rozo/Sling.h"
#include "views/Notepad.h"
#include "workers/RecognizerEntry.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace gameviewtest;

namespace {

// Names the time-warp sounds as they start.
class WarpSoundManager : public SoundManager {
  public:
    std::vector<std::string> played;

  protected:
    std::shared_ptr<platform::SoundChannel> startSound(platform::Sound& sound) override {
        played.push_back(&sound == mTimeWarpEnabled.get() ? "enabled"
                         : &sound == mTimeWarp.get()      ? "warp"
                         : &sound == mEndTimeWarp.get()   ? "end"
                                                          : "other");
        return nullptr;
    }
};

class PhysicsControlsTest : public GameViewTest {
  protected:
    void SetUp() override {
        GameViewTest::SetUp();
        platform::WorkerDomain::registerEntry(RECOGNIZER_ENTRY_NAME,
                                              [] { return std::make_shared<FakeRecognizer>(); });
    }

    // Level 0 of the first topic in Rove Rozo or another game, through the screens a child taps, judged by
    // the scripted manager.
    GameView& startRoveRozo(GameTypeSelectionDialog::Kind kind = GameTypeSelectionDialog::RoveRozo) {
        Main& app = launch();
        tapOn(*app.mSelectionView->mBtn[1]);
        tapOn(*app.mSelectionView->mGameTypeSelectionDialog->mKindButtons[kind]);
        tapOn(*app.mMainView->mBtn[1]);
        auto sounds = std::make_unique<WarpSoundManager>();
        mWarpSounds = sounds.get();
        app.mSoundManager = std::move(sounds);
        GameView& gv = *app.mGameView;
        gv.mTaskRenderer = &renderer;
        gv.mTaskManager = &manager;
        return gv;
    }

    Physx& field() {
        for (const auto& child : mApp->mGameView->children()) {
            if (auto world = std::dynamic_pointer_cast<Physx>(child))
                return *world;
        }
        throw std::runtime_error("the game screen has no Rove Rozo field");
    }

    PhysxMathAttack& sky() {
        auto* world = testsupport::childOf<PhysxMathAttack>(*mApp->mGameView);
        if (!world)
            throw std::runtime_error("the game screen has no Reze Vovidu sky");
        return *world;
    }

    // The clock game's world: its seconds per step and its count of warped frames.
    struct WarpedWorld {
        double& timeStep;
        unsigned& frameCount;
    };
    WarpedWorld warpedWorld() {
        if (AppSettings::USE_MATH_ATTACK)
            return {sky().mTimeStep, sky().mTimeWarpFrameCount};
        return {field().mTimeStep, field().mTimeWarpFrameCount};
    }

    void clockIsOfferedAtTheThirdSeventhAndTwelfthAnswerAndWarpsTheWorld(GameView& gv);
    void notepadSlowsTheWorldUnlessAWarpRunsAndKeepsTheClockAsItWas(GameView& gv);

    // A right answer to a task on show: the child has taken the bird, which shows the next task.
    void answerRight() {
        mApp->mGameView->showTask(false);
        answer(RIGHT);
        ASSERT_TRUE(mApp->mGameView->mCurrentTaskCorrectlyAndwered);
    }

    // A finger down on the middle of an object, one frame, and up again there, one frame.
    void press(const platform::DisplayObject& object) {
        auto r = object.getBounds(&rt.stage());
        mPressed = {r.x + r.width / 2, r.y + r.height / 2};
        rt.backend().pointerDown(mPressed.x, mPressed.y);
        rt.frame();
    }
    void release() {
        rt.backend().pointerUp(mPressed.x, mPressed.y);
        rt.frame();
    }

    std::vector<std::string> warpSounds() {
        std::vector<std::string> out;
        for (const auto& s : mWarpSounds->played) {
            if (s != "other")
                out.push_back(s);
        }
        mWarpSounds->played.clear();
        return out;
    }

    WarpSoundManager* mWarpSounds = nullptr;
    platform::Point mPressed;
};

using Sounds = std::vector<std::string>;

} // namespace

TEST_F(PhysicsControlsTest, SplitButtonIsARoundedBoxAboveTheSlingWithTheSplitOnIt) {
    GameView& gv = startRoveRozo();
    platform::Sprite& button = *gv.mBtnSplitBird;
    EXPECT_FALSE(button.visible());
    EXPECT_EQ(button.parent(), &gv);
    // The outline's half width lies outside the 172 x 89 box.
    const auto box = button.getBounds(&button);
    EXPECT_DOUBLE_EQ(box.x, -2);
    EXPECT_DOUBLE_EQ(box.y, -2);
    EXPECT_DOUBLE_EQ(box.width, 176);
    EXPECT_DOUBLE_EQ(box.height, 93);
    EXPECT_DOUBLE_EQ(button.x(), 10);
    EXPECT_DOUBLE_EQ(button.y(), 527);

    // Laid out on the measured 176 x 93, in this order: the arrow, then the bird and the three it becomes.
    struct Place {
        const platform::Bitmap* picture;
        double x, y;
    };
    const double birdY = (93 - gv.mBtnSplitBird1->height()) / 2 - 2;
    const Place places[] = {
        {gv.mBtnSplitBirdTop.get(), 88 - gv.mBtnSplitBirdTop->width() / 2 - 2,
         46.5 - gv.mBtnSplitBirdTop->height() / 2},
        {gv.mBtnSplitBird1.get(), 30, birdY},
        {gv.mBtnSplitBird2.get(), 124, birdY - 27},
        {gv.mBtnSplitBird3.get(), 124, birdY},
        {gv.mBtnSplitBird4.get(), 124, birdY + 27},
    };
    ASSERT_EQ(button.numChildren(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(button.getChildAt(i).get(), places[i].picture) << i;
        EXPECT_DOUBLE_EQ(places[i].picture->x(), places[i].x) << i;
        EXPECT_DOUBLE_EQ(places[i].picture->y(), places[i].y) << i;
    }

    // Drawn over the field: the outline follows corners of a 16-wide ellipse, so the box's own corner
    // stays clear while the outline covers a point 2 pixels in from it; inside is the button's colour.
    gv.showSplitBirdButton();
    gv.showHint();
    writeShot("rove-rozo-split-and-hint.png");
    rt.frame();
    EXPECT_NE(rt.pixel(10, 527) & 0xFFFFFF, AppSettings::DESIGN_SPLIT_BUTTON_BORDER_COLOR);
    EXPECT_EQ(rt.pixel(12, 529), 0xFF000000 | AppSettings::DESIGN_SPLIT_BUTTON_BORDER_COLOR);
    EXPECT_EQ(rt.pixel(9, 527 + 45), 0xFF000000 | AppSettings::DESIGN_SPLIT_BUTTON_BORDER_COLOR);
    EXPECT_EQ(rt.pixel(10 + 86, 527 + 10), 0xFF000000 | AppSettings::DESIGN_SPLIT_BUTTON_COLOR);
    gv.hideSplitBirdButton();
    EXPECT_FALSE(button.visible());
}

TEST_F(PhysicsControlsTest, SplitButtonAndClockListenOnPressOnlyInTheirGames) {
    GameView& gv = startRoveRozo();
    using platform::MouseEvent;
    for (const platform::DisplayObject* b : {static_cast<platform::DisplayObject*>(gv.mBtnSplitBird.get()),
                                             static_cast<platform::DisplayObject*>(gv.mBtnClock.get())}) {
        EXPECT_TRUE(b->hasEventListener(MouseEvent::MOUSE_DOWN));
        EXPECT_FALSE(b->hasEventListener(MouseEvent::CLICK));
    }

    // Reze Vovidu has the clock but not the split button; the trainer neither.
    AppSettings::USE_ROVE_ROZO = false;
    AppSettings::USE_MATH_ATTACK = true;
    gv.disableInteractivity();
    gv.enableInteractivity();
    EXPECT_FALSE(gv.mBtnSplitBird->hasEventListener(MouseEvent::MOUSE_DOWN));
    EXPECT_TRUE(gv.mBtnClock->hasEventListener(MouseEvent::MOUSE_DOWN));
    AppSettings::USE_MATH_ATTACK = false;
    AppSettings::USE_MATH_TRAINER = true;
    gv.disableInteractivity();
    gv.enableInteractivity();
    EXPECT_FALSE(gv.mBtnSplitBird->hasEventListener(MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(gv.mBtnClock->hasEventListener(MouseEvent::MOUSE_DOWN));
    gv.disableInteractivity();
    EXPECT_FALSE(gv.mBtnClock->hasEventListener(MouseEvent::MOUSE_DOWN));
}

TEST_F(PhysicsControlsTest, HintStandsBesideTheBirdInRoveRozoAndWhereTheWorldPutItElsewhere) {
    GameView& gv = startRoveRozo();
    gv.mImgHint->setX(1);
    gv.mImgHint->setY(2);
    gv.showHint();
    EXPECT_TRUE(gv.mImgHint->visible());
    EXPECT_DOUBLE_EQ(gv.mImgHint->x(), 175);
    EXPECT_DOUBLE_EQ(gv.mImgHint->y(), 440);
    // It takes touches for the screen: a touch on the bird must not land on it.
    const auto hint = gv.mImgHint->getBounds(&gv);
    const auto bird = field().mSling->mBirdInSling->getBounds(&gv);
    EXPECT_GE(hint.x, bird.x + bird.width);
    gv.hideHint();
    EXPECT_FALSE(gv.mImgHint->visible());

    AppSettings::USE_ROVE_ROZO = false;
    AppSettings::USE_MATH_AIR_SHOT = true;
    gv.mImgHint->setX(1);
    gv.mImgHint->setY(2);
    gv.showHint();
    EXPECT_TRUE(gv.mImgHint->visible());
    EXPECT_DOUBLE_EQ(gv.mImgHint->x(), 1);
    EXPECT_DOUBLE_EQ(gv.mImgHint->y(), 2);
}

void PhysicsControlsTest::clockIsOfferedAtTheThirdSeventhAndTwelfthAnswerAndWarpsTheWorld(GameView& gv) {
    WarpedWorld physx = warpedWorld();
    warpSounds();
    int answers = 0;
    // Right answers up to the one that offers the clock again; none before it does.
    auto answerUpTo = [&](int offeredAt) {
        while (answers < offeredAt) {
            ASSERT_FALSE(gv.mBtnClock->visible()) << "offered at answer " << answers;
            answerRight();
            ++answers;
        }
        EXPECT_TRUE(gv.mBtnClock->visible()) << answers;
        EXPECT_EQ(warpSounds(), Sounds{"enabled"}) << answers;
    };

    answerUpTo(3);
    // A tap starts the warp: the world steps a quarter as far per frame and counts its frames anew.
    physx.frameCount = 77;
    press(*gv.mBtnClock);
    EXPECT_EQ(warpSounds(), Sounds{"warp"});
    EXPECT_FALSE(gv.mBtnClock->visible());
    EXPECT_TRUE(gv.mTimeWarpActive);
    EXPECT_EQ(physx.timeStep, 1.0 / 240);
    // At most the press's own frame has been counted; the warp ends on the 1201st.
    EXPECT_LE(physx.frameCount, 1u);
    release();
    while (gv.mTimeWarpActive) {
        ASSERT_LT(physx.frameCount, 1201u);
        EXPECT_EQ(physx.timeStep, 1.0 / 240);
        rt.frame();
    }
    EXPECT_EQ(physx.frameCount, 1201u);
    EXPECT_EQ(physx.timeStep, 1.0 / 60);
    EXPECT_EQ(warpSounds(), Sounds{"end"});

    // The next two warps are cut short; their offers come 4, then 5 answers after the last.
    for (int offeredAt : {7, 12}) {
        answerUpTo(offeredAt);
        press(*gv.mBtnClock);
        release();
        physx.frameCount = 1200;
        rt.frame();
        EXPECT_FALSE(gv.mTimeWarpActive);
        EXPECT_EQ(warpSounds(), (Sounds{"warp", "end"}));
    }
}

void PhysicsControlsTest::notepadSlowsTheWorldUnlessAWarpRunsAndKeepsTheClockAsItWas(GameView& gv) {
    WarpedWorld physx = warpedWorld();
    struct Case {
        bool offered, warp;
        double stepOpen, stepClosed;
    };
    for (Case c : {Case{false, false, 1.0 / 240, 1.0 / 60}, Case{true, false, 1.0 / 240, 1.0 / 60},
                   Case{false, true, 1.0 / 240, 1.0 / 240}}) {
        SCOPED_TRACE(std::to_string(c.offered) + " " + std::to_string(c.warp));
        gv.mBtnClock->setVisible(c.offered);
        gv.mTimeWarpActive = c.warp;
        physx.timeStep = c.warp ? 1.0 / 240 : 1.0 / 60;
        tapOn(*gv.mBtnShowNotepad);
        ASSERT_TRUE(gv.mNotepad->visible());
        EXPECT_EQ(physx.timeStep, c.stepOpen);
        EXPECT_FALSE(gv.mBtnClock->visible());
        tapOn(*gv.mBtnHideNotepad);
        EXPECT_EQ(physx.timeStep, c.stepClosed);
        EXPECT_EQ(gv.mBtnClock->visible(), c.offered);
        EXPECT_EQ(gv.mTimeWarpActive, c.warp);
    }

    // A warp that ends while the notepad is open leaves the world at its normal step, closed or not.
    gv.mTimeWarpActive = true;
    physx.timeStep = 1.0 / 240;
    tapOn(*gv.mBtnShowNotepad);
    physx.frameCount = 1200;
    rt.frame();
    EXPECT_FALSE(gv.mTimeWarpActive);
    EXPECT_EQ(physx.timeStep, 1.0 / 60);
    tapOn(*gv.mBtnHideNotepad);
    EXPECT_EQ(physx.timeStep, 1.0 / 60);
}

TEST_F(PhysicsControlsTest, ClockIsOfferedAtTheThirdSeventhAndTwelfthAnswerAndWarpsTheWorld) {
    clockIsOfferedAtTheThirdSeventhAndTwelfthAnswerAndWarpsTheWorld(startRoveRozo());
}

TEST_F(PhysicsControlsTest, NotepadSlowsTheWorldUnlessAWarpRunsAndKeepsTheClockAsItWas) {
    notepadSlowsTheWorldUnlessAWarpRunsAndKeepsTheClockAsItWas(startRoveRozo());
}

TEST_F(PhysicsControlsTest, RezeVovidusClockWarpsItsSkyAsInRoveRozo) {
    GameView& gv = startRoveRozo(GameTypeSelectionDialog::MathAttack);
    clockIsOfferedAtTheThirdSeventhAndTwelfthAnswerAndWarpsTheWorld(gv);
    // Every right answer loaded a bird.
    EXPECT_TRUE(sky().mSling->mBirdInSling->visible());

    // Stopping the game takes the clock and any warp away; the next start steps at the normal pace.
    // The fourth offer comes 6 answers after the third.
    for (int i = 0; i < 6; ++i)
        answerRight();
    ASSERT_TRUE(gv.mBtnClock->visible());
    press(*gv.mBtnClock);
    release();
    ASSERT_EQ(sky().mTimeStep, 1.0 / 240);
    gv.stopGame();
    EXPECT_FALSE(gv.mBtnClock->visible());
    EXPECT_FALSE(gv.mTimeWarpActive);
    gv.restart();
    EXPECT_EQ(sky().mTimeStep, 1.0 / 60);
    EXPECT_EQ(gv.mCorrectAnswersToUnlockTimeWarp, 3);
}

TEST_F(PhysicsControlsTest, RezeVovidusNotepadSlowsItsSkyAsInRoveRozo) {
    notepadSlowsTheWorldUnlessAWarpRunsAndKeepsTheClockAsItWas(
        startRoveRozo(GameTypeSelectionDialog::MathAttack));
}
