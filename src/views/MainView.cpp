#include "views/MainView.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "utils/MyStats.h"

MainView::MainView(Main* app) : mApp(app) {
    setVisible(false);
}

void MainView::activate() {
    mApp->mCurrentView = mApp->VIEW_MAIN;
    setVisible(true);
    enableInteractivity();
}

void MainView::deactivate() {
    disableInteractivity();
    setVisible(false);
}

void MainView::enableInteractivity() {
    setMouseChildren(true);
}

void MainView::disableInteractivity() {
    setMouseChildren(false);
}

void MainView::addStats() {
    if (AppSettings::SHOW_DEBUG_STATS) {
        auto stats = std::make_shared<MyStats>();
        stats->updateCoordinates(1000, 0);
        mApp->addChild(stats);
    }
    AppSettings::COMPRESS_METHOD = "lzma";
}

void MainView::updateGameButtons() {}
