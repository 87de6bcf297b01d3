/*
 * Keeps a digit's home position and moves the digit back there, either in equal steps driven by a
 * timer or at once.
 */
#include "utils/drag_and_drop/DigitSprite.h"

#include "platform/Bitmap.h"
#include "platform/TimerEvent.h"

DigitSprite::DigitSprite(std::shared_ptr<platform::Bitmap> img, double x, double y, int answerValue)
    : mImg(std::move(img)) {
    mImg->setX(0);
    mImg->setY(0);
    addChild(mImg);
    mOriginalX = x;
    mOriginalY = y;
    setX(x);
    setY(y);
    mAnswerValue = answerValue;
    mListeners.add(mReturnTimer, platform::TimerEvent::TIMER, this, &DigitSprite::returnStep);
}

// The reset gives each glide its full 24 ticks, even after an interrupted one. A digit 240 units
// from home moves 10 per tick.
void DigitSprite::returnToOriginalLocation() {
    mStepX = (mOriginalX - x()) / 24;
    mStepY = (mOriginalY - y()) / 24;
    mReturnTimer.reset();
    mReturnTimer.start();
}

void DigitSprite::quickReturnToOriginalLocation() {
    setX(mOriginalX);
    setY(mOriginalY);
}

void DigitSprite::stopReturning() {
    mReturnTimer.stop();
}

void DigitSprite::returnStep(platform::TimerEvent&) {
    setX(x() + mStepX);
    setY(y() + mStepY);
}
