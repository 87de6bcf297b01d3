#include "views/Notepad.h"
#include "utils/InkBrush.h"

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
    mBrushes = ink::makeBrushes(mNumOfBrushes, mBrushRadius, [this](double dx, double dy, double r2) {
        return getRandomColor(dx, dy, r2);
    });
}

std::uint32_t Notepad::getRandomColor(double radiusX, double radiusY, double radiusSquare) {
    return ink::brushPixel(platform::random(), radiusX, radiusY, radiusSquare, INK);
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
    ink::stamp(*mImgBoardBitmapData, mBoardRect, mBrushes[mCurrentBrush], mBoardVector);
}

void Notepad::painOnMove(platform::MouseEvent& event) {
    if (!mPaintModeActive)
        return;
    const double x = event.localX, y = event.localY;
    if (x == mLastX && y == mLastY)
        return;
    // A finer step than the boards': the brush is smaller.
    ink::stepTowards(mLastX, mLastY, x, y, 4, [this](double px, double py) { directPaint(px, py); });
    mLastX = x;
    mLastY = y;
    directPaint(x, y);
}

void Notepad::stopPaint(platform::MouseEvent&) {
    if (mPaintModeActive)
        mPaintModeActive = false;
}
