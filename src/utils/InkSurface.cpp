#include "utils/InkSurface.h"

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/MouseEvent.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"

#include <cmath>
#include <cstddef>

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

InkSurface::~InkSurface() = default;

void InkSurface::prepareBrush() {
    mBrushSize = 2 * mBrushRadius + 1;
    mBoardRect = {0, 0, double(mBrushSize), double(mBrushSize)};
    mBrushVectorLength = mBrushSize * mBrushSize;
    mBrushes.assign(mNumOfBrushes, std::vector<std::uint32_t>(mBrushVectorLength, 0));
    const int r = static_cast<int>(mBrushRadius);
    const int size = static_cast<int>(mBrushSize);
    // Column by column; every pixel of the disc draws its own random number, so the brushes differ.
    for (auto& brush : mBrushes) {
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                const int dx = x - r, dy = y - r;
                if (dx * dx + dy * dy <= r * r)
                    brush[x + y * size] = getRandomColor(dx, dy, double(r) * r);
            }
        }
    }
}

std::uint32_t InkSurface::getRandomColor(double radiusX, double radiusY, double radiusSquare) {
    // More opaque towards the centre, with random grain; alpha 0 keeps the ink colour.
    const double alpha =
        platform::random() * -120 + 255 - (radiusX * radiusX + radiusY * radiusY) * 255 / radiusSquare;
    if (alpha > 0)
        return static_cast<std::uint32_t>(static_cast<int>(alpha)) << 24 | mInkColor;
    return mInkColor;
}

void InkSurface::setListeners(bool add) {
    if (!add) {
        mListeners.reset();
        return;
    }
    if (!mListeners.empty())
        return;
    platform::Stage& stage = platform::Runtime::get().stage();
    using platform::MouseEvent;
    mListeners.add(*this, MouseEvent::MOUSE_MOVE, this, &InkSurface::painOnMove);
    mListeners.add(*this, MouseEvent::MOUSE_DOWN, this, &InkSurface::startPaint);
    mListeners.add(*this, MouseEvent::MOUSE_UP, this, &InkSurface::stopPaint);
    mListeners.add(*this, MouseEvent::MOUSE_OUT, this, &InkSurface::stopPaint);
    // A finger lifted or leaving anywhere ends the stroke.
    mListeners.add(stage, MouseEvent::MOUSE_UP, this, &InkSurface::stopPaint);
    mListeners.add(stage, MouseEvent::MOUSE_OUT, this, &InkSurface::stopPaint);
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
    mBoardVector = mImgBoardBitmapData->getVector(mBoardRect);
    // A patch reaching outside the bitmap comes back short and is dropped whole.
    if (mBoardVector.size() != mBrushVectorLength)
        return;
    // With one ink colour the greater pixel is the more opaque one: stamps never lighten the ink.
    const std::vector<std::uint32_t>& brush = mBrushes[mCurrentBrush];
    for (std::size_t i = 0; i < brush.size(); ++i) {
        if (brush[i] > mBoardVector[i])
            mBoardVector[i] = brush[i];
    }
    mImgBoardBitmapData->setVector(mBoardRect, mBoardVector);
}

void InkSurface::painOnMove(platform::MouseEvent& event) {
    if (!mPaintModeActive)
        return;
    const double x = event.localX, y = event.localY;
    if (x == mLastX && y == mLastY)
        return;
    // Stamps every mStrokeStep pixels along the longer axis keep a fast stroke unbroken.
    const double dx = x - mLastX, dy = y - mLastY;
    const double step = mStrokeStep;
    if (std::abs(dx) > step && std::abs(dx) > std::abs(dy)) {
        const double stepX = dx < 0 ? -step : step;
        const double stepY = dy / (std::abs(dx) / step);
        while (std::abs(x - mLastX) > step) {
            mLastX += stepX;
            mLastY += stepY;
            directPaint(mLastX, mLastY);
        }
    } else if (std::abs(dy) > step) {
        const double stepY = dy < 0 ? -step : step;
        const double stepX = dx / (std::abs(dy) / step);
        while (std::abs(y - mLastY) > step) {
            mLastX += stepX;
            mLastY += stepY;
            directPaint(mLastX, mLastY);
        }
    }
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
