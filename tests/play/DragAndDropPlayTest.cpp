// The headless player in the test edition: a level of the drag-and-drop game played by dragging, as a
// child would, from the topic screen to the stored star.

#include "play/PlayFixture.h"

#include "app/Main.h"
#include "platform/SimpleButton.h"
#include "platform/Sound.h"
#include "support/DragAndDropEdition.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "utils/drag_and_drop/DigitSprite.h"
#include "utils/drag_and_drop/DragAndDropBitmapSprite.h"
#include "utils/drag_and_drop/DragAndDropOperand.h"
#include "views/DragAndDropTaskView.h"
#include "views/GameTypeSelectionDialog.h"
#include "views/MainView.h"
#include "views/SelectionView.h"
#include "workers/RecognizerWorker.h"

using namespace playtest;

namespace {

// The player writes nothing here; it needs samples to be made.
std::shared_ptr<const player::PenSamples> noHandwriting() {
    std::vector<pendata::Sample> samples;
    for (int d = 0; d <= 9; ++d)
        samples.push_back({d, 0, {{{0, 0}, {10, 10}}}});
    return std::make_shared<const player::PenSamples>(samples, kSeed);
}

class DragAndDropPlayTest : public PlayTest {
  protected:
    void SetUp() override { platform::Sound::setAlwaysSilent(true); }
    void TearDown() override {
        PlayTest::TearDown();
        platform::Sound::setAlwaysSilent(false);
    }

    player::Player& startPlayer() {
        auto o = options();
        o.samples = noHandwriting();
        o.registerRecognizer = [] { RecognizerWorker::registerEntry(); };
        o.edition = testsupport::DragAndDropEdition::installer(AppSettings::ENGLISH_LANGUAGE);
        makePlayer(o).start();
        return *mPlayer;
    }
    // Topic 1, the drag-and-drop kind, on the level screen.
    void chooseDragAndDrop(player::Player& p) {
        p.chooseTopic(1);
        p.tap(*p.app()
                   .mSelectionView->mGameTypeSelectionDialog
                   ->mKindButtons[GameTypeSelectionDialog::DragAndDrop]);
        ASSERT_EQ(p.app().mCurrentView, p.app().VIEW_MAIN);
    }
};

// The hidden number, read off the equation on show as a child would read it.
int answerOnShow(DragAndDropTaskView& view, DragAndDropOperand*& question) {
    const bool plus = view.mPlus->visible();
    const int a = view.mOperand1->mCurrentValue, b = view.mOperand2->mCurrentValue,
              c = view.mResult->mCurrentValue;
    if (c == 0) {
        question = view.mResult.get();
        return plus ? a + b : a - b;
    }
    if (b == 0) {
        question = view.mOperand2.get();
        return plus ? c - a : a - c;
    }
    question = view.mOperand1.get();
    return plus ? c - b : c + b;
}

} // namespace

TEST_F(DragAndDropPlayTest, ALevelIsWonByDraggingAndUnlocksTheNext) {
    player::Player& p = startPlayer();
    chooseDragAndDrop(p);
    Main& app = p.app();
    ASSERT_FALSE(app.mMainView->mBtn[2]->visible());
    p.tap(*app.mMainView->mBtn[1]);
    ASSERT_EQ(app.mCurrentView, app.VIEW_DRAG_N_DROP);
    DragAndDropTaskView& view = *app.mDragAndDropView;
    auto& rt = p.runtime();
    auto centre = [&](const platform::DisplayObject& o) {
        const auto r = o.getBounds(&rt.stage());
        return std::pair{r.x + r.width / 2, r.y + r.height / 2};
    };

    int answered = 0;
    while (app.mCurrentView == app.VIEW_DRAG_N_DROP) {
        ASSERT_LT(answered, 6) << "the level did not end after its six tasks";
        DragAndDropOperand* question = nullptr;
        const int answer = answerOnShow(view, question);
        ASSERT_GE(answer, 1);
        ASSERT_LE(answer, 10);
        auto [qx, qy] = centre(*question);
        if (answered == 0) {
            // A wrong digit first: it goes home and nothing is counted.
            DigitSprite& wrong = *view.mDigitSpriteArray[static_cast<std::size_t>(answer % 10)];
            p.drag(wrong, qx, qy);
            rt.advance(1100);
            EXPECT_NEAR(wrong.x(), wrong.mOriginalX, 1e-6);
            EXPECT_EQ(view.mProgressBar->mProgress, 0);
        }
        p.drag(*view.mDigitSpriteArray[static_cast<std::size_t>(answer - 1)], qx, qy);
        ++answered;
        // The glide, the pauses and the spoken praise or equation; then the next task or the level screen.
        for (int waited = 0; view.mProgressBar->mProgress < answered && waited < 200; ++waited)
            rt.advance(100);
        ASSERT_EQ(view.mProgressBar->mProgress, answered);
        rt.advance(100);
    }
    EXPECT_EQ(answered, 6);
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);
    EXPECT_EQ(app.mGameEngine->getLevelNumberOfStars(0), 1);

    // The star was stored: after a restart the second level is open.
    p.restart();
    chooseDragAndDrop(p);
    EXPECT_EQ(p.app().mGameEngine->getLevelNumberOfStars(0), 1);
    EXPECT_TRUE(p.app().mMainView->mBtn[2]->visible());
}
