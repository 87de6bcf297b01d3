#include "utils/InkSurface.h"
#include "utils/InkBrush.h"

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/MouseEvent.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"

InkSurface::InkSurface(Main* app, const platform::Rectangle& area, unsigned brushRadius,
                       unsigned numOfBrushes, std::uint32_t inkColor, double strokeStep)
    : mBrushRadius(brushRadius), mNumOfBrushes(numOfBrushes), mBoardResetRectangle(area), mApp(app),
      mInkColor(inkColor), mStrokeStep(strokeStep) {
    mImgBoardBitmapData = std::make_shared<platform::BitmapData>(
        static_cast<int>(area.width), static_cast<int>(area.height), true, mBoardResetColor);
    mImgBoard = std::make_shared<platform::Bitmap>(mImgBoardBitmapData, "auto", false);
    addChild(mImgBoard);
    prepareBrush();
}

InkSurface::~InkSurface() {
    if (platform::Runtime::current())
        setListeners(false);
}

void InkSurface::prepareBrush() {
    mBrushSize = 2 * mBrushRadius + 1;
    mBoardRect = {0, 0, double(mBrushSize), double(mBrushSize)};
    mBrushVectorLength = mBrushSize * mBrushSize;
    mBrushes = ink::makeBrushes(mNumOfBrushes, mBrushRadius, [this](double dx, double dy, double r2) {
        return getRandomColor(dx, dy, r2);
    });
}

std::uint32_t InkSurface::getRandomColor(double radiusX, double radiusY, double radiusSquare) {
    return ink::brushPixel(platform::random(), radiusX, radiusY, radiusSquare, mInkColor);
}

void InkSurface::setListeners(bool add) {
    if (add == mListening)
        return;
    mListening = add;
    platform::Stage& stage = platform::Runtime::get().stage();
    using platform::MouseEvent;
    if (add) {
        addEventListener(MouseEvent::MOUSE_MOVE, this, &InkSurface::painOnMove);
        addEventListener(MouseEvent::MOUSE_DOWN, this, &InkSurface::startPaint);
        addEventListener(MouseEvent::MOUSE_UP, this, &InkSurface::stopPaint);
        addEventListener(MouseEvent::MOUSE_OUT, this, &InkSurface::stopPaint);
        // A finger lifted or leaving anywhere ends the stroke.
        stage.addEventListener(MouseEvent::MOUSE_UP, this, &InkSurface::stopPaint);
        stage.addEventListener(MouseEvent::MOUSE_OUT, this, &InkSurface::stopPaint);
    } else {
        removeEventListener(MouseEvent::MOUSE_MOVE, this, &InkSurface::painOnMove);
        removeEventListener(MouseEvent::MOUSE_DOWN, this, &InkSurface::startPaint);
        removeEventListener(MouseEvent::MOUSE_UP, this, &InkSurface::stopPaint);
        removeEventListener(MouseEvent::MOUSE_OUT, this, &InkSurface::stopPaint);
        stage.removeEventListener(MouseEvent::MOUSE_UP, this, &InkSurface::stopPaint);
        stage.removeEventListener(MouseEvent::MOUSE_OUT, this, &InkSurface::stopPaint);
    }
}

void InkSurface::enablePainting() {
    setListeners(true);
}

void InkSurface::disablePainting() {
    if (mPaintModeActive)
        onStrokeCutOff();
    mPaintModeActive = false;
    setListeners(false);
}

void InkSurface::startPaint(platform::MouseEvent& event) {
    mPaintModeActive = true;
    mLastX = event.localX;
    mLastY = event.localY;
    onStrokeStart();
}

void InkSurface::directPaint(double x, double y) {
    mCurrentBrush = static_cast<unsigned>(platform::random() * mNumOfBrushes);
    mBoardRect.x = x - mBrushRadius;
    mBoardRect.y = y - mBrushRadius;
    ink::stamp(*mImgBoardBitmapData, mBoardRect, mBrushes[mCurrentBrush], mBoardVector);
}

void InkSurface::painOnMove(platform::MouseEvent& event) {
    if (!mPaintModeActive)
        return;
    const double x = event.localX, y = event.localY;
    if (x == mLastX && y == mLastY)
        return;
    ink::stepTowards(mLastX, mLastY, x, y, mStrokeStep,
                     [this](double px, double py) { directPaint(px, py); });
    mLastX = x;
    mLastY = y;
    directPaint(x, y);
    onStrokeMove(x, y);
}

void InkSurface::stopPaint(platform::MouseEvent&) {
    if (!mPaintModeActive)
        return;
    mPaintModeActive = false;
    onStrokeEnd();
}
