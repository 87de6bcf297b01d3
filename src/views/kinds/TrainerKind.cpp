/*
 * Runs the trainer without a world: it marks progress itself and lets a timer bring the next task.
 */
#include "views/kinds/TrainerKind.h"

#include "platform/Bitmap.h"
#include "platform/Timer.h"
#include "utils/ProgressBar.h"
#include "views/GameView.h"

void TrainerKind::activate() {
    mView.mProgressBar->setVisible(true);
    mView.showOnlyWorld(nullptr);
    mView.mImgExtraBg->setVisible(false);
}

void TrainerKind::start() {
    startRun();
}

void TrainerKind::nextTaskAfterRightAnswer() {
    mView.mProgressBar->questionAnswered();
    // start() alone: a one-shot timer that has fired runs again.
    mView.mShowNextTaskTimer->start();
}

// Resetting the timer drops a next task still waiting after a right answer.
void TrainerKind::stop() {
    mView.mShowNextTaskTimer->reset();
}
