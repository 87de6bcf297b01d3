#include "views/kinds/DezuzazKind.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "utils/Board.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "views/GameView.h"

void DezuzazKind::activate() {
    mView.showOnlyWorld(mPhysxDezuzaz);
    mView.mProgressBar->setVisible(true);
    mView.mImgExtraBg->setVisible(false);
    if (mPhysxDezuzaz)
        mView.setChildIndex(mPhysxDezuzaz.get(), 1);
}

void DezuzazKind::start() {
    startRun();
}

void DezuzazKind::showTask() {
    if (!AppSettings::USE_MULTI_BOARD_INPUT)
        mView.mBoard->setVisible(true);
    if (mPhysxDezuzaz)
        mPhysxDezuzaz->setAlpha(0.3);
}

void DezuzazKind::rightAnswer(bool onBoard) {
    if (onBoard)
        mView.mBoard->setVisible(false);
    if (mPhysxDezuzaz)
        mPhysxDezuzaz->setAlpha(1);
}

void DezuzazKind::back() {
    if (!mView.mApp->mGameEngine->mFirstDezuzazCompleted)
        mView.hideHint();
}
