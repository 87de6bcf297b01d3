/*
 * Lays an opaque sheet under an ink surface and tells the game screen when there is something to
 * wipe. Each stroke start paints a dot, raises mSomethingPainted and shows the reset button;
 * resetBoard wipes the ink and lowers the flag but leaves the button to its caller.
 */
#include "views/Notepad.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "utils/AssetFactory.h"
#include "views/GameView.h"

#include <stdexcept>
#include <string>

namespace {

// Turns a null lookup into an exception that names the image, so the accessors below can return a
// reference.
const AssetClass& packaged(const char* id) {
    const AssetClass* c = AssetFactory::outsideRegistry(id);
    if (!c)
        throw std::logic_error(std::string("the notepad's image \"") + id + "\" is not packaged");
    return *c;
}

// White whatever the settings; only the alpha varies.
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

Notepad::Notepad(Main* app)
    : InkSurface(app, {0, 0, AppSettings::DESIGN_BG_IMAGE_WIDTH, AppSettings::DESIGN_BG_IMAGE_HEIGHT}, 5, 5,
                 INK, 4) {
    const int w = static_cast<int>(AppSettings::DESIGN_BG_IMAGE_WIDTH);
    const int h = static_cast<int>(AppSettings::DESIGN_BG_IMAGE_HEIGHT);
    // The colour setting carries no alpha of its own here, so 0xFF is put in the top byte to match
    // the opaque bitmap.
    mImgBg = std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(
        w, h, false, 0xFF000000 | AppSettings::DESIGN_NOTEPAD_BG_COLOR));
    mImgBg->setSmoothing(true);
    // Beneath the ink.
    addChildAt(mImgBg, 0);
}

void Notepad::resetBoard() {
    mImgBoardBitmapData->fillRect(mBoardResetRectangle, mBoardResetColor);
    mSomethingPainted = false;
}

void Notepad::onStrokeStart() {
    // A tap leaves a dot.
    directPaint(mLastX, mLastY);
    mSomethingPainted = true;
    // The pad can be drawn on without an application or a game view; then there is simply no
    // button to show.
    if (mApp && mApp->mGameView)
        mApp->mGameView->mBtnResetNotepad->setVisible(true);
}
