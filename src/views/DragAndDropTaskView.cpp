#include "views/DragAndDropTaskView.h"

#include "app/Main.h"

DragAndDropTaskView::DragAndDropTaskView(Main* app)
    : mApp(app), mBtnBack(std::make_shared<platform::Sprite>()) {
    setVisible(false);
    addChild(mBtnBack);
}

void DragAndDropTaskView::activate(unsigned) {
    mApp->mCurrentView = mApp->VIEW_DRAG_N_DROP;
    setVisible(true);
}

void DragAndDropTaskView::deactivate() {
    setVisible(false);
}

void DragAndDropTaskView::updateOffset() {
    mBtnBack->setX(5 - mApp->mXOffset / mApp->mScale);
    mBtnBack->setY(5 - mApp->mYOffset / mApp->mScale);
}
