/*
 * Builds the lost panel once, background first with the face and button on top, and turns a click
 * into hiding the panel and restarting through the host.
 */
#include "utils/physics/UI/YouLost.h"

#include "app/AppSettings.h"
#include "platform/Bitmap.h"
#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "utils/AssetFactory.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/UI/ResultPanel.h"

YouLost::YouLost(IGameScreenHost* gameView) : mGameView(gameView) {
    mImgYouLostFace = AssetFactory::ImgGameLostFace.newBitmap();
    mImgBtnRestart = AssetFactory::ImgBtn_Restart.newBitmap();
    mImgBtnRestart_H = AssetFactory::ImgBtn_Restart.newBitmap();
    mImgPanel = addChild(ResultPanel::drawPanel());
    // Measured while the background is the only child, so the button is centred on the background
    // alone.
    const double panelWidth = width();
    AppSettings::updateColor(*mImgYouLostFace, AppSettings::DESIGN_BUTTON_COLOR);
    mImgYouLostFace->setSmoothing(true);
    mImgYouLostFace->setX(280 - mImgYouLostFace->width() * 0.5);
    mImgYouLostFace->setY(20);
    addChild(mImgYouLostFace);
    mBtnRestart = addChild(ResultPanel::restartButton(mImgBtnRestart, mImgBtnRestart_H, panelWidth));
    mListeners.add(*mBtnRestart, platform::MouseEvent::CLICK, this, &YouLost::onRestarButtonClick);
}

void YouLost::onRestarButtonClick(platform::MouseEvent&) {
    // Hidden before the restart, so the panel is already gone when the host is called.
    setVisible(false);
    mGameView->restart();
}
