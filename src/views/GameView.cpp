/*
 * Builds the whole game screen once in the constructor and then plays levels on it by switching
 * visibility, listeners and settings. Whatever differs between games goes through the GameKind
 * that currentKind() picks from the AppSettings flags. A task is prepared by setNextTask() and put
 * up by showTask(); the recognition worker's reply then comes in through onRecognitionComplete(),
 * or with several boards is judged when processFractionInput() closes one. A right answer goes on
 * through moveOnAfterRightAnswer(), and onShowNextTask() either brings the next task or ends the
 * level with the won panel. mStopped, mCurrentTaskCorrectlyAndwered and the panels' visibility
 * keep late replies from being judged, so every start and stop has to keep them up to date.
 */
#include "views/GameView.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "games/ITaskManager.h"
#include "games/ITaskRenderer.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Event.h"
#include "platform/Graphics.h"
#include "platform/KeyboardEvent.h"
#include "platform/Matrix.h"
#include "platform/MessageChannel.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/Runtime.h"
#include "platform/SimpleButton.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "platform/Trace.h"
#include "platform/Worker.h"
#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"
#include "utils/Board.h"
#include "utils/FractionBoard.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "utils/SoundManager.h"
#include "utils/physics/UI/YouLost.h"
#include "utils/physics/UI/YouWon.h"
#include "utils/physics/dezuzaz/PhysxDezuzaz.h"
#include "utils/physics/trick_shot/PhysxTrickShot.h"
#include "views/BackKey.h"
#include "views/MainView.h"
#include "views/Notepad.h"
#include "views/kinds/AirShotKind.h"
#include "views/kinds/MathAttackKind.h"
#include "views/kinds/RoveRozoKind.h"
#include "views/kinds/TracingKind.h"
#include "views/kinds/TrainerKind.h"
#include "workers/RecognitionMessages.h"

#include <stdexcept>

namespace {

using platform::Bitmap;
using platform::SimpleButton;

// The pause before the trainer's next task and before either result panel comes up.
constexpr double PAUSE_MS = 2000;

// Seconds of world time per frame in the clock games: normal, and slowed by the time warp and the notepad.
constexpr double NORMAL_TIME_STEP = 1.0 / 60;
// A quarter of the normal step: four frames at 1/240 move the world as far as one frame at 1/60.
constexpr double SLOW_TIME_STEP = 1.0 / 240;

// The up picture fills three of the four button states, so just the pressed state looks different.
std::shared_ptr<SimpleButton> twoFaceButton(const std::shared_ptr<platform::DisplayObject>& up,
                                            const std::shared_ptr<platform::DisplayObject>& down) {
    return std::make_shared<SimpleButton>(up, up, down, up);
}

// A null pointer is passed over, so optional backgrounds and worlds can be handed in untested.
void show(const std::shared_ptr<platform::DisplayObject>& o, bool visible) {
    if (o)
        o->setVisible(visible);
}

// The visible field in design coordinates; without a document object, the design itself.
double screenLeft(const Main* app) {
    // The offset is divided by the scale to turn it into design units: an offset of 100 at scale 2
    // puts the left edge at -50 and the right edge at GAME_WIDTH + 50.
    return app ? -app->mXOffset / app->mScale : 0;
}
double screenTop(const Main* app) {
    return app ? -app->mYOffset / app->mScale : 0;
}
double screenRight(const Main* app) {
    return Main::GAME_WIDTH + (app ? app->mXOffset / app->mScale : 0);
}

} // namespace

// The order of the steps matters. Pictures come before the buttons that wear them, mApp before
// anything laid out by the screen edges, and the notepad button before the buttons placed by its
// position. The kinds must exist before the slings and the split button ask them for anything. The
// order of the addChild() calls is also the stacking order: worlds lowest, then boards, controls,
// and the result panels on top.
GameView::GameView(Main* app) {
    createPictures();
    mApp = app;
    createProgressBarAndBoards();
    setVisible(false);
    // The symbol every reset button carries.
    AppSettings::updateColor(*mImgBtnResetTop, AppSettings::DESIGN_MAIN_BG_COLOR);
    buildTopButtons();
    buildNotepadButtons();
    buildClockAndBoardResetButtons();
    buildFractionButtons();
    createGameKinds();
    addStripAndBoards();
    setupSlings();
    addControls();
    createResultPanels();
    createTimers();
}

// A button with two faces gets two bitmaps of the same picture, because the up and the down face
// are tinted in different colours later.
void GameView::createPictures() {
    mImgBtnBack = AssetFactory::ImgBtn_BackToSelection.newBitmap();
    mImgBtnBackH = AssetFactory::ImgBtn_BackToSelection.newBitmap();
    mImgRecreateLevel = AssetFactory::ImgBtnRecreateLevel.newBitmap();
    mImgRecreateLevelH = AssetFactory::ImgBtnRecreateLevel.newBitmap();
    mImgBtnResetTop = Notepad::ImgBtnResetNotepadTop().newBitmap();
    mImgBtnResetBoard = Notepad::ImgBtnResetNotepad().newBitmap();
    mImgShowNotepad = Notepad::ImgBtnShowNotepad().newBitmap();
    mImgShowNotepadH = Notepad::ImgBtnShowNotepad().newBitmap();
    mImgHideNotepad = Notepad::ImgBtnHideNotepad().newBitmap();
    mImgHideNotepadH = Notepad::ImgBtnHideNotepad().newBitmap();
    mImgHideNotepadTop = Notepad::ImgBtnHideNotepadTop().newBitmap();
    mImgResetNotepad = Notepad::ImgBtnResetNotepad().newBitmap();
    mImgPencilTop = AssetFactory::ImgBtnPencilTop.newBitmap();
    mImgCheckTop = AssetFactory::ImgBtnCheckTop.newBitmap();
    // The list holds the addresses of the members, since the loop has to assign to them; each gets
    // a bitmap of its own to tint.
    for (auto* body : {&mImgShowFracLeft, &mImgShowFracLeftH, &mImgShowFracTop, &mImgShowFracTopH,
                       &mImgShowFracBottom, &mImgShowFracBottomH, &mImgCloseFracBoard, &mImgCloseFracBoardH})
        *body = AssetFactory::ImgBtnBottom.newBitmap();
    mImgResetFracBoard = Notepad::ImgBtnResetNotepad().newBitmap();
    mImgHint = AssetFactory::ImgHint.newBitmap();
    mImgBtn_Clock = AssetFactory::ImgBtn_Clock.newBitmap();
    mBtnSplitWheelTop = AssetFactory::ImgBtnSplitWheelTop.newBitmap();
    mBtnSplitBirdTop = AssetFactory::ImgBtnSplitTop.newBitmap();
    for (auto* bird : {&mBtnSplitBird1, &mBtnSplitBird2, &mBtnSplitBird3, &mBtnSplitBird4})
        *bird = AssetFactory::Bird.newBitmap();
}

// Runs after mApp is set, because the boards take it and the bar's height on the screen depends on
// the top edge. The x positions span the design width, so the bar gets just a y here.
void GameView::createProgressBarAndBoards() {
    mProgressBar = std::make_shared<ProgressBar>(Main::GAME_WIDTH, Main::GAME_HEIGHT);
    mProgressBar->setY(15 + screenTop(mApp));
    mBoard = std::make_shared<Board>(mApp, this);
    mFracBoardTop = std::make_shared<FractionBoard>(mApp, this);
    mFracBoardBottom = std::make_shared<FractionBoard>(mApp, this);
    mFracBoardLeft = std::make_shared<FractionBoard>(mApp, this);
    mBoard->setKeepAliveCoordiantes(10, 10);
    mFracBoardTop->setKeepAliveCoordiantes(10, 10);
    mFracBoardBottom->setKeepAliveCoordiantes(10, 10);
    mFracBoardLeft->setKeepAliveCoordiantes(10, 10);
}

// The recreate button and the notepad button share the top right corner. The notepad button's
// position is then the anchor for the hide, clock, reset and close buttons built after it.
void GameView::buildTopButtons() {
    AppSettings::updateColor(*mImgBtnBack, AppSettings::DESIGN_BUTTON_COLOR);
    AppSettings::updateColor(*mImgBtnBackH, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    mBtnBack = twoFaceButton(mImgBtnBack, mImgBtnBackH);
    mBtnBack->setX(5 + screenLeft(mApp));
    mBtnBack->setY(5 + screenTop(mApp));

    AppSettings::updateColor(*mImgRecreateLevel, AppSettings::DESIGN_BUTTON_COLOR);
    AppSettings::updateColor(*mImgRecreateLevelH, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    mBtnRecreateLevel = twoFaceButton(mImgRecreateLevel, mImgRecreateLevelH);
    mBtnRecreateLevel->setX(screenRight(mApp) - 5 - mBtnRecreateLevel->width());
    mBtnRecreateLevel->setY(5 + screenTop(mApp));

    AppSettings::updateColor(*mImgShowNotepad, AppSettings::DESIGN_BUTTON_COLOR);
    AppSettings::updateColor(*mImgShowNotepadH, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    mBtnShowNotepad = twoFaceButton(mImgShowNotepad, mImgShowNotepadH);
    mBtnShowNotepad->setX(screenRight(mApp) - 5 - mImgShowNotepad->width());
    mBtnShowNotepad->setY(5 + screenTop(mApp));
}

void GameView::buildNotepadButtons() {
    // The setting swaps the two colours between body and symbol, so the symbol stands out from its
    // body in both cases.
    if (AppSettings::DESIGN_REVERT_BACK_BUTTON_COLORS_IN_NOTEPAD) {
        AppSettings::updateColor(*mImgHideNotepad, AppSettings::DESIGN_MAIN_BG_COLOR);
        AppSettings::updateColor(*mImgHideNotepadTop, AppSettings::DESIGN_BUTTON_COLOR);
    } else {
        AppSettings::updateColor(*mImgHideNotepad, AppSettings::DESIGN_BUTTON_COLOR);
        AppSettings::updateColor(*mImgHideNotepadTop, AppSettings::DESIGN_MAIN_BG_COLOR);
    }
    // The pressed face keeps its colour under either setting.
    AppSettings::updateColor(*mImgHideNotepadH, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    mBtnHideNotepad = twoFaceButton(
        AppSettings::drawOneBitmapOverAnotherSprite(*mImgHideNotepad, *mImgHideNotepadTop, 7, 0),
        AppSettings::drawOneBitmapOverAnotherSprite(*mImgHideNotepadH, *mImgHideNotepadTop, 7, 0));
    // Lies exactly on the show button, so opening and closing the notepad happens at the same
    // spot.
    mBtnHideNotepad->setX(mBtnShowNotepad->x());
    mBtnHideNotepad->setY(mBtnShowNotepad->y());

    // Centred vertically on the design: subtracting half the button's height from half the
    // design's height puts its middle on the middle line.
    mBtnResetNotepad = resetButton(mImgResetNotepad);
    mBtnResetNotepad->setX(mBtnShowNotepad->x());
    mBtnResetNotepad->setY(Main::GAME_HEIGHT / 2 - mBtnResetNotepad->height() / 2);
}

// The clock stands to the left of the notepad button, stepped by that button's width plus 5: with
// the button at 900 and 80 wide, the clock goes to 815. The same formula is used in
// fitNotepadAndClockToKind() and updateOffset(), so a change has to be made in all three.
void GameView::buildClockAndBoardResetButtons() {
    AppSettings::updateColor(*mImgBtn_Clock, AppSettings::DESIGN_BUTTON_COLOR);
    mBtnClock = std::make_shared<BitmapSprite>(mImgBtn_Clock, false, 0, true);
    mBtnClock->setX(mBtnShowNotepad->x() - mBtnShowNotepad->width() - 5);
    mBtnClock->setY(mBtnShowNotepad->y());

    // Shares its place with the notepad's reset button. The two don't compete there, because
    // opening the notepad hides this one through hideInputButtons().
    mBtnResetBoard = resetButton(mImgBtnResetBoard);
    mBtnResetBoard->setX(mBtnResetNotepad->x());
    mBtnResetBoard->setY(mBtnResetNotepad->y());
}

// The pencil buttons that open the three fraction boards get no position here, nor in
// updateOffset(); the close and reset buttons take the places of the notepad button and the
// notepad's reset button.
void GameView::buildFractionButtons() {
    AppSettings::updateColor(*mImgPencilTop, AppSettings::DESIGN_MAIN_BG_COLOR);
    AppSettings::updateColor(*mImgCheckTop, AppSettings::DESIGN_MAIN_BG_COLOR);
    for (const auto& body : {mImgShowFracLeft, mImgShowFracTop, mImgShowFracBottom, mImgCloseFracBoard})
        AppSettings::updateColor(*body, AppSettings::DESIGN_BUTTON_COLOR);
    for (const auto& body : {mImgShowFracLeftH, mImgShowFracTopH, mImgShowFracBottomH, mImgCloseFracBoardH})
        AppSettings::updateColor(*body, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    // Puts the one pencil picture over both faces, so the up and down states differ in the body
    // colour alone.
    auto pencilButton = [this](const std::shared_ptr<Bitmap>& up, const std::shared_ptr<Bitmap>& down) {
        return twoFaceButton(AppSettings::drawOneBitmapOverAnotherSprite(*up, *mImgPencilTop, 0, 0),
                             AppSettings::drawOneBitmapOverAnotherSprite(*down, *mImgPencilTop, 0, 0));
    };
    mBtnFracInputLeft = pencilButton(mImgShowFracLeft, mImgShowFracLeftH);
    mBtnFracInputTop = pencilButton(mImgShowFracTop, mImgShowFracTopH);
    mBtnFracInputBottom = pencilButton(mImgShowFracBottom, mImgShowFracBottomH);
    mBtnCloseFracBoard =
        twoFaceButton(AppSettings::drawOneBitmapOverAnotherSprite(*mImgCloseFracBoard, *mImgCheckTop, 0, 0),
                      AppSettings::drawOneBitmapOverAnotherSprite(*mImgCloseFracBoardH, *mImgCheckTop, 0, 0));
    mBtnCloseFracBoard->setX(mBtnShowNotepad->x());
    mBtnCloseFracBoard->setY(mBtnShowNotepad->y());

    mBtnResetFracBoard = resetButton(mImgResetFracBoard);
    mBtnResetFracBoard->setX(mBtnResetNotepad->x());
    mBtnResetFracBoard->setY(mBtnResetNotepad->y());
}

// The kinds keep a reference to this view, so they must not outlive it. mNoKind is the plain base
// class and stands in when no flag is set. One TracingKind class serves two games, told apart by
// the physics object each is given.
void GameView::createGameKinds() {
    mNoKind = std::make_unique<GameKind>(*this);
    mTrainer = std::make_unique<TrainerKind>(*this);
    mRoveRozo = std::make_unique<RoveRozoKind>(*this);
    mDezuzaz = std::make_unique<TracingKind>(*this, std::make_shared<PhysxDezuzaz>(mApp, this));
    mTrickShot = std::make_unique<TracingKind>(*this, std::make_shared<PhysxTrickShot>(mApp, this));
    mAirShot = std::make_unique<AirShotKind>(*this);
    mMathAttack = std::make_unique<MathAttackKind>(*this);
    // The game worlds come with the physics games; until then they stay empty.
    for (GameKind* kind : worldKinds()) {
        // A kind without a world adds nothing. The worlds go in before the strip, boards and
        // buttons, so they lie beneath them.
        if (auto world = kind->world())
            addChild(world);
    }
}

// Gathers the three pencil buttons with the close and reset buttons, so that the whole set can be
// added or hidden in one loop. Filled by buildFractionButtons(), which has to run first.
std::array<std::shared_ptr<platform::DisplayObject>, 5> GameView::fracInputButtons() const {
    return {mBtnFracInputLeft, mBtnFracInputTop, mBtnFracInputBottom, mBtnCloseFracBoard, mBtnResetFracBoard};
}

// Read from the flags at each call and not stored: if a flag changed while a level runs, stop()
// would reach another kind than the one start() was called on. Callers get a reference and need no
// null test, because the last return covers the case of no flag.
GameKind& GameView::currentKind() {
    // The game-kind dialog sets exactly one flag; they are tested in the order of the kinds' rows.
    if (AppSettings::USE_ROVE_ROZO)
        return *mRoveRozo;
    if (AppSettings::USE_MATH_DEZUZAZ)
        return *mDezuzaz;
    if (AppSettings::USE_MATH_TRICK_SHOT)
        return *mTrickShot;
    if (AppSettings::USE_MATH_TRAINER)
        return *mTrainer;
    if (AppSettings::USE_MATH_AIR_SHOT)
        return *mAirShot;
    if (AppSettings::USE_MATH_ATTACK)
        return *mMathAttack;
    return *mNoKind;
}

// The trainer and mNoKind are left out. The pointers are borrowed; the view's own members keep the
// kinds alive.
std::array<GameKind*, 5> GameView::worldKinds() const {
    return {mRoveRozo.get(), mDezuzaz.get(), mTrickShot.get(), mAirShot.get(), mMathAttack.get()};
}

void GameView::addStripAndBoards() {
    // The Rove Rozo strip beyond the right edge of the design.
    mImgExtraBg =
        std::make_shared<Bitmap>(std::make_shared<platform::BitmapData>(
                                     200, 800, false, 0xFF000000 | AppSettings::DESIGN_MAIN_BG_COLOR),
                                 "auto", false);
    // 300 units past the design's right edge, so it stays out of sight until the view or the strip
    // is moved or the visible field is wider than that.
    mImgExtraBg->setX(Main::GAME_WIDTH + 300);
    mImgExtraBg->setY(0);
    addChild(mImgExtraBg);
    addChild(mProgressBar);
    // The boards have different types, and a braced list needs a single element type, hence the
    // casts to their common base. Each board starts hidden; prepareBoards() or openFractionBoard()
    // shows it.
    for (const std::shared_ptr<platform::Sprite>& board :
         {std::static_pointer_cast<platform::Sprite>(mBoard),
          std::static_pointer_cast<platform::Sprite>(mFracBoardTop),
          std::static_pointer_cast<platform::Sprite>(mFracBoardBottom),
          std::static_pointer_cast<platform::Sprite>(mFracBoardLeft)}) {
        board->setX(-100);
        board->setY(-100);
        addChild(board);
        board->setVisible(false);
    }
}

// Runs between adding the boards and adding the controls, so anything a kind adds to this view
// here lies over the boards and under the buttons.
void GameView::setupSlings() {
    for (GameKind* kind :
         {mRoveRozo.get(), mAirShot.get(), mMathAttack.get(), mDezuzaz.get(), mTrickShot.get()})
        kind->setupSling();
}

// The notepad is added after the back and board reset buttons and before its own buttons. An open
// notepad therefore covers the former, while the buttons that hide and reset it stay on top and
// can be pressed.
void GameView::addControls() {
    addChild(mBtnBack);
    mImgHint->setSmoothing(true);
    mImgHint->setVisible(false);
    addChild(mImgHint);
    buildSplitBirdButton();
    prepareSplitWheelButtons();
    addChild(mBtnResetBoard);
    mNotepad = std::make_shared<Notepad>(mApp);
    mNotepad->setX(-300);
    mNotepad->setY(-100);
    addChild(mNotepad);
    mNotepad->setVisible(false);
    for (const std::shared_ptr<platform::DisplayObject>& b :
         {std::static_pointer_cast<platform::DisplayObject>(mBtnShowNotepad),
          std::static_pointer_cast<platform::DisplayObject>(mBtnHideNotepad),
          std::static_pointer_cast<platform::DisplayObject>(mBtnResetNotepad),
          std::static_pointer_cast<platform::DisplayObject>(mBtnClock)})
        addChild(b);
    mBtnShowNotepad->setVisible(false);
    mBtnHideNotepad->setVisible(false);
    mBtnResetNotepad->setVisible(false);
    mBtnClock->setVisible(false);
    for (const std::shared_ptr<platform::DisplayObject>& b : fracInputButtons()) {
        addChild(b);
        b->setVisible(false);
    }
    addChild(mBtnRecreateLevel);
    mBtnRecreateLevel->setVisible(false);
}

// Draws one bird on the left, an arrow in the middle and three birds on the right. Asks mRoveRozo
// for the y position, so the kinds must have been created.
void GameView::buildSplitBirdButton() {
    mBtnSplitBird = std::make_shared<platform::Sprite>();
    platform::Graphics& g = mBtnSplitBird->graphics();
    g.beginFill(AppSettings::DESIGN_SPLIT_BUTTON_COLOR, 1);
    g.lineStyle(AppSettings::DESIGN_BUTTON_BORDER_THICKNESS, AppSettings::DESIGN_SPLIT_BUTTON_BORDER_COLOR, 1,
                false, "normal", platform::Graphics::Caps::Round, platform::Graphics::Joints::Round, 3);
    g.drawRoundRect(0, 0, 172, 89, AppSettings::DESIGN_BUTTON_BORDER_RADIUS);
    g.endFill();
    // Measured before the pictures go on: the arrow and the birds are laid out on the outlined shape.
    const double width = mBtnSplitBird->width(), height = mBtnSplitBird->height();
    mBtnSplitBird->setX(10);
    mBtnSplitBird->setY(mRoveRozo->splitBirdButtonY(height));

    for (const auto& picture :
         {mBtnSplitBirdTop, mBtnSplitBird1, mBtnSplitBird2, mBtnSplitBird3, mBtnSplitBird4})
        picture->setSmoothing(true);
    // The middle row, raised by 2. With a height of 91 and a bird 25 high it is (91 - 25) / 2 - 2
    // = 31, which puts the three birds on the right at 4, 31 and 58.
    const double birdY = (height - mBtnSplitBird1->height()) / 2 - 2;
    mBtnSplitBird1->setX(30);
    mBtnSplitBird1->setY(birdY);
    mBtnSplitBird2->setX(124);
    mBtnSplitBird2->setY(birdY - 27);
    mBtnSplitBird3->setX(124);
    mBtnSplitBird3->setY(birdY);
    mBtnSplitBird4->setX(124);
    mBtnSplitBird4->setY(birdY + 27);
    AppSettings::updateColor(*mBtnSplitBirdTop, AppSettings::DESIGN_MAIN_BG_COLOR);
    // Centred on the outline, then moved 2 to the left.
    mBtnSplitBirdTop->setX(width / 2 - mBtnSplitBirdTop->width() / 2 - 2);
    mBtnSplitBirdTop->setY(height / 2 - mBtnSplitBirdTop->height() / 2);
    for (const auto& picture :
         {mBtnSplitBirdTop, mBtnSplitBird1, mBtnSplitBird2, mBtnSplitBird3, mBtnSplitBird4})
        mBtnSplitBird->addChild(picture);

    addChild(mBtnSplitBird);
    mBtnSplitBird->setVisible(false);
}

// Paints the shared picture first and then makes eight buttons that differ in place and rotation
// alone.
void GameView::prepareSplitWheelButtons() {
    // One picture for all eight: the tinted body, the tinted arrow, three small birds.
    auto body = AssetFactory::ImgBtnSplitWheel.newBitmap();
    // Tinted before anything is drawn on it, so the birds drawn later keep their own colours.
    AppSettings::updateColor(*body, AppSettings::DESIGN_BUTTON_COLOR);
    const std::shared_ptr<platform::BitmapData> picture = body->bitmapData();
    AppSettings::updateColor(*mBtnSplitWheelTop, AppSettings::DESIGN_BUTTON_COLOR);
    platform::Matrix at;
    at.translate(14, 20);
    picture->draw(*mBtnSplitWheelTop, at);
    const auto bird = AssetFactory::BirdSplitWheel.newBitmap();
    // Three birds fanned out to the right of the arrow: one ahead, one above and one below, 18
    // away from the middle one in height.
    for (const auto& [x, y] : {std::pair{54.0, 31.0}, std::pair{50.0, 13.0}, std::pair{50.0, 49.0}}) {
        platform::Matrix birdAt;
        birdAt.translate(x, y);
        picture->draw(*bird, birdAt);
    }
    // Offsets are counted from the middle of the wheel at (950, 658), with y growing downwards.
    // The button is a pointer to the member, because the loop creates the object and stores it
    // there.
    struct Place {
        std::shared_ptr<BitmapSprite>* button;
        double dx, dy, rotation;
    };
    // Straight neighbours lie 80 from the middle and diagonal ones 55 in both directions, about 78
    // away, so the eight form a near circle. mBtnSplitBirdNO, for example, lands at (1005, 603),
    // turned by -45 degrees.
    const Place places[] = {{&mBtnSplitBirdN, 0, -80, -90}, {&mBtnSplitBirdNO, 55, -55, -45},
                            {&mBtnSplitBirdO, 80, 0, 0},    {&mBtnSplitBirdSO, 55, 55, 45},
                            {&mBtnSplitBirdS, 0, 80, 90},   {&mBtnSplitBirdSW, -55, 55, 135},
                            {&mBtnSplitBirdW, -80, 0, 180}, {&mBtnSplitBirdNW, -55, -55, 225}};
    for (const Place& place : places) {
        auto& button = *place.button;
        // All eight bitmaps share the one picture data, so drawing on it later would change every
        // button.
        button =
            std::make_shared<BitmapSprite>(std::make_shared<Bitmap>(picture, "auto", false), true, 0, true);
        button->setX(950 + place.dx);
        button->setY(658 + place.dy);
        if (place.rotation != 0)
            button->setRotation(place.rotation);
        addChild(button);
        button->setVisible(false);
    }
}

// The order is the contract with useSplitWheel(): direction d is at index d - 1. setListeners()
// and the eight click handlers count the same way.
std::array<std::shared_ptr<BitmapSprite>, 8> GameView::splitWheelButtons() const {
    return {mBtnSplitBirdN, mBtnSplitBirdNO, mBtnSplitBirdO, mBtnSplitBirdSO,
            mBtnSplitBirdS, mBtnSplitBirdSW, mBtnSplitBirdW, mBtnSplitBirdNW};
}

// Added last, so the panels cover the game and its controls. Both are centred by their own width,
// and without an app the won panel is given a null engine.
void GameView::createResultPanels() {
    mYouWonPanel = std::make_shared<YouWon>(this, mApp ? mApp->mGameEngine.get() : nullptr);
    mYouWonPanel->setY(200);
    mYouWonPanel->setX(Main::GAME_WIDTH / 2 - mYouWonPanel->width() / 2);
    mYouWonPanel->setVisible(false);
    addChild(mYouWonPanel);
    mYouLostPanel = std::make_shared<YouLost>(this);
    mYouLostPanel->setY(200);
    mYouLostPanel->setX(Main::GAME_WIDTH / 2 - mYouLostPanel->width() / 2);
    mYouLostPanel->setVisible(false);
    addChild(mYouLostPanel);
}

// Each timer fires once per start. Their listeners go into mListeners, which stays filled while
// the view is inactive, unlike mInputListeners, which setListeners(false) empties. A timer that
// must not fire any more therefore has to be stopped or reset.
void GameView::createTimers() {
    mYouLostTimer = std::make_unique<platform::Timer>(PAUSE_MS, 1);
    mListeners.add(*mYouLostTimer, platform::TimerEvent::TIMER, this, &GameView::onYouLostTimer);
    mYouWonTimer = std::make_unique<platform::Timer>(PAUSE_MS, 1);
    mListeners.add(*mYouWonTimer, platform::TimerEvent::TIMER, this, &GameView::onYouWonTimer);
    mShowNextTaskTimer = std::make_unique<platform::Timer>(PAUSE_MS, 1);
    mListeners.add(*mShowNextTaskTimer, platform::TimerEvent::TIMER, this, &GameView::onShowNextTask);
}

// Defined here because a unique_ptr needs the complete type to delete its object, and the kinds
// and the timer are included in this file.
GameView::~GameView() = default;

// A plain sprite with one face, drawn in the pressed colour, so it doesn't change when touched.
// mImgBtnResetTop must already be created and tinted.
std::shared_ptr<platform::Sprite> GameView::resetButton(const std::shared_ptr<Bitmap>& body) {
    AppSettings::updateColor(*body, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    return AppSettings::drawOneBitmapOverAnotherSprite(*body, *mImgBtnResetTop, 0, 0);
}

// With null every existing world is hidden: a kind without a world compares equal to null, but
// show() passes over the null pointer.
void GameView::showOnlyWorld(const std::shared_ptr<platform::Sprite>& shown) {
    for (GameKind* kind : worldKinds()) {
        const auto world = kind->world();
        setVisibleIf(world, world == shown);
    }
}

void GameView::setVisibleIf(const std::shared_ptr<platform::Sprite>& world, bool visible) {
    show(world, visible);
}

// ---- level flow ----

void GameView::activate(unsigned gameLevel) {
    // Lets recognition replies be judged again after an earlier stopGame(). The task put up
    // further down must already be prepared: this method calls showTask() but not setNextTask(),
    // unlike restart().
    mStopped = false;
    // A next task still pending from an earlier run must not land in this one.
    mShowNextTaskTimer->reset();
    mApp->mCurrentView = mApp->VIEW_GAME;
    showGameBackground();
    // The kind is activated before the controls are set, so the state of the common buttons is
    // decided by showStartControls().
    currentKind().activate();
    showStartControls();
    fitNotepadAndClockToKind();
    prepareBoards();
    setVisible(true);
    enableInteractivity();
    showTask(true);
    // Hiding the panels also stops their timers, so a result pending from the last run can't come
    // up over this level.
    hideYouLostPanel();
    hideYouWonPanel();
    // Stored before the kind starts. levelCompleted() is later called with this number.
    mCurrentGameLevel = gameLevel;
    currentKind().start();
    // Hidden after start(), so the level begins without it whatever the kind did there.
    mBtnRecreateLevel->setVisible(false);
}

// Switches the three backgrounds off first and then one on, so the outcome doesn't depend on which
// one the previous view had left showing. The custom background stays off during a game.
void GameView::showGameBackground() {
    show(mApp->mImgBgColor, false);
    if (AppSettings::DESIGN_USE_CUTOM_BITMAP_BACKGROUND)
        show(mApp->mImgBgCustom, false);
    show(mApp->mImgBgSky, false);
    if (AppSettings::USE_GLOBAL_BACKGROUND)
        show(mApp->mImgBgColor, true);
    else
        show(mApp->mImgBgSky, true);
}

// The buttons a level begins with, shared by activate() and restart(). The clock is off until
// showClockButton() offers it.
void GameView::showStartControls() {
    mBtnResetBoard->setVisible(false);
    mNotepad->setVisible(false);
    mBtnHideNotepad->setVisible(false);
    mBtnResetNotepad->setVisible(false);
    mBtnClock->setVisible(false);
    mBtnBack->setVisible(true);
    mBtnShowNotepad->setVisible(true);
}

// The kind can differ from level to level, so this is done at every activation. In clock games the
// lower alpha lets more of the slowed world show through the open notepad.
void GameView::fitNotepadAndClockToKind() {
    const bool clock = currentKind().hasTimeWarp();
    if (clock) {
        mBtnClock->setX(mBtnShowNotepad->x() - mBtnShowNotepad->width() - 5);
        mBtnClock->setY(mBtnShowNotepad->y());
    }
    mNotepad->setAlpha(clock ? 0.85 : 0.94);
}

// Puts everything away first and then sets up the mode in use. With several boards they are wiped
// but stay hidden until a pencil button opens one; with one board it is visible and awake for the
// whole level.
void GameView::prepareBoards() {
    mBoard->setVisible(false);
    mBoard->deactivateKeepAlive();
    for (const auto& b : {mFracBoardBottom, mFracBoardLeft, mFracBoardTop}) {
        b->setVisible(false);
        b->deactivateKeepAlive();
    }
    for (const std::shared_ptr<platform::DisplayObject>& b : fracInputButtons())
        b->setVisible(false);
    // The remembered button states belong to the last level; left set, they would bring back
    // buttons the new task has not asked for.
    mVisibleFracInputTop = mVisibleFracInputBottom = mVisibleFracInputLeft = false;
    mVisibleFracResetTop = mVisibleFracResetBottom = mVisibleFracResetLeft = false;

    if (AppSettings::USE_MULTI_BOARD_INPUT) {
        mFracBoardBottom->resetBoard();
        mFracBoardLeft->resetBoard();
        mFracBoardTop->resetBoard();
    } else {
        mBoard->setVisible(true);
        mBoard->resetBoard();
        mBoard->activateKeepAlive();
    }
}

// Hands the screen back: game backgrounds off, the menu's background on, listeners removed. It
// doesn't stop the running kind, so goBackToMainMenu() and onBackButtonClick() call stopGame()
// first.
void GameView::deactivate() {
    show(mApp->mImgBgColor, false);
    if (AppSettings::DESIGN_USE_CUTOM_BITMAP_BACKGROUND)
        show(mApp->mImgBgCustom, false);
    show(mApp->mImgBgSky, false);
    show(mApp->mImgBgBottom, false);
    if (AppSettings::DESIGN_USE_CUTOM_BITMAP_BACKGROUND)
        show(mApp->mImgBgCustom, true);
    else
        show(mApp->mImgBgColor, true);
    disableInteractivity();
    mBoard->deactivateKeepAlive();
    mBoard->setVisible(false);
    for (const auto& b : {mFracBoardBottom, mFracBoardLeft, mFracBoardTop}) {
        b->deactivateKeepAlive();
        b->setVisible(false);
    }
    setVisible(false);
}

void GameView::setNextTask() {
    platform::trace("setNextTask()");
    // Only an installed manager asks for tasks, so an empty slot here is a caller's mistake.
    if (!mTaskManager || !mTaskRenderer)
        throw std::logic_error("GameView::setNextTask: no task manager is installed");
    // The old task is hidden before a new one is generated, and the new one is only prepared here.
    // It appears when showTask() is called, which lets a caller put a pause in between.
    mTaskRenderer->step2HideTask();
    mTaskManager->step3GenerateTask();
    mTaskRenderer->step4PrepareConfiguredTaskForDisplay();
}

// With enablePainting false the task is shown but can't be answered yet; enableAnswerInput() opens
// the input later. Clearing mCurrentTaskCorrectlyAndwered here is what lets replies count for the
// new task.
void GameView::showTask(bool enablePainting) {
    mCurrentTaskCorrectlyAndwered = false;
    mDontEnableFracInputButtonsOnStep5 = AppSettings::USE_MULTI_BOARD_INPUT && !enablePainting;
    // Cleared before step5ShowTask(), so a request set during that step stands until
    // enableAnswerInput() reads it.
    mShowFracInputTopOnEnableAnswerInput = false;
    mShowFracInputBottomOnEnableAnswerInput = false;
    mShowFracInputLeftOnEnableAnswerInput = false;
    if (mTaskRenderer)
        mTaskRenderer->step5ShowTask();
    if (enablePainting && !AppSettings::USE_MULTI_BOARD_INPUT)
        mBoard->enablePainting();
    // Tells onShowNotepadClick() that notes still on the notepad belong to an earlier task.
    mNewTaskShown = true;
    mBtnShowNotepad->setVisible(true);
    currentKind().showTask();
}

// Opens the input that showTask(false) held back. With several boards just the requested pencil
// buttons appear, and each request is cleared so it is served once.
void GameView::enableAnswerInput() {
    if (AppSettings::USE_MULTI_BOARD_INPUT) {
        if (mShowFracInputTopOnEnableAnswerInput)
            mBtnFracInputTop->setVisible(true);
        if (mShowFracInputBottomOnEnableAnswerInput)
            mBtnFracInputBottom->setVisible(true);
        if (mShowFracInputLeftOnEnableAnswerInput)
            mBtnFracInputLeft->setVisible(true);
        mShowFracInputTopOnEnableAnswerInput = false;
        mShowFracInputBottomOnEnableAnswerInput = false;
        mShowFracInputLeftOnEnableAnswerInput = false;
    } else {
        mBoard->enablePainting();
    }
}

// Runs for each reply the recognition worker sends, even when no level is being played, which is
// why it tests so much before judging.
void GameView::onRecognitionComplete(platform::Event&) {
    // Without a worker the channel was never created, so both are tested.
    if (!mWorkerToMain || !mWorkerToMain->messageAvailable())
        return;
    // Taken off the channel before anything is tested: a reply that is not judged is gone.
    std::optional<RecognitionReply> received = mWorkerToMain->receive<RecognitionReply>();
    if (!received || received->empty())
        return;
    // A level left or stopped judges nothing more.
    if (mStopped || mApp->mCurrentView != mApp->VIEW_GAME)
        return;
    const RecognitionReply& reply = *received;
    // The level is already decided once a result panel is up.
    if (mYouLostPanel->visible() || mYouWonPanel->visible())
        return;
    if (!mTaskManager || !mTaskRenderer)
        return;
    // With several boards a reply is just one part of the answer. The renderer takes it, and
    // judging waits until processFractionInput() is reached.
    if (AppSettings::USE_MULTI_BOARD_INPUT) {
        mBtnResetFracBoard->setVisible(true);
        mTaskRenderer->step8SetAnswerValue(reply, false, false);
        return;
    }
    // Strokes made just before the right answer can still produce replies. Without this test the
    // same task could be counted twice.
    if (mCurrentTaskCorrectlyAndwered)
        return;
    // An unreadable drawing is shown with the reset button and is not judged, so it doesn't count
    // as a wrong answer.
    if (reply[REPLY_STATUS] == REPLY_NOT_RECOGNISED) {
        mBtnResetBoard->setVisible(true);
        mTaskRenderer->step8SetAnswerValue(reply, true, false);
        mTaskRenderer->step9SetFinalPositionAndShowAnswer();
        return;
    }
    // Judged before it is displayed; step 9 then runs for right and wrong answers alike.
    const bool right = mTaskManager->step4ProcessAnswer(reply);
    mTaskRenderer->step9SetFinalPositionAndShowAnswer();
    // The drawing stays on the board after a wrong answer, and the reset button lets the child
    // wipe it and try again.
    if (!right) {
        mBtnResetBoard->setVisible(true);
        return;
    }
    // Painting stays off until the next showTask() or enableAnswerInput(), so nothing can be drawn
    // for a task already solved. The notepad button comes back with showTask() too.
    mBoard->disablePainting();
    mBoard->resetBoard();
    mBtnResetBoard->setVisible(false);
    mBtnShowNotepad->setVisible(false);
    moveOnAfterRightAnswer(true);
}

// Shared by both input modes; onBoard is true for the single board and false for the fraction
// boards.
void GameView::moveOnAfterRightAnswer(bool onBoard) {
    GameKind& kind = currentKind();
    kind.rightAnswer(onBoard);
    // Set before the kind moves on. If the kind shows the next task straight away, showTask()
    // clears the flag; set afterwards, it would mark the new task as answered and its replies
    // would be dropped.
    mCurrentTaskCorrectlyAndwered = true;
    kind.nextTaskAfterRightAnswer();
}

// After the last task the game stops and the won handler is called directly with an event made on
// the spot, so the pause of mYouWonTimer isn't added to the one that has just passed.
void GameView::onShowNextTask(platform::TimerEvent&) {
    if (mProgressBar->allTasksCompleted()) {
        stopGame();
        platform::TimerEvent event(platform::TimerEvent::TIMER);
        onYouWonTimer(event);
    } else {
        setNextTask();
        showTask(true);
    }
}

// ---- physics-game controls ----

void GameView::showSplitBirdButton() {
    mBtnSplitBird->setVisible(true);
}

void GameView::hideSplitBirdButton() {
    mBtnSplitBird->setVisible(false);
}

void GameView::onSplitBirdButtonClick(platform::MouseEvent&) {
    currentKind().splitBird();
}

// Brings back all eight directions and starts the count again, so each time the wheel opens it can
// be used twice.
void GameView::showSplitBirdWheel() {
    mSplitWheelUseCount = 0;
    for (const auto& button : splitWheelButtons())
        button->setVisible(true);
}

// With showNextTask the task already prepared is put up; none is generated here.
void GameView::hideSplitBirdWheel(bool showNextTask) {
    mSplitWheelUseCount = 0;
    for (const auto& button : splitWheelButtons())
        button->setVisible(false);
    if (showNextTask)
        showTask(true);
}

// The direction must be 1 to 8 and isn't tested: 3 hides the button at index 2, mBtnSplitBirdO.
// The array is a copy, but its pointers lead to the real buttons.
void GameView::useSplitWheel(int direction) {
    // Each direction once while the wheel is up.
    splitWheelButtons()[static_cast<std::size_t>(direction - 1)]->setVisible(false);
    ++mSplitWheelUseCount;
    GameKind& kind = currentKind();
    // The second use closes the wheel before the world splits.
    if (mSplitWheelUseCount > 1)
        hideSplitBirdWheel(kind.showTaskWhenWheelCloses());
    kind.splitWheel(direction);
    mApp->mSoundManager->playSplit();
}

// The eight handlers differ in their number alone, which must follow the order of
// splitWheelButtons().
void GameView::onSplitWheelNButtonClick(platform::MouseEvent&) {
    useSplitWheel(1);
}
void GameView::onSplitWheelNOButtonClick(platform::MouseEvent&) {
    useSplitWheel(2);
}
void GameView::onSplitWheelOButtonClick(platform::MouseEvent&) {
    useSplitWheel(3);
}
void GameView::onSplitWheelSOButtonClick(platform::MouseEvent&) {
    useSplitWheel(4);
}
void GameView::onSplitWheelSButtonClick(platform::MouseEvent&) {
    useSplitWheel(5);
}
void GameView::onSplitWheelSWButtonClick(platform::MouseEvent&) {
    useSplitWheel(6);
}
void GameView::onSplitWheelWButtonClick(platform::MouseEvent&) {
    useSplitWheel(7);
}
void GameView::onSplitWheelNWButtonClick(platform::MouseEvent&) {
    useSplitWheel(8);
}

// The button is hidden before the kind rebuilds the level, so the kind can show it again through
// setRecreateLevelButtonVisible() without it being switched off afterwards.
void GameView::onRecreateLevelClick(platform::MouseEvent&) {
    mApp->mSoundManager->playClick();
    mBtnRecreateLevel->setVisible(false);
    currentKind().recreateLevel();
}

void GameView::showClockButton() {
    mApp->mSoundManager->playTimeWarpEnabled();
    mBtnClock->setVisible(true);
}

void GameView::hideClockButton() {
    mBtnClock->setVisible(false);
}

// Using the clock spends it: the button goes away and the slow time runs until
// countTimeWarpFrame() ends it. mTimeWarpActive marks the slowness as the clock's, so that closing
// the notepad doesn't cut it short.
void GameView::onClockButtonClick(platform::MouseEvent&) {
    mApp->mSoundManager->playTimeWarp();
    hideClockButton();
    mTimeWarpActive = true;
    GameKind& kind = currentKind();
    kind.setTimeStep(SLOW_TIME_STEP);
    // Starts the frame count afresh, so frames left from an earlier warp don't shorten this one.
    kind.restartTimeWarpCount();
}

void GameView::autoEndTimeWarp() {
    mApp->mSoundManager->playEndTimeWarp();
    currentKind().setTimeStep(NORMAL_TIME_STEP);
    mTimeWarpActive = false;
}

// The caller keeps the counter and passes it in once per frame. From 0, the warp lasts through
// 1200 counted frames and ends on the 1201st: about 20 seconds at 60 frames a second, in which the
// world moves on by 1200 / 240 = 5 seconds.
void GameView::countTimeWarpFrame(unsigned& frameCount) {
    if (!mTimeWarpActive)
        return;
    ++frameCount;
    if (frameCount >= 1201)
        autoEndTimeWarp();
}

// Slows the world while the notepad is open. During a clock warp it is slow already, so nothing is
// done.
void GameView::manualStartTimeWarp() {
    if (!mTimeWarpActive)
        currentKind().setTimeStep(SLOW_TIME_STEP);
}

// Leaves a running clock warp alone; its end comes from the frame count.
void GameView::manualEndTimeWarp() {
    if (!mTimeWarpActive)
        currentKind().setTimeStep(NORMAL_TIME_STEP);
}

// Placed before it is shown, so it doesn't appear at its old position first.
void GameView::showHint() {
    currentKind().placeHint();
    mImgHint->setVisible(true);
}

void GameView::hideHint() {
    mImgHint->setVisible(false);
}

void GameView::moveHint(double x, double y) {
    mImgHint->setX(x);
    mImgHint->setY(y);
}

int GameView::tasksMarked() const {
    return mProgressBar->mProgress;
}

int GameView::taskCount() const {
    return mProgressBar->mNumOfTasks;
}

void GameView::markTask() {
    mProgressBar->questionAnswered();
}

void GameView::addBirdInSling(const std::shared_ptr<platform::DisplayObject>& bird) {
    addChild(bird);
}

void GameView::setRecreateLevelButtonVisible(bool visible) {
    mBtnRecreateLevel->setVisible(visible);
}

// Starts the pause; the panel itself comes up in onYouWonTimer(). The reset makes a repeated call
// wait the full 2 seconds again.
void GameView::showYouWonPanel() {
    mYouWonTimer->reset();
    mYouWonTimer->start();
}

void GameView::showYouLostPanel() {
    mYouLostTimer->reset();
    mYouLostTimer->start();
}

// Reached from the timer and directly from onShowNextTask(). The engine is told of the completed
// level before the panel is asked for its stars, so the panel can count this run.
void GameView::onYouWonTimer(platform::TimerEvent&) {
    mApp->mGameEngine->levelCompleted(static_cast<int>(mCurrentGameLevel));
    mYouWonPanel->displayLevelCompletedStars();
    mYouWonPanel->setVisible(true);
    mApp->mSoundManager->playWon();
    mBtnShowNotepad->setVisible(false);
}

void GameView::onYouLostTimer(platform::TimerEvent&) {
    mYouLostPanel->setVisible(true);
    mApp->mSoundManager->playLost();
}

// Stops the timer as well, since a panel still waiting for its pause would otherwise come up later
// over another task or view.
void GameView::hideYouWonPanel() {
    mYouWonTimer->stop();
    mYouWonPanel->setVisible(false);
}

void GameView::hideYouLostPanel() {
    mYouLostTimer->stop();
    mYouLostPanel->setVisible(false);
}

// Plays the same level again without leaving the view. Needs an installed task manager, and
// doesn't hide the result panels itself.
void GameView::restart() {
    mStopped = false;
    mApp->mSoundManager->playClick();
    // Done before the new task is generated, so tasks from the last run may come up again.
    mTaskManager->resetDontRepeatArray();
    setNextTask();
    // stopGame() put the board's keep-alive to rest, so it has to be woken here.
    mBoard->activateKeepAlive();
    showStartControls();
    showTask(true);
    currentKind().start();
}

// Ends play but leaves the view on screen, so a result panel can still appear over it;
// deactivate() is the step that takes the view away.
void GameView::stopGame() {
    // Set first: a reply arriving from now on is taken off the channel and dropped.
    mStopped = true;
    if (AppSettings::USE_MULTI_BOARD_INPUT) {
        for (const auto& b : {mFracBoardBottom, mFracBoardLeft, mFracBoardTop}) {
            b->deactivateKeepAlive();
            b->setVisible(false);
        }
        for (const std::shared_ptr<platform::DisplayObject>& b : fracInputButtons())
            b->setVisible(false);
        // With no board marked as open, the fraction handlers find nothing to close or wipe.
        mCurrentFracBoard = FRAC_BOARD_NONE;
    } else {
        mBoard->deactivateKeepAlive();
        mBoard->disablePainting();
        mBoard->resetBoard();
    }
    // A level can be left before a renderer is installed.
    if (mTaskRenderer)
        mTaskRenderer->step2HideTask();
    mBtnResetBoard->setVisible(false);
    currentKind().stop();
    // An open notepad hides the back button, so it is brought back here.
    mBtnBack->setVisible(true);
    mNotepad->setVisible(false);
    mBtnShowNotepad->setVisible(false);
    mBtnHideNotepad->setVisible(false);
    mBtnResetNotepad->setVisible(false);
    mBtnRecreateLevel->setVisible(false);
}

// Leaves like the back button, but without crediting progress, telling the kind or playing the
// click. The hint is put away here while no bird has been launched yet.
void GameView::goBackToMainMenu() {
    if (!mApp->mGameEngine->mFirstBirdLaunched)
        hideHint();
    stopGame();
    hideYouLostPanel();
    hideYouWonPanel();
    deactivate();
    mApp->mMainView->activate();
}

// The kind's back() runs before stopGame(), while its game is still in the running state.
// deactivate() comes before the main view's activate(), so the backgrounds it sets don't override
// what the main view shows.
void GameView::onBackButtonClick(platform::MouseEvent&) {
    if (AppSettings::INCREMENT_PROGRESS_ON_RETURN_TO_MAIN)
        mApp->mGameEngine->levelCompleted(static_cast<int>(mCurrentGameLevel));
    currentKind().back();
    mApp->mSoundManager->playClick();
    stopGame();
    hideYouLostPanel();
    hideYouWonPanel();
    deactivate();
    mApp->mMainView->activate();
}

// Passes on the back button's own handler, so the key and the button leave by the same path.
void GameView::onKeyPress(platform::KeyboardEvent& event) {
    BackKey::press(event, *this, &GameView::onBackButtonClick);
}

// Wipes a wrong or unreadable answer along with the drawing so the child can write again. With
// several boards onResetFractionInputClick() does this work.
void GameView::onResetBoardButtonClick(platform::MouseEvent&) {
    mBtnResetBoard->setVisible(false);
    if (!AppSettings::USE_MULTI_BOARD_INPUT) {
        if (mTaskRenderer)
            mTaskRenderer->step10HideIncorrectAnswer();
        mBoard->resetBoard();
    }
}

void GameView::deactivateBoardResetButton() {
    if (AppSettings::USE_MULTI_BOARD_INPUT)
        mBtnResetFracBoard->setVisible(false);
    else
        mBtnResetBoard->setVisible(false);
}

// Without a worker no channels are made and no replies arrive. Each channel is created by its
// sending side with the receiver as argument.
void GameView::setupWorker() {
    auto worker = mApp->mVCWorker;
    if (!worker)
        return;
    auto self = platform::Worker::current();
    mWorkerToMain = worker->createMessageChannel(self);
    mMainToWorker = self->createMessageChannel(worker);
    // The channels are shared and the listener is in place before start(), so the worker finds
    // them when it begins and its first reply is not missed.
    worker->setSharedProperty("workerToMain", mWorkerToMain);
    worker->setSharedProperty("mainToWorker", mMainToWorker);
    mListeners.add(*mWorkerToMain, platform::Event::CHANNEL_MESSAGE, this, &GameView::onRecognitionComplete);
    worker->start();
}

// ---- layout and input ----

void GameView::updateOffset() {
    // Lays the edge controls out again after the offset or scale has changed. The order matters:
    // the board reset button is aligned to the right edge first, the notepad button follows it,
    // and the others follow the notepad button. The vertical position of the reset buttons is tied
    // to the design's middle and stays.
    const double left = screenLeft(mApp), top = screenTop(mApp), right = screenRight(mApp);
    mBtnBack->setX(5 + left);
    mBtnBack->setY(5 + top);
    mProgressBar->setY(15 + top);
    mBtnResetBoard->setX(right - 5 - mBtnResetBoard->width());
    mBtnShowNotepad->setX(mBtnResetBoard->x());
    mBtnShowNotepad->setY(5 + top);
    for (const auto& b : {mBtnRecreateLevel, mBtnHideNotepad, mBtnCloseFracBoard}) {
        b->setX(mBtnShowNotepad->x());
        b->setY(mBtnShowNotepad->y());
    }
    mBtnClock->setX(mBtnShowNotepad->x() - mBtnShowNotepad->width() - 5);
    mBtnClock->setY(mBtnShowNotepad->y());
    mBtnResetNotepad->setX(mBtnResetBoard->x());
    mBtnResetFracBoard->setX(mBtnResetBoard->x());
    for (GameKind* kind : worldKinds())
        kind->updateOffset(top, left, right);
}

// Adding looks at the input mode and the current kind, so the settings must be final before
// enableInteractivity() is called. Removing empties the whole scope and works even if the settings
// have changed since. activate() adds and deactivate() removes.
void GameView::setListeners(bool add) {
    if (!add) {
        mInputListeners.reset();
        return;
    }
    using platform::MouseEvent;
    // Takes any target and any handler type, since mouse and keyboard handlers have different
    // signatures.
    auto listen = [this](auto& target, const char* type, auto method) {
        mInputListeners.add(target, type, this, method);
    };
    listen(*mBtnBack, MouseEvent::CLICK, &GameView::onBackButtonClick);
    if (AppSettings::USE_MULTI_BOARD_INPUT) {
        listen(*mBtnFracInputBottom, MouseEvent::CLICK, &GameView::onFractionInputBottomClick);
        listen(*mBtnFracInputLeft, MouseEvent::CLICK, &GameView::onFractionInputLeftClick);
        listen(*mBtnFracInputTop, MouseEvent::CLICK, &GameView::onFractionInputTopClick);
        listen(*mBtnCloseFracBoard, MouseEvent::CLICK, &GameView::onCloseFractionInputClick);
        listen(*mBtnResetFracBoard, MouseEvent::MOUSE_DOWN, &GameView::onResetFractionInputClick);
    } else {
        listen(*mBtnResetBoard, MouseEvent::MOUSE_DOWN, &GameView::onResetBoardButtonClick);
    }
    listen(*mBtnShowNotepad, MouseEvent::CLICK, &GameView::onShowNotepadClick);
    listen(*mBtnHideNotepad, MouseEvent::CLICK, &GameView::onHideNotepadClick);
    listen(*mBtnResetNotepad, MouseEvent::MOUSE_DOWN, &GameView::onResetNotepadClick);
    // Controls the kind doesn't have get no listener, so their handlers can't reach a kind that
    // has no use for them.
    const GameKind& kind = currentKind();
    if (kind.hasSplitBirdButton())
        listen(*mBtnSplitBird, MouseEvent::MOUSE_DOWN, &GameView::onSplitBirdButtonClick);
    if (kind.hasTimeWarp())
        listen(*mBtnClock, MouseEvent::MOUSE_DOWN, &GameView::onClockButtonClick);
    if (kind.hasSplitWheel()) {
        // Indexes 0 to 7 stand for the directions 1 to 8.
        const auto buttons = splitWheelButtons();
        listen(*buttons[0], MouseEvent::MOUSE_DOWN, &GameView::onSplitWheelNButtonClick);
        listen(*buttons[1], MouseEvent::MOUSE_DOWN, &GameView::onSplitWheelNOButtonClick);
        listen(*buttons[2], MouseEvent::MOUSE_DOWN, &GameView::onSplitWheelOButtonClick);
        listen(*buttons[3], MouseEvent::MOUSE_DOWN, &GameView::onSplitWheelSOButtonClick);
        listen(*buttons[4], MouseEvent::MOUSE_DOWN, &GameView::onSplitWheelSButtonClick);
        listen(*buttons[5], MouseEvent::MOUSE_DOWN, &GameView::onSplitWheelSWButtonClick);
        listen(*buttons[6], MouseEvent::MOUSE_DOWN, &GameView::onSplitWheelWButtonClick);
        listen(*buttons[7], MouseEvent::MOUSE_DOWN, &GameView::onSplitWheelNWButtonClick);
    }
    if (kind.hasRecreateLevel())
        listen(*mBtnRecreateLevel, MouseEvent::CLICK, &GameView::onRecreateLevelClick);
    // Keys are heard on the application and not on a part of this view, so hiding the view
    // wouldn't silence them; the listener has to be removed on leaving.
    listen(platform::NativeApplication::nativeApplication(), platform::KeyboardEvent::KEY_DOWN,
           &GameView::onKeyPress);
}

void GameView::enableInteractivity() {
    mBtnBack->setEnabled(true);
    setListeners(true);
}

void GameView::disableInteractivity() {
    mBtnBack->setEnabled(false);
    setListeners(false);
}

// Hides the answer controls while the notepad or a fraction board is open and remembers which were
// showing. There is a single set of memories, not a stack. That suffices because the buttons that
// would open a second overlay are hidden too.
void GameView::hideInputButtons(bool hideBackButton) {
    // Cleared first, so a button that was already hidden isn't brought back by
    // restoreInputButtons().
    mShowResetBoardOnReturnFromNotepad = false;
    mVisibleFracInputTop = mVisibleFracInputBottom = mVisibleFracInputLeft = false;
    if (mBtnResetBoard->visible()) {
        mBtnResetBoard->setVisible(false);
        mShowResetBoardOnReturnFromNotepad = true;
    }
    if (mBtnFracInputTop->visible()) {
        mBtnFracInputTop->setVisible(false);
        mVisibleFracInputTop = true;
    }
    if (mBtnFracInputBottom->visible()) {
        mBtnFracInputBottom->setVisible(false);
        mVisibleFracInputBottom = true;
    }
    if (mBtnFracInputLeft->visible()) {
        mBtnFracInputLeft->setVisible(false);
        mVisibleFracInputLeft = true;
    }
    mBtnShowNotepad->setVisible(false);
    if (hideBackButton)
        mBtnBack->setVisible(false);
}

// Brings back just what hideInputButtons() found visible. The notepad and back buttons return in
// every case.
void GameView::restoreInputButtons() {
    if (mShowResetBoardOnReturnFromNotepad)
        mBtnResetBoard->setVisible(true);
    if (mVisibleFracInputTop)
        mBtnFracInputTop->setVisible(true);
    if (mVisibleFracInputBottom)
        mBtnFracInputBottom->setVisible(true);
    if (mVisibleFracInputLeft)
        mBtnFracInputLeft->setVisible(true);
    mBtnShowNotepad->setVisible(true);
    mBtnBack->setVisible(true);
}

void GameView::onShowNotepadClick(platform::MouseEvent&) {
    mNotepad->setVisible(true);
    mNotepad->enablePainting();
    mBtnHideNotepad->setVisible(true);
    hideInputButtons(true);
    // Notes from an earlier task are wiped when the notepad is first opened for a new one.
    // Reopened during the same task, it keeps them and offers the reset button instead.
    if (mNotepad->mSomethingPainted) {
        if (mNewTaskShown)
            mNotepad->resetBoard();
        else
            mBtnResetNotepad->setVisible(true);
    }
    mNewTaskShown = false;
    mApp->mSoundManager->playClick();
    // The world keeps running behind the notepad, at the slow step. The clock's visibility is
    // saved before it is hidden, so closing the notepad can put it back.
    if (currentKind().hasTimeWarp()) {
        manualStartTimeWarp();
        mShowClockButtonOnHidingNotepad = mBtnClock->visible();
        mBtnClock->setVisible(false);
    }
}

void GameView::onHideNotepadClick(platform::MouseEvent&) {
    restoreInputButtons();
    mNotepad->setVisible(false);
    mNotepad->disablePainting();
    mBtnHideNotepad->setVisible(false);
    mBtnResetNotepad->setVisible(false);
    mApp->mSoundManager->playClick();
    // If the clock was already spent when the notepad was opened, the saved value is false and it
    // stays hidden.
    if (currentKind().hasTimeWarp()) {
        manualEndTimeWarp();
        mBtnClock->setVisible(mShowClockButtonOnHidingNotepad);
    }
}

void GameView::onResetNotepadClick(platform::MouseEvent&) {
    mNotepad->resetBoard();
    mBtnResetNotepad->setVisible(false);
}

// ---- fraction answers ----

FractionBoard* GameView::fractionBoard(unsigned board) {
    // Null stands for no open board; the handlers that close and wipe use it as their test.
    switch (board) {
    case FRAC_BOARD_TOP:
        return mFracBoardTop.get();
    case FRAC_BOARD_BOTTOM:
        return mFracBoardBottom.get();
    case FRAC_BOARD_LEFT:
        return mFracBoardLeft.get();
    default:
        return nullptr;
    }
}

// The flag remembers that a board still needs its reset button, so the button returns when the
// board is opened again. Handed out as a pointer because callers both read and set it.
bool* GameView::fractionResetFlag(unsigned board) {
    switch (board) {
    case FRAC_BOARD_TOP:
        return &mVisibleFracResetTop;
    case FRAC_BOARD_BOTTOM:
        return &mVisibleFracResetBottom;
    case FRAC_BOARD_LEFT:
        return &mVisibleFracResetLeft;
    default:
        return nullptr;
    }
}

// The number must be one of the three boards: both lookups are used without a null test. Hiding
// the pencil buttons keeps a second board from being opened meanwhile, while the back button
// stays.
void GameView::openFractionBoard(unsigned board) {
    mCurrentFracBoard = board;
    hideInputButtons(false);
    FractionBoard& open = *fractionBoard(board);
    open.setVisible(true);
    mBtnCloseFracBoard->setVisible(true);
    open.enablePainting();
    if (*fractionResetFlag(board))
        mBtnResetFracBoard->setVisible(true);
    mApp->mSoundManager->playClick();
}

void GameView::onFractionInputTopClick(platform::MouseEvent&) {
    openFractionBoard(FRAC_BOARD_TOP);
}

void GameView::onFractionInputBottomClick(platform::MouseEvent&) {
    openFractionBoard(FRAC_BOARD_BOTTOM);
}

void GameView::onFractionInputLeftClick(platform::MouseEvent&) {
    openFractionBoard(FRAC_BOARD_LEFT);
}

// Closing the board is also handing in the answer; there is no separate button for it.
void GameView::onCloseFractionInputClick(platform::MouseEvent&) {
    processFractionInput();
    mApp->mSoundManager->playClick();
}

// Clearing the flag along with the drawing means the board opens without a reset button next time,
// until a new reply shows it.
void GameView::onResetFractionInputClick(platform::MouseEvent&) {
    if (mTaskRenderer)
        mTaskRenderer->step10HideIncorrectAnswer();
    // The renderer may have handed a complete answer over, which closes the board.
    if (FractionBoard* open = fractionBoard(mCurrentFracBoard)) {
        *fractionResetFlag(mCurrentFracBoard) = false;
        open->resetBoard();
    }
    mBtnResetFracBoard->setVisible(false);
}

// Closes the open board, if there is one, and then has the whole answer judged. A wrong or
// unfinished answer ends after the buttons are restored, so the child can go on with any of the
// boards.
void GameView::processFractionInput() {
    if (FractionBoard* open = fractionBoard(mCurrentFracBoard)) {
        open->disablePainting();
        open->setVisible(false);
        // A hidden reset button leaves the flag as it was.
        if (mBtnResetFracBoard->visible())
            *fractionResetFlag(mCurrentFracBoard) = true;
    }
    mBtnCloseFracBoard->setVisible(false);
    mBtnResetFracBoard->setVisible(false);
    restoreInputButtons();
    mCurrentFracBoard = FRAC_BOARD_NONE;
    // The fraction managers judge the parts they hold, not the list.
    if (!mTaskManager || !mTaskManager->step4ProcessAnswer({}))
        return;

    // After a right answer the boards with a flag set are wiped for the next task. With the bottom
    // and left flags set, those two are reset and the top one is left alone; the board just closed
    // got its flag further up.
    for (unsigned board : {FRAC_BOARD_BOTTOM, FRAC_BOARD_LEFT, FRAC_BOARD_TOP}) {
        bool& flag = *fractionResetFlag(board);
        if (flag) {
            flag = false;
            fractionBoard(board)->resetBoard();
        }
    }
    // restoreInputButtons() has just shown it again; it stays away until showTask() puts up the
    // next task.
    mBtnShowNotepad->setVisible(false);
    moveOnAfterRightAnswer(false);
}
