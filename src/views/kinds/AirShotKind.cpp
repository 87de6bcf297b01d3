#include "views/kinds/AirShotKind.h"

#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "views/GameView.h"

void AirShotKind::activate() {
    mView.showOnlyWorld(mPhysxAirShot);
    mView.mProgressBar->setVisible(true);
    if (const auto& bottom = mView.mApp->mImgBgBottom)
        bottom->setVisible(true);
    mView.mImgExtraBg->setVisible(false);
}

void AirShotKind::start() {
    startRun();
}

void AirShotKind::back() {
    if (!mView.mApp->mGameEngine->mFirstBirdLaunched)
        mView.hideHint();
}
