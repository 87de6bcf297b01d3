#pragma once

#include "platform/ListenerScope.h"
#include "platform/Sprite.h"
#include "platform/Timer.h"

#include <limits>
#include <memory>

namespace platform {
class Bitmap;
class TimerEvent;
} // namespace platform

// One answer digit of the drag-and-drop screen: its picture, its value, its home and a one-second
// glide back home.
class DigitSprite : public platform::Sprite {
  public:
    DigitSprite(std::shared_ptr<platform::Bitmap> img, double x, double y, int answerValue);

    // Glides home in 24 ticks from where it is now.
    void returnToOriginalLocation();
    // Home at once; the glide timer is left alone.
    void quickReturnToOriginalLocation();
    // A glide under way stops where the digit is.
    void stopReturning();
    void returnStep(platform::TimerEvent& event);

    std::shared_ptr<platform::Bitmap> mImg;
    bool mDragMode = false;
    double mOriginalX = std::numeric_limits<double>::quiet_NaN();
    double mOriginalY = std::numeric_limits<double>::quiet_NaN();
    double mStepX = std::numeric_limits<double>::quiet_NaN();
    double mStepY = std::numeric_limits<double>::quiet_NaN();
    platform::Timer mReturnTimer{1000.0 / 24, 24};
    int mAnswerValue = 0;

  private:
    platform::ListenerScope mListeners;
};
