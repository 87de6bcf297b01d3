#include "views/kinds/TrickShotKind.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "utils/Board.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "views/GameView.h"

void TrickShotKind::activate() {
    mView.showOnlyWorld(mPhysxTrickShot);
    mView.mProgressBar->setVisible(true);
    mView.mImgExtraBg->setVisible(false);
    if (mPhysxTrickShot)
        mView.setChildIndex(mPhysxTrickShot.get(), 1);
}

void TrickShotKind::start() {
    startRun();
}

void TrickShotKind::showTask() {
    if (!AppSettings::USE_MULTI_BOARD_INPUT)
        mView.mBoard->setVisible(true);
    if (mPhysxTrickShot)
        mPhysxTrickShot->setAlpha(0.3);
}

void TrickShotKind::rightAnswer(bool onBoard) {
    if (onBoard)
        mView.mBoard->setVisible(false);
    if (mPhysxTrickShot)
        mPhysxTrickShot->setAlpha(1);
}

void TrickShotKind::back() {
    if (!mView.mApp->mGameEngine->mFirstTrickShotCompleted)
        mView.hideHint();
}
