#pragma once

#include "platform/Sprite.h"

#include <memory>
#include <vector>

namespace platform {
class Bitmap;
} // namespace platform

// The row of markers over the game screen: one per task of the run, grey until answered, then green.
class ProgressBar : public platform::Sprite {
  public:
    // The most tasks one run can show.
    static constexpr int MAX_TASKS = 30;

    ProgressBar(double gameWidth, double gameHeight);

    bool allTasksCompleted() const;
    // A new run of numOfTasks open tasks, centred on the design width; more than MAX_TASKS are cut to it.
    void initialize(int numOfTasks);
    // Turns the next open marker green; a full bar stays as it is.
    void questionAnswered();

    int mProgress = 0;
    int mNumOfTasks = MAX_TASKS;
    std::vector<std::shared_ptr<platform::Bitmap>> mGreenImages;
    std::vector<std::shared_ptr<platform::Bitmap>> mGreyImages;
    std::shared_ptr<platform::Bitmap> mBitmap;
    double mGameWidth;
    double mGameHeight;
};
