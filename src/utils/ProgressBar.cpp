/*
 * Shows progress through a run as a row of marker pairs, a green and a grey bitmap lying at the
 * same step of the row. The constructor builds all pairs once; initialize puts as many as the run
 * needs on display, and questionAnswered swaps visibility pair by pair. mProgress is both the
 * number of answered tasks and the index of the next open marker.
 */
#include "utils/ProgressBar.h"

#include "platform/Bitmap.h"
#include "platform/Trace.h"
#include "utils/AssetFactory.h"

ProgressBar::ProgressBar(double gameWidth, double gameHeight)
    : mGameWidth(gameWidth), mGameHeight(gameHeight) {
    mGreenImages.resize(MAX_TASKS);
    mGreyImages.resize(MAX_TASKS);
    for (int i = 0; i < MAX_TASKS; ++i) {
        mBitmap = AssetFactory::ImgProgressGreen.newBitmap();
        // The step is the marker's own width plus a gap of 15: markers 20 wide would start at 0,
        // 35 and 70.
        mBitmap->setX(i * (mBitmap->width() + 15));
        mBitmap->setY(0);
        mBitmap->setVisible(false);
        mBitmap->setSmoothing(true);
        mGreenImages[i] = mBitmap;
        mBitmap = AssetFactory::ImgProgressGrey.newBitmap();
        mBitmap->setX(i * (mBitmap->width() + 15));
        mBitmap->setY(0);
        mBitmap->setSmoothing(true);
        mGreyImages[i] = mBitmap;
    }
}

bool ProgressBar::allTasksCompleted() const {
    // A run of no tasks counts as completed at once, since both figures are 0.
    return mProgress == mNumOfTasks;
}

void ProgressBar::initialize(int numOfTasks) {
    if (numOfTasks > MAX_TASKS) {
        platform::warn() << "progress bar: a run of " << numOfTasks << " tasks is cut to " << MAX_TASKS
                         << "\n";
        numOfTasks = MAX_TASKS;
    } else if (numOfTasks < 0) {
        platform::warn() << "progress bar: a run of " << numOfTasks << " tasks is taken as none\n";
        numOfTasks = 0;
    }
    mNumOfTasks = numOfTasks;
    removeChildren();
    mProgress = 0;
    for (int i = 0; i < numOfTasks; ++i) {
        mGreenImages[i]->setVisible(false);
        addChild(mGreenImages[i]);
        mGreyImages[i]->setVisible(true);
        addChild(mGreyImages[i]);
    }
    // Centring comes last because width() depends on the markers just added.
    setX(mGameWidth * 0.5 - width() * 0.5);
}

void ProgressBar::questionAnswered() {
    // Past the last marker there is nothing left to mark.
    if (mProgress >= mNumOfTasks)
        return;
    mGreyImages[mProgress]->setVisible(false);
    mGreenImages[mProgress]->setVisible(true);
    ++mProgress;
}
