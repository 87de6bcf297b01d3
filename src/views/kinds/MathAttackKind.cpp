/*
 * Connects the game screen to the math-attack world and its sling, and adds the clock to the usual
 * start, answer and stop steps. Right answers feed the shared count in the base class, which
 * decides when the clock appears. The screen changes the world's pace through setTimeStep() and
 * restartTimeWarpCount(), which write straight to the world's fields.
 */
#include "views/kinds/MathAttackKind.h"

#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "utils/physics/math_attack/PhysxMathAttack.h"
#include "utils/physics/math_attack/SlingMathAttack.h"
#include "views/GameView.h"

MathAttackKind::MathAttackKind(GameView& view)
    : GameKind(view), mPhysxMathAttack(std::make_shared<PhysxMathAttack>(view.mApp, &view)),
      mSlingMathAttack(mPhysxMathAttack->mSling.get()) {}

std::shared_ptr<platform::Sprite> MathAttackKind::world() const {
    return mPhysxMathAttack;
}

void MathAttackKind::setupSling() {
    mSlingMathAttack->setupSling();
}

void MathAttackKind::activate() {
    mView.showOnlyWorld(mPhysxMathAttack);
    if (const auto& bottom = mView.mApp->mImgBgBottom)
        bottom->setVisible(true);
    // start() sets no run length, so the bar would have nothing to measure.
    mView.mProgressBar->setVisible(false);
    mView.mImgExtraBg->setVisible(false);
}

void MathAttackKind::start() {
    startTimeWarpCount();
    mPhysxMathAttack->startPhysics();
}

void MathAttackKind::rightAnswer(bool) {
    mSlingMathAttack->reloadBird();
    countTowardsClock();
}

// Hides the clock and clears the warp flag, but leaves the answer count alone; the next start()
// resets that.
void MathAttackKind::stop() {
    mPhysxMathAttack->stopPhysics();
    stopTimeWarp();
}

// Once a bird has been launched, leaving does not touch the hint.
void MathAttackKind::back() {
    if (!mView.mApp->mGameEngine->mFirstBirdLaunched)
        mView.hideHint();
}

void MathAttackKind::updateOffset(double screenTop, double screenLeft, double screenRight) {
    mPhysxMathAttack->setBirdLimits(screenTop, screenLeft, screenRight);
}

void MathAttackKind::splitWheel(int direction) {
    mPhysxMathAttack->onSplitWheelButtonClick(direction);
}

void MathAttackKind::setTimeStep(double seconds) {
    mPhysxMathAttack->mTimeStep = seconds;
}

void MathAttackKind::restartTimeWarpCount() {
    mPhysxMathAttack->mTimeWarpFrameCount = 0;
}
