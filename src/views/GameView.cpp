#include "views/GameView.h"

#include "app/Main.h"
#include "platform/Event.h"
#include "platform/MessageChannel.h"
#include "platform/Trace.h"
#include "platform/Worker.h"
#include "views/MainView.h"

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
