/*
 * Builds the equation, digit and back-button sprites and turns touches on them into drags, spoken
 * words and answers. The view owns the sprites and the input listeners, while its game engine gets
 * raw pointers to the equation parts and runs the tasks. activate starts the engine at a level,
 * shows the screen, connects the input and asks for the first task. Dropping a digit hands it to
 * the engine for checking. Leaving by button or key goes through deactivate, which cuts the input
 * before the level screen takes over.
 */
#include "views/DragAndDropTaskView.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/SimpleButton.h"
#include "utils/AssetFactory.h"
#include "utils/ProgressBar.h"
#include "utils/SoundManager.h"
#include "utils/drag_and_drop/DigitSprite.h"
#include "utils/drag_and_drop/DragAndDropBitmapSprite.h"
#include "utils/drag_and_drop/DragAndDropOperand.h"
#include "views/BackKey.h"
#include "views/MainView.h"

namespace {
// The digits stand in five columns and two rows. Array index 7, the digit 8, falls in column 7 % 5
// = 2, so it stands at x 538 in the lower row at y 567.
constexpr double kDigitX[] = {15, 276, 538, 799, 1061};
constexpr double kUpperDigitRowY = 345;
constexpr double kLowerDigitRowY = 567;

// currentTarget is the object the listener was added to, even if the touch hit something inside
// it. The reference cast throws for another type, so handlers using this must be attached to
// digits only.
DigitSprite& digitOf(platform::MouseEvent& event) {
    return dynamic_cast<DigitSprite&>(*event.currentTarget);
}
} // namespace

// The back picture is created twice because the normal and pressed faces are tinted in different
// colours.
DragAndDropTaskView::DragAndDropTaskView(Main* app)
    : mImgBtnBack(AssetFactory::ImgBtn_BackToSelection.newBitmap()),
      mImgBtnBackH(AssetFactory::ImgBtn_BackToSelection.newBitmap()),
      mImgEqual(AssetFactory::ImgEqual.newBitmap()), mImgPlus(AssetFactory::ImgPlus2.newBitmap()),
      mImgMinus(AssetFactory::ImgMinus2.newBitmap()), mImgD1(AssetFactory::ImgD1.newBitmap()),
      mImgD2(AssetFactory::ImgD2.newBitmap()), mImgD3(AssetFactory::ImgD3.newBitmap()),
      mImgD4(AssetFactory::ImgD4.newBitmap()), mImgD5(AssetFactory::ImgD5.newBitmap()),
      mImgD6(AssetFactory::ImgD6.newBitmap()), mImgD7(AssetFactory::ImgD7.newBitmap()),
      mImgD8(AssetFactory::ImgD8.newBitmap()), mImgD9(AssetFactory::ImgD9.newBitmap()),
      mImgD10(AssetFactory::ImgD10.newBitmap()), mApp(app), mGameEngine(app) {
    setVisible(false);

    AppSettings::updateColor(*mImgBtnBack, AppSettings::DESIGN_BUTTON_COLOR);
    AppSettings::updateColor(*mImgBtnBackH, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    // The minus sign stays unsmoothed.
    for (const auto& image : {mImgBtnBack, mImgBtnBackH, mImgEqual, mImgPlus, mImgD1, mImgD2, mImgD3, mImgD4,
                              mImgD5, mImgD6, mImgD7, mImgD8, mImgD9, mImgD10})
        image->setSmoothing(true);

    const std::array<std::shared_ptr<platform::Bitmap>, 10> digitImages{
        mImgD1, mImgD2, mImgD3, mImgD4, mImgD5, mImgD6, mImgD7, mImgD8, mImgD9, mImgD10};
    for (std::size_t i = 0; i < mDigitSpriteArray.size(); ++i) {
        const double y = i < 5 ? kUpperDigitRowY : kLowerDigitRowY;
        mDigitSpriteArray[i] =
            std::make_shared<DigitSprite>(digitImages[i], kDigitX[i % 5], y, static_cast<int>(i) + 1);
    }

    mProgressBar = std::make_shared<ProgressBar>(Main::GAME_WIDTH, Main::GAME_HEIGHT);
    // Dividing by the scale turns the offset into this view's own units. With an offset of 60 and
    // a scale of 2, the bar goes to 15 - 30 = -15. updateOffset repeats this sum, so the two must
    // stay alike.
    mProgressBar->setY(15 - mApp->mYOffset / mApp->mScale);

    mOperand1 = std::make_shared<DragAndDropOperand>(1, 240, 50);
    // Plus and minus occupy the same spot, so showing both at once would draw one over the other.
    mPlus = std::make_shared<DragAndDropBitmapSprite>(mImgPlus, 474, 110);
    mMinus = std::make_shared<DragAndDropBitmapSprite>(mImgMinus, 474, 110);
    mOperand2 = std::make_shared<DragAndDropOperand>(2, 587, 50);
    mEquals = std::make_shared<DragAndDropBitmapSprite>(mImgEqual, 821, 119);
    mResult = std::make_shared<DragAndDropOperand>(0, 936, 50);
    for (platform::DisplayObject* s : std::initializer_list<platform::DisplayObject*>{
             mOperand1.get(), mPlus.get(), mMinus.get(), mOperand2.get(), mEquals.get(), mResult.get()})
        s->setVisible(false);

    // The parts must exist by now, since the engine receives plain pointers. They stay valid for
    // its lifetime: mGameEngine is declared after the parts, so it is destroyed before this view
    // releases them.
    mGameEngine.setOperands(mOperand1.get(), mPlus.get(), mMinus.get(), mOperand2.get(), mEquals.get(),
                            mResult.get(), mProgressBar.get(), this);

    mBtnBack = std::make_shared<platform::SimpleButton>(mImgBtnBack, mImgBtnBack, mImgBtnBackH, mImgBtnBackH);
    mBtnBack->setX(5 - mApp->mXOffset / mApp->mScale);
    mBtnBack->setY(5 - mApp->mYOffset / mApp->mScale);
    mBtnBack->setEnabled(false);

    addChild(mBtnBack);
    addChild(mOperand1);
    addChild(mPlus);
    addChild(mMinus);
    addChild(mOperand2);
    addChild(mEquals);
    addChild(mResult);
    addChild(mProgressBar);
    // The digits are added last so that they are drawn above the equation and the progress bar
    // when dragged over them.
    for (const auto& digit : mDigitSpriteArray)
        addChild(digit);
    // Eight children come before the ten digits, so this is 17. Adding a child after this line
    // would make the stored index no longer the top one.
    mLastDigitIndex = getChildIndex(mDigitSpriteArray.back().get());
}

DragAndDropTaskView::~DragAndDropTaskView() = default;

bool DragAndDropTaskView::speaks() {
    // The setting is read at each tap, so the listeners can stay connected in a silent edition.
    return AppSettings::DRAG_N_DROP_LANGUAGE != AppSettings::NO_LANGUAGE;
}

void DragAndDropTaskView::activate(unsigned gameLevel) {
    mApp->mCurrentView = mApp->VIEW_DRAG_N_DROP;
    // The engine has to know its level before showTask is called at the end, when the screen is
    // already visible and listening.
    mGameEngine.start(gameLevel);
    mApp->mSoundManager->resetSoundManager();
    setVisible(true);
    enableInteractivity();
    mGameEngine.showTask();
}

void DragAndDropTaskView::deactivate() {
    // Input goes first, so no tap or key can reach the screen while it is being closed.
    disableInteractivity();
    mApp->mSoundManager->stopSound();
    setVisible(false);
}

void DragAndDropTaskView::enableInteractivity() {
    mBtnBack->setEnabled(true);
    mInputListeners.add(*mBtnBack, platform::MouseEvent::CLICK, this,
                        &DragAndDropTaskView::onBackButtonClick);
    for (const auto& digit : mDigitSpriteArray) {
        mDigitSprite = digit.get();
        // Drag first, then speak: a press picks the digit up before its word is asked for.
        mInputListeners.add(*mDigitSprite, platform::MouseEvent::MOUSE_DOWN, this,
                            &DragAndDropTaskView::startDigitDrag);
        mInputListeners.add(*mDigitSprite, platform::MouseEvent::MOUSE_DOWN, this,
                            &DragAndDropTaskView::playDigitSound);
        mInputListeners.add(*mDigitSprite, platform::MouseEvent::MOUSE_UP, this,
                            &DragAndDropTaskView::stopDigitDrag);
        // Leaving the digit counts as a drop too. Without this, a pointer that slips off during a
        // drag could be released elsewhere and the digit would never be let go.
        mInputListeners.add(*mDigitSprite, platform::MouseEvent::MOUSE_OUT, this,
                            &DragAndDropTaskView::stopDigitDrag);
    }
    mInputListeners.add(*mPlus, platform::MouseEvent::MOUSE_DOWN, this, &DragAndDropTaskView::playPlusSound);
    mInputListeners.add(*mMinus, platform::MouseEvent::MOUSE_DOWN, this,
                        &DragAndDropTaskView::playMinusSound);
    mInputListeners.add(*mEquals, platform::MouseEvent::MOUSE_DOWN, this,
                        &DragAndDropTaskView::playEqualsSound);
    for (const auto& operand : {mOperand1, mOperand2, mResult})
        mInputListeners.add(*operand, platform::MouseEvent::MOUSE_DOWN, this,
                            &DragAndDropTaskView::playOperandSound);
    // The keys are heard on the application, not on this view, so hiding the view doesn't silence
    // them. Only resetting the scope keeps the back key from acting here after the screen has
    // closed.
    mInputListeners.add(platform::NativeApplication::nativeApplication(), platform::KeyboardEvent::KEY_DOWN,
                        this, &DragAndDropTaskView::onKeyPress);
}

void DragAndDropTaskView::disableInteractivity() {
    mBtnBack->setEnabled(false);
    mInputListeners.reset();
}

void DragAndDropTaskView::onKeyPress(platform::KeyboardEvent& event) {
    BackKey::press(event, *this, &DragAndDropTaskView::onBackButtonClick);
}

void DragAndDropTaskView::onBackButtonClick(platform::MouseEvent&) {
    goBackToMainMenu();
}

void DragAndDropTaskView::goBackToMainMenu() {
    // This screen lets go of the back key and stops its sound before the level screen starts.
    deactivate();
    mApp->mMainView->activate();
}

void DragAndDropTaskView::updateOffset() {
    mBtnBack->setX(5 - mApp->mXOffset / mApp->mScale);
    mBtnBack->setY(5 - mApp->mYOffset / mApp->mScale);
    mProgressBar->setY(15 - mApp->mYOffset / mApp->mScale);
}

void DragAndDropTaskView::playDigitSound(platform::MouseEvent& event) {
    if (speaks())
        mApp->mSoundManager->playSound(digitOf(event).mAnswerValue, false);
}

void DragAndDropTaskView::playOperandSound(platform::MouseEvent& event) {
    if (!speaks())
        return;
    const int value = dynamic_cast<DragAndDropOperand&>(*event.currentTarget).mCurrentValue;
    // The number being asked for stays silent, so a tap on the question mark can't give the answer
    // away.
    if (value != DragAndDropOperand::QUESTION)
        mApp->mSoundManager->playSound(value, false);
}

void DragAndDropTaskView::playPlusSound(platform::MouseEvent&) {
    if (speaks())
        mApp->mSoundManager->playSound(SoundManager::SOUND_PLUS, false);
}

void DragAndDropTaskView::playMinusSound(platform::MouseEvent&) {
    if (speaks())
        mApp->mSoundManager->playSound(SoundManager::SOUND_MINUS, false);
}

void DragAndDropTaskView::playEqualsSound(platform::MouseEvent&) {
    if (speaks())
        mApp->mSoundManager->playSound(SoundManager::SOUND_EQUALS, false);
}

void DragAndDropTaskView::startDigitDrag(platform::MouseEvent& event) {
    DigitSprite& digit = digitOf(event);
    digit.startDrag();
    digit.mDragMode = true;
    // Raises the held digit above the other digits. For the first one that means moving from child
    // index 8 to 17.
    setChildIndex(&digit, mLastDigitIndex);
    // A digit picked up on its way back must follow the pointer, not finish the return.
    digit.stopReturning();
}

void DragAndDropTaskView::stopDigitDrag(platform::MouseEvent& event) {
    DigitSprite& digit = digitOf(event);
    // A release can bring both "mouseUp" and "mouseOut"; only the first ends the drag.
    if (!digit.mDragMode)
        return;
    digit.stopDrag();
    // The flag is cleared before the engine judges the digit, so a second release event finds the
    // drag over and the same drop isn't checked twice.
    digit.mDragMode = false;
    mGameEngine.checkAnswer(digit);
}
