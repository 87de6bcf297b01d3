#include "views/kinds/MathAttackKind.h"

#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "views/GameView.h"

void MathAttackKind::activate() {
    mView.showOnlyWorld(mPhysxMathAttack);
    if (const auto& bottom = mView.mApp->mImgBgBottom)
        bottom->setVisible(true);
    mView.mProgressBar->setVisible(false);
    mView.mImgExtraBg->setVisible(false);
}

void MathAttackKind::start() {
    startTimeWarpCount();
}

void MathAttackKind::rightAnswer(bool) {
    countTowardsClock();
}

void MathAttackKind::stop() {
    stopTimeWarp();
}

void MathAttackKind::back() {
    if (!mView.mApp->mGameEngine->mFirstBirdLaunched)
        mView.hideHint();
}
