#include "utils/HandwritingBoard.h"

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
    mBrushes.assign(mNumOfBrushes, std::vector<std::uint32_t>(mBrushVectorLength, 0));
    const int r = static_cast<int>(mBrushRadius);
    const double r2 = double(r) * r;
    for (auto& brush : mBrushes) {
        for (unsigned x = 0; x < mBrushSize; ++x) {
            for (unsigned y = 0; y < mBrushSize; ++y) {
                const int dx = static_cast<int>(x) - r;
                const int dy = static_cast<int>(y) - r;
                if (dx * dx + dy * dy <= r * r)
                    brush[x + y * mBrushSize] = getRandomColor(dx, dy, r2);
            }
        }
    }
}

std::uint32_t HandwritingBoard::getRandomColor(double radiusX, double radiusY, double radiusSquare) {
    const double alpha =
        platform::random() * -120 + 255 - (radiusX * radiusX + radiusY * radiusY) * 255 / radiusSquare;
    if (alpha > 0)
        return static_cast<std::uint32_t>(static_cast<int>(alpha)) << 24 | mInkColor;
    return mInkColor;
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
    mBoardVector = mImgBoardBitmapData->getVector(mBoardRect);
    // A patch reaching outside the bitmap comes back short: no partial stamps.
    if (mBoardVector.size() != mBrushVectorLength)
        return;
    const auto& brush = mBrushes[mCurrentBrush];
    for (mVectorPointer = 0; mVectorPointer < mBrushVectorLength; ++mVectorPointer) {
        mColor = brush[mVectorPointer];
        // With one ink colour the greater pixel is the more opaque one: stamps never lighten the ink.
        if (mColor > mBoardVector[mVectorPointer])
            mBoardVector[mVectorPointer] = mColor;
    }
    mImgBoardBitmapData->setVector(mBoardRect, mBoardVector);
}

void HandwritingBoard::painOnMove(platform::MouseEvent& event) {
    if (!mPaintModeActive)
        return;
    const double x = event.localX, y = event.localY;
    if (x == mLastX && y == mLastY)
        return;
    const double dx = x - mLastX, dy = y - mLastY;
    // Stamps 5 pixels apart along the longer axis keep a fast stroke unbroken.
    if (std::abs(dx) > 5 && std::abs(dx) > std::abs(dy)) {
        const double stepX = dx < 0 ? -5 : 5;
        const double stepY = dy / (std::abs(dx) / 5);
        while (std::abs(x - mLastX) > 5) {
            mLastX += stepX;
            mLastY += stepY;
            directPaint(mLastX, mLastY);
        }
    } else if (std::abs(dy) > 5) {
        const double stepY = dy < 0 ? -5 : 5;
        const double stepX = dx / (std::abs(dy) / 5);
        while (std::abs(y - mLastY) > 5) {
            mLastX += stepX;
            mLastY += stepY;
            directPaint(mLastX, mLastY);
        }
    }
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
