#include "views/InfoView.h"

#include "app/Main.h"

InfoView::InfoView(Main* app) : mApp(app), mBtnBack(std::make_shared<platform::Sprite>()) {
    setVisible(false);
    addChild(mBtnBack);
}

void InfoView::activate() {
    mApp->mCurrentView = mApp->VIEW_INFO;
    setVisible(true);
}

void InfoView::deactivate() {
    setVisible(false);
}

void InfoView::updateOffset() {
    mBtnBack->setX(5 - mApp->mXOffset / mApp->mScale);
    mBtnBack->setY(5 - mApp->mYOffset / mApp->mScale);
}
