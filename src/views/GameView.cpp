#include "views/GameView.h"

#include "app/Main.h"
#include "games/ITaskManager.h"
#include "games/ITaskRenderer.h"
#include "platform/Event.h"
#include "platform/MessageChannel.h"
#include "platform/Trace.h"
#include "platform/Worker.h"
#include "views/MainView.h"

#include <stdexcept>

GameView::GameView(Main* app) : mApp(app), mBtnBack(std::make_shared<platform::Sprite>()) {
    setVisible(false);
    // The task renderers insert their glyphs at index 1, above this first child.
    addChild(mBtnBack);
}

GameView::~GameView() {
    if (mWorkerToMain)
        mWorkerToMain->removeEventListeners(this);
}

void GameView::activate(unsigned level) {
    mCurrentGameLevel = level;
    mApp->mCurrentView = mApp->VIEW_GAME;
    setVisible(true);
}

void GameView::deactivate() {
    setVisible(false);
}

void GameView::updateOffset() {
    mBtnBack->setX(5 - mApp->mXOffset / mApp->mScale);
    mBtnBack->setY(5 - mApp->mYOffset / mApp->mScale);
}

void GameView::goBackToMainMenu() {
    deactivate();
    mApp->mMainView->activate();
}

void GameView::setNextTask() {
    platform::trace("setNextTask()");
    // Only an installed manager asks for tasks, so an empty slot here is a caller's mistake.
    if (!mTaskManager || !mTaskRenderer)
        throw std::logic_error("GameView::setNextTask: no task manager is installed");
    mTaskRenderer->step2HideTask();
    mTaskManager->step3GenerateTask();
    mTaskRenderer->step4PrepareConfiguredTaskForDisplay();
}

void GameView::setupWorker() {
    auto worker = mApp->mVCWorker;
    if (!worker)
        return;
    auto self = platform::Worker::current();
    mWorkerToMain = worker->createMessageChannel(self);
    mMainToWorker = self->createMessageChannel(worker);
    worker->setSharedProperty("workerToMain", mWorkerToMain);
    worker->setSharedProperty("mainToWorker", mMainToWorker);
    mWorkerToMain->addEventListener(platform::Event::CHANNEL_MESSAGE, this, &GameView::onWorkerMessage);
    worker->start();
}

void GameView::onWorkerMessage(platform::Event&) {
    // Nothing judges answers yet: take the reply off the channel and let it go.
    mWorkerToMain->receive();
}
