/*
 * Records handwriting strokes on an ink surface and passes them on for recognition. A stroke opens
 * a vector in the store, grows it point by point and is saved as an area at its end; if the store
 * reports a new area, the whole set of areas is sent through the host's channel. Between strokes a
 * timer repaints a small brush patch at the keep-alive point, and a new stroke stops it.
 */
#include "utils/HandwritingBoard.h"

#include "app/AppSettings.h"
#include "platform/BitmapData.h"
#include "platform/MessageChannel.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "utils/AreaStore.h"
#include "utils/IBoardHost.h"
#include "workers/RecognitionMessages.h"

#include <cmath>
#include <stdexcept>

HandwritingBoard::HandwritingBoard(Main* app, IBoardHost* gameView)
    : InkSurface(app, {0, 0, BOARD_WIDTH, BOARD_HEIGHT}, 7, 7, AppSettings::DESIGN_RAM_PAINT_COLOR, 5),
      mGameView(gameView) {
    // onStrokeEnd uses this pointer unchecked, so null is refused here.
    if (!gameView)
        throw std::invalid_argument("a handwriting board needs the game screen");
    mKeepAliveTimer = std::make_unique<platform::Timer>(500, 0);
    mKeepAliveTimer->addEventListener(platform::TimerEvent::TIMER, this, &HandwritingBoard::onKeepAlive);
}

HandwritingBoard::~HandwritingBoard() {
    // The listener is bound to this object, so it must be gone before the board is.
    mKeepAliveTimer->removeEventListener(platform::TimerEvent::TIMER, this, &HandwritingBoard::onKeepAlive);
}

void HandwritingBoard::setKeepAliveCoordiantes(double x, double y) {
    mKeepAliveX = x;
    mKeepAliveY = y;
}

void HandwritingBoard::resetBoard() {
    mImgBoardBitmapData->fillRect(mBoardResetRectangle, mBoardResetColor);
    store().reset();
}

// Clears pixels only; the stored areas remain and are still sent with the next request, unlike
// after resetBoard.
void HandwritingBoard::resetPartial(const platform::Rectangle& resetArea) {
    mImgBoardBitmapData->fillRect(resetArea, mBoardResetColor);
}

void HandwritingBoard::onStrokeStart() {
    deactivateKeepAlive();
    store().startNewVector(mLastX, mLastY);
    strokeStarted();
}

void HandwritingBoard::onStrokeMove(double x, double y) {
    // Only the event's own point: the recogniser's curvature rules depend on their spacing.
    store().updateVector(x, y);
    pointPainted(x);
}

void HandwritingBoard::onStrokeEnd() {
    if (store().saveNewArea()) {
        // Before the worker is connected there is nowhere to send it; the next stroke sends all areas.
        if (platform::MessageChannel* channel = mGameView->requestChannel())
            channel->send(RecognitionRequest(store().mAreas));
    }
    activateKeepAlive();
}

void HandwritingBoard::onStrokeCutOff() {
    store().abandonStroke();
}

void HandwritingBoard::directPaintKeepAlive() {
    // NaN in either coordinate means there is no point to paint.
    if (std::isnan(mKeepAliveX) || std::isnan(mKeepAliveY))
        return;
    mBoardRect.x = mKeepAliveX;
    mBoardRect.y = mKeepAliveY;
    mBoardVector = mImgBoardBitmapData->getVector(mBoardRect);
    // The pixels read are used only for their count: a patch that does not match the brush size is
    // left alone.
    if (mBoardVector.size() != mBrushVectorLength)
        return;
    // Copied, not blended.
    mBoardVector = mBrushes[1];
    mImgBoardBitmapData->setVector(mBoardRect, mBoardVector);
}

void HandwritingBoard::activateKeepAlive() {
    mKeepAliveTimer->reset();
    mKeepAliveTimer->start();
}

void HandwritingBoard::deactivateKeepAlive() {
    mKeepAliveTimer->stop();
}

void HandwritingBoard::onKeepAlive(platform::TimerEvent&) {
    directPaintKeepAlive();
}
