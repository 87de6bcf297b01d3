#include "utils/InkSurface.h"

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/MouseEvent.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"

#include <algorithm>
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
    // A second finger, or a server that lost a release, puts a new stroke down before the open one was
    // lifted: that one ends here, as a lift would have ended it.
    if (mPaintModeActive)
        onStrokeEnd();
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
    stampAlong(x, y);
    mLastX = x;
    mLastY = y;
    directPaint(x, y);
    onStrokeMove(x, y);
}

void InkSurface::stampAlong(double x, double y) {
    // Only the part of the move that can leave ink is stamped: a point far outside the bitmap (a pointer
    // far off the window, a corrupt event) costs no more stamps than one at its edge.
    double fromX = mLastX, fromY = mLastY;
    if (!clipToInk(fromX, fromY, x, y))
        return;
    // Stamps every mStrokeStep pixels along the longer axis keep a fast stroke unbroken.
    const double dx = x - fromX, dy = y - fromY;
    const double step = mStrokeStep;
    if (std::abs(dx) > step && std::abs(dx) > std::abs(dy)) {
        const double stepX = dx < 0 ? -step : step;
        const double stepY = dy / (std::abs(dx) / step);
        while (std::abs(x - fromX) > step) {
            fromX += stepX;
            fromY += stepY;
            directPaint(fromX, fromY);
        }
    } else if (std::abs(dy) > step) {
        const double stepY = dy < 0 ? -step : step;
        const double stepX = dx / (std::abs(dy) / step);
        while (std::abs(y - fromY) > step) {
            fromX += stepX;
            fromY += stepY;
            directPaint(fromX, fromY);
        }
    }
}

bool InkSurface::clipToInk(double& x0, double& y0, double& x1, double& y1) const {
    // The bitmap grown by a brush radius, where a stamp still reaches a pixel; the segment is cut to it
    // (Liang-Barsky). A segment inside is left exactly as it is.
    const double r = mBrushRadius + mStrokeStep;
    const double left = -r, top = -r;
    const double right = mImgBoardBitmapData->width() + r, bottom = mImgBoardBitmapData->height() + r;
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)))
        return false;
    const double dx = x1 - x0, dy = y1 - y0;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    const double sx = x0, sy = y0;
    if (t0 > 0)
        x0 = sx + t0 * dx, y0 = sy + t0 * dy;
    if (t1 < 1)
        x1 = sx + t1 * dx, y1 = sy + t1 * dy;
    // Between two far points the cut ends carry the rounding of the far values (for 1e300 far more than
    // the board): held to the rectangle, stepping along the cut stays as short as the board.
    x0 = std::clamp(x0, left, right), x1 = std::clamp(x1, left, right);
    y0 = std::clamp(y0, top, bottom), y1 = std::clamp(y1, top, bottom);
    return true;
}

void InkSurface::stopPaint(platform::MouseEvent&) {
    if (!mPaintModeActive)
        return;
    mPaintModeActive = false;
    onStrokeEnd();
}
