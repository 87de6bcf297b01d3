#include "views/Notepad.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/MouseEvent.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "utils/AssetFactory.h"
#include "views/GameView.h"

#include <stdexcept>
#include <string>

namespace {

const AssetClass& packaged(const char* id) {
    const AssetClass* c = AssetFactory::outsideRegistry(id);
    if (!c)
        throw std::logic_error(std::string("the notepad's image \"") + id + "\" is not packaged");
    return *c;
}

// White; only the alpha varies.
constexpr std::uint32_t INK = 0xFFFFFF;

} // namespace

const AssetClass& Notepad::ImgBtnShowNotepad() {
    return packaged("btnShowNotepad_png");
}
const AssetClass& Notepad::ImgBtnHideNotepad() {
    return packaged("btnHideNotepad_png");
}
const AssetClass& Notepad::ImgBtnHideNotepadTop() {
    return packaged("btnHideNotepad_TOP_png");
}
const AssetClass& Notepad::ImgBtnResetNotepad() {
    return AssetFactory::ImgBtnBottom;
}
const AssetClass& Notepad::ImgBtnResetNotepadTop() {
    return packaged("btnResetNotepad_TOP_png");
}

Notepad::Notepad(Main* app) : mApp(app) {
    const int w = static_cast<int>(AppSettings::DESIGN_BG_IMAGE_WIDTH);
    const int h = static_cast<int>(AppSettings::DESIGN_BG_IMAGE_HEIGHT);
    mImgBg = std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(
        w, h, false, 0xFF000000 | AppSettings::DESIGN_NOTEPAD_BG_COLOR));
    mImgBg->setSmoothing(true);
    addChild(mImgBg);
    mBoardResetColor = 0;
    mBoardResetRectangle = {0, 0, AppSettings::DESIGN_BG_IMAGE_WIDTH, AppSettings::DESIGN_BG_IMAGE_HEIGHT};
    mImgBoardBitmapData = std::make_shared<platform::BitmapData>(w, h, true, mBoardResetColor);
    mImgBoard = std::make_shared<platform::Bitmap>(mImgBoardBitmapData, "auto", false);
    addChild(mImgBoard);
    prepareBrush();
}

Notepad::~Notepad() {
    if (platform::Runtime::current())
        setListeners(false);
}

void Notepad::resetBoard() {
    mImgBoardBitmapData->fillRect(mBoardResetRectangle, mBoardResetColor);
    mSomethingPainted = false;
}

void Notepad::prepareBrush() {
    mBrushSize = 2 * mBrushRadius + 1;
    mBoardRect = {0, 0, double(mBrushSize), double(mBrushSize)};
    mBrushVectorLength = mBrushSize * mBrushSize;
    mBrushes.assign(mNumOfBrushes, std::vector<std::uint32_t>(mBrushVectorLength, 0));
    const int r = static_cast<int>(mBrushRadius);
    for (auto& brush : mBrushes) {
        for (unsigned x = 0; x < mBrushSize; ++x) {
            for (unsigned y = 0; y < mBrushSize; ++y) {
                const int dx = static_cast<int>(x) - r;
                const int dy = static_cast<int>(y) - r;
                if (dx * dx + dy * dy <= r * r)
                    brush[x + y * mBrushSize] = getRandomColor(dx, dy, double(r) * r);
            }
        }
    }
}

std::uint32_t Notepad::getRandomColor(double radiusX, double radiusY, double radiusSquare) {
    const double alpha =
        platform::random() * -120 + 255 - (radiusX * radiusX + radiusY * radiusY) * 255 / radiusSquare;
    if (alpha > 0)
        return static_cast<std::uint32_t>(static_cast<int>(alpha)) << 24 | INK;
    return INK;
}

void Notepad::setListeners(bool add) {
    if (add == mListening)
        return;
    mListening = add;
    platform::Stage& stage = platform::Runtime::get().stage();
    using platform::MouseEvent;
    if (add) {
        addEventListener(MouseEvent::MOUSE_MOVE, this, &Notepad::painOnMove);
        addEventListener(MouseEvent::MOUSE_DOWN, this, &Notepad::startPaint);
        addEventListener(MouseEvent::MOUSE_UP, this, &Notepad::stopPaint);
        addEventListener(MouseEvent::MOUSE_OUT, this, &Notepad::stopPaint);
        stage.addEventListener(MouseEvent::MOUSE_UP, this, &Notepad::stopPaint);
        stage.addEventListener(MouseEvent::MOUSE_OUT, this, &Notepad::stopPaint);
    } else {
        removeEventListener(MouseEvent::MOUSE_MOVE, this, &Notepad::painOnMove);
        removeEventListener(MouseEvent::MOUSE_DOWN, this, &Notepad::startPaint);
        removeEventListener(MouseEvent::MOUSE_UP, this, &Notepad::stopPaint);
        removeEventListener(MouseEvent::MOUSE_OUT, this, &Notepad::stopPaint);
        stage.removeEventListener(MouseEvent::MOUSE_UP, this, &Notepad::stopPaint);
        stage.removeEventListener(MouseEvent::MOUSE_OUT, this, &Notepad::stopPaint);
    }
}

void Notepad::enablePainting() {
    setListeners(true);
}

void Notepad::disablePainting() {
    mPaintModeActive = false;
    setListeners(false);
}

void Notepad::startPaint(platform::MouseEvent& event) {
    mPaintModeActive = true;
    mLastX = event.localX;
    mLastY = event.localY;
    // A tap leaves a dot.
    directPaint(mLastX, mLastY);
    mSomethingPainted = true;
    if (mApp && mApp->mGameView)
        mApp->mGameView->mBtnResetNotepad->setVisible(true);
}

void Notepad::directPaint(double x, double y) {
    mCurrentBrush = static_cast<unsigned>(platform::random() * mNumOfBrushes);
    mBoardRect.x = x - mBrushRadius;
    mBoardRect.y = y - mBrushRadius;
    mBoardVector = mImgBoardBitmapData->getVector(mBoardRect);
    if (mBoardVector.size() != mBrushVectorLength)
        return;
    const auto& brush = mBrushes[mCurrentBrush];
    for (mVectorPointer = 0; mVectorPointer < mBrushVectorLength; ++mVectorPointer) {
        mColor = brush[mVectorPointer];
        if (mColor > mBoardVector[mVectorPointer])
            mBoardVector[mVectorPointer] = mColor;
    }
    mImgBoardBitmapData->setVector(mBoardRect, mBoardVector);
}

void Notepad::painOnMove(platform::MouseEvent& event) {
    if (!mPaintModeActive)
        return;
    const double x = event.localX, y = event.localY;
    if (x == mLastX && y == mLastY)
        return;
    const double dx = x - mLastX, dy = y - mLastY;
    // A finer step than the boards': the brush is smaller.
    if (std::abs(dx) > 4 && std::abs(dx) > std::abs(dy)) {
        const double stepX = dx < 0 ? -4 : 4;
        const double stepY = dy / (std::abs(dx) / 4);
        while (std::abs(x - mLastX) > 4) {
            mLastX += stepX;
            mLastY += stepY;
            directPaint(mLastX, mLastY);
        }
    } else if (std::abs(dy) > 4) {
        const double stepY = dy < 0 ? -4 : 4;
        const double stepX = dx / (std::abs(dy) / 4);
        while (std::abs(y - mLastY) > 4) {
            mLastX += stepX;
            mLastY += stepY;
            directPaint(mLastX, mLastY);
        }
    }
    mLastX = x;
    mLastY = y;
    directPaint(x, y);
}

void Notepad::stopPaint(platform::MouseEvent&) {
    if (mPaintModeActive)
        mPaintModeActive = false;
}
