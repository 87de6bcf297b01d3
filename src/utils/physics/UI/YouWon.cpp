/*
 * Builds the won panel with four star pictures centred in the same area, of which at most one is
 * shown. The constructor leaves them hidden; displayLevelCompletedStars then looks up the current
 * level's result and reveals the matching picture. It has to be called for each new result, since
 * a click only hides the panel and restarts.
 */
#include "utils/physics/UI/YouWon.h"

#include "platform/Bitmap.h"
#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "utils/AssetFactory.h"
#include "utils/GameEngine.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/UI/ResultPanel.h"

YouWon::YouWon(IGameScreenHost* gameView, GameEngine* gameEngine)
    : mGameView(gameView), mGameEngine(gameEngine) {
    mImgBtnRestart = AssetFactory::ImgBtn_Restart.newBitmap();
    mImgBtnRestart_H = AssetFactory::ImgBtn_Restart.newBitmap();
    mSingleBigStar = AssetFactory::ImgYouWonSingleBigStar.newBitmap();
    mStars_1 = AssetFactory::ImgYouWonStars1.newBitmap();
    mStars_2 = AssetFactory::ImgYouWonStars2.newBitmap();
    mStars_3 = AssetFactory::ImgYouWonStars3.newBitmap();
    mImgPanel = addChild(ResultPanel::drawPanel());
    const double panelWidth = width();
    for (const auto& star : {mSingleBigStar, mStars_1, mStars_2, mStars_3}) {
        star->setSmoothing(true);
        star->setX(panelWidth * 0.5 - star->width() * 0.5);
        // The stars are centred in the 160 pixels above the button: a picture 100 high gets y =
        // 30.
        star->setY((160 - star->height()) * 0.5);
        addChild(star);
    }
    hideAllStarts();
    mBtnRestart = addChild(ResultPanel::restartButton(mImgBtnRestart, mImgBtnRestart_H, panelWidth));
    mListeners.add(*mBtnRestart, platform::MouseEvent::CLICK, this, &YouWon::onRestarButtonClick);
}

void YouWon::hideAllStarts() {
    mSingleBigStar->setVisible(false);
    mStars_1->setVisible(false);
    mStars_2->setVisible(false);
    mStars_3->setVisible(false);
}

void YouWon::onRestarButtonClick(platform::MouseEvent&) {
    setVisible(false);
    mGameView->restart();
}

void YouWon::displayLevelCompletedStars() {
    const int level = static_cast<int>(mGameView->currentGameLevel());
    const int stars = mGameEngine->getLevelNumberOfStars(level);
    // The panel is reused after a restart, so the picture of an earlier win has to go first.
    hideAllStarts();
    const int type = mGameEngine->getLevelType(level);
    // Type 1 shows the big star whatever the count; under type 0 a count outside 1 to 3 shows no
    // picture, and so does any other type.
    if (type == 1) {
        mSingleBigStar->setVisible(true);
    } else if (type == 0) {
        if (stars == 1)
            mStars_1->setVisible(true);
        else if (stars == 2)
            mStars_2->setVisible(true);
        else if (stars == 3)
            mStars_3->setVisible(true);
    }
}
