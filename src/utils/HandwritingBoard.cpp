#include "utils/HandwritingBoard.h"
#include "utils/InkBrush.h"

#include "app/AppSettings.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/MessageChannel.h"
#include "platform/MouseEvent.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "utils/AreaStore.h"
#include "utils/IBoardHost.h"
#include "workers/RecognitionMessages.h"

#include <cmath>
#include <stdexcept>

HandwritingBoard::HandwritingBoard(Main* app, IBoardHost* gameView) : mApp(app), mGameView(gameView) {
    if (!gameView)
        throw std::invalid_argument("a handwriting board needs the game screen");
    mInkColor = AppSettings::DESIGN_RAM_PAINT_COLOR;
    mImgBoardBitmapData =
        std::make_shared<platform::BitmapData>(BOARD_WIDTH, BOARD_HEIGHT, true, mBoardResetColor);
    mImgBoard = std::make_shared<platform::Bitmap>(mImgBoardBitmapData, "auto", false);
    // The store goes beneath it (first child), so the highlight boxes lie under the ink.
    addChild(mImgBoard);
    prepareBrush();
    mKeepAliveTimer = std::make_unique<platform::Timer>(500, 0);
    mKeepAliveTimer->addEventListener(platform::TimerEvent::TIMER, this, &HandwritingBoard::onKeepAlive);
}

HandwritingBoard::~HandwritingBoard() {
    if (platform::Runtime::current())
        setListeners(false);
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

void HandwritingBoard::resetPartial(const platform::Rectangle& resetArea) {
    mImgBoardBitmapData->fillRect(resetArea, mBoardResetColor);
}

void HandwritingBoard::prepareBrush() {
    mBrushSize = 2 * mBrushRadius + 1;
    mBoardRect = {0, 0, double(mBrushSize), double(mBrushSize)};
    mBrushVectorLength = mBrushSize * mBrushSize;
    mBrushes = ink::makeBrushes(mNumOfBrushes, mBrushRadius, [this](double dx, double dy, double r2) {
        return getRandomColor(dx, dy, r2);
    });
}

std::uint32_t HandwritingBoard::getRandomColor(double radiusX, double radiusY, double radiusSquare) {
    return ink::brushPixel(platform::random(), radiusX, radiusY, radiusSquare, mInkColor);
}

void HandwritingBoard::setListeners(bool add) {
    if (add == mListening)
        return;
    mListening = add;
    platform::Stage& stage = platform::Runtime::get().stage();
    using platform::MouseEvent;
    if (add) {
        addEventListener(MouseEvent::MOUSE_MOVE, this, &HandwritingBoard::painOnMove);
        addEventListener(MouseEvent::MOUSE_DOWN, this, &HandwritingBoard::startPaint);
        addEventListener(MouseEvent::MOUSE_UP, this, &HandwritingBoard::stopPaint);
        addEventListener(MouseEvent::MOUSE_OUT, this, &HandwritingBoard::stopPaint);
        // A finger lifted or leaving anywhere ends the stroke.
        stage.addEventListener(MouseEvent::MOUSE_UP, this, &HandwritingBoard::stopPaint);
        stage.addEventListener(MouseEvent::MOUSE_OUT, this, &HandwritingBoard::stopPaint);
    } else {
        removeEventListener(MouseEvent::MOUSE_MOVE, this, &HandwritingBoard::painOnMove);
        removeEventListener(MouseEvent::MOUSE_DOWN, this, &HandwritingBoard::startPaint);
        removeEventListener(MouseEvent::MOUSE_UP, this, &HandwritingBoard::stopPaint);
        removeEventListener(MouseEvent::MOUSE_OUT, this, &HandwritingBoard::stopPaint);
        stage.removeEventListener(MouseEvent::MOUSE_UP, this, &HandwritingBoard::stopPaint);
        stage.removeEventListener(MouseEvent::MOUSE_OUT, this, &HandwritingBoard::stopPaint);
    }
}

void HandwritingBoard::enablePainting() {
    setListeners(true);
}

void HandwritingBoard::disablePainting() {
    if (mPaintModeActive)
        store().abandonStroke();
    mPaintModeActive = false;
    setListeners(false);
}

void HandwritingBoard::startPaint(platform::MouseEvent& event) {
    mPaintModeActive = true;
    mLastX = event.localX;
    mLastY = event.localY;
    deactivateKeepAlive();
    store().startNewVector(mLastX, mLastY);
    strokeStarted();
}

void HandwritingBoard::directPaint(double x, double y) {
    mCurrentBrush = static_cast<unsigned>(platform::random() * mNumOfBrushes);
    mBoardRect.x = x - mBrushRadius;
    mBoardRect.y = y - mBrushRadius;
    ink::stamp(*mImgBoardBitmapData, mBoardRect, mBrushes[mCurrentBrush], mBoardVector);
}

void HandwritingBoard::painOnMove(platform::MouseEvent& event) {
    if (!mPaintModeActive)
        return;
    const double x = event.localX, y = event.localY;
    if (x == mLastX && y == mLastY)
        return;
    // Stamps 5 pixels apart keep a fast stroke unbroken.
    ink::stepTowards(mLastX, mLastY, x, y, 5, [this](double px, double py) { directPaint(px, py); });
    mLastX = x;
    mLastY = y;
    directPaint(x, y);
    // Only the event's own point: the recogniser's curvature rules depend on their spacing.
    store().updateVector(x, y);
    pointPainted(x);
}

void HandwritingBoard::stopPaint(platform::MouseEvent&) {
    if (!mPaintModeActive)
        return;
    mPaintModeActive = false;
    if (store().saveNewArea()) {
        // Before the worker is connected there is nowhere to send it; the next stroke sends all areas.
        if (platform::MessageChannel* channel = mGameView->requestChannel())
            channel->send(RecognitionRequest(store().mAreas));
    }
    activateKeepAlive();
}

void HandwritingBoard::directPaintKeepAlive() {
    if (std::isnan(mKeepAliveX) || std::isnan(mKeepAliveY))
        return;
    mBoardRect.x = mKeepAliveX;
    mBoardRect.y = mKeepAliveY;
    mBoardVector = mImgBoardBitmapData->getVector(mBoardRect);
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
