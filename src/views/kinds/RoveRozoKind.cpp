#include "views/kinds/RoveRozoKind.h"

#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "views/GameView.h"

void RoveRozoKind::activate() {
    mView.showOnlyWorld(mPhysx);
    mView.mImgExtraBg->setVisible(true);
    mView.mProgressBar->setVisible(false);
}

void RoveRozoKind::start() {
    startTimeWarpCount();
}

void RoveRozoKind::rightAnswer(bool) {
    countTowardsClock();
}

void RoveRozoKind::stop() {
    stopTimeWarp();
}

void RoveRozoKind::back() {
    if (!mView.mApp->mGameEngine->mFirstBirdLaunched)
        mView.hideHint();
}
