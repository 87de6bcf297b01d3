/*
 * Offers the game kinds as picture buttons with star totals and starts the chosen one for a topic.
 * A single table ties each kind to its picture, its offer flag, its enabling function and its
 * column in the selection view's storage suffixes. The constructor makes buttons for all kinds but
 * leaves them hidden. setButtonNumber picks the topic and fills in the totals, and showButtons
 * reveals and places the offered kinds. A click on a kind needs that topic number, then switches
 * the settings, closes the dialog and leaves the selection view with the matching suffix.
 */
#include "views/GameTypeSelectionDialog.h"

#include "app/AppSettings.h"
#include "app/IAppConfig.h"
#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/Runtime.h"
#include "platform/SimpleButton.h"
#include "platform/TextField.h"
#include "utils/AssetFactory.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "views/BackKey.h"
#include "views/SelectionView.h"

#include <string>

namespace {
// offerFlag is a pointer so that the setting's current value is read, and select switches the
// settings to this kind. gameKindIndex is the column in a row of mButtonStorageSuffixes and
// differs from the position in the table.
struct KindInfo {
    const AssetClass* picture;
    double pictureX, pictureY;
    const bool* offerFlag;
    void (*select)();
    int gameKindIndex;
};

const KindInfo& info(GameTypeSelectionDialog::Kind kind) {
    // The kind is used directly as the index, so the rows must keep the order of the Kind enum.
    // The first row shows why the column is stored separately: its table index is 0, but its
    // gameKindIndex is 6.
    static const KindInfo table[] = {
        {&AssetFactory::ImgBtn_StartDnD, 17, 28, &AppSettings::WITH_SELECTION_BUTTON_FOR_DRAG_N_DROP,
         &AppSettings::enableDragAndDrop, 6},
        {&AssetFactory::ImgBtn_StartTrainer, 17, 28, &AppSettings::WITH_SELECTION_BUTTON_FOR_TRAINER,
         &AppSettings::enableTrainer, 0},
        {&AssetFactory::ImgBtn_StartRoveRozo, 17, 22, &AppSettings::WITH_SELECTION_BUTTON_FOR_ROVE_ROZO,
         &AppSettings::enableRoveRozo, 1},
        {&AssetFactory::ImgBtn_StartDezuzaz, 10, 7, &AppSettings::WITH_SELECTION_BUTTON_FOR_DEZUZAZ,
         &AppSettings::enableDezuzazShot, 2},
        {&AssetFactory::ImgBtn_StartTrickShot, 14, 30, &AppSettings::WITH_SELECTION_BUTTON_FOR_TRICK_SHOT,
         &AppSettings::enableTrickShot, 3},
        {&AssetFactory::ImgBtn_StartAirShot, 10, 7, &AppSettings::WITH_SELECTION_BUTTON_FOR_AIR_SHOT,
         &AppSettings::enableAirShot, 4},
        {&AssetFactory::ImgBtn_StartMathAttack, 10, 7, &AppSettings::WITH_SELECTION_BUTTON_FOR_MATH_ATTACK,
         &AppSettings::enableMathAttack, 5},
    };
    return table[kind];
}

std::shared_ptr<platform::SimpleButton> faceButton(std::shared_ptr<platform::DisplayObject> up,
                                                   std::shared_ptr<platform::DisplayObject> down) {
    // The down face is also the hit area.
    return std::make_shared<platform::SimpleButton>(up, up, down, down);
}
} // namespace

bool GameTypeSelectionDialog::offered(Kind kind) {
    return *info(kind).offerFlag;
}

GameTypeSelectionDialog::GameTypeSelectionDialog(Main* app, SelectionView* selectionView)
    : mApp(app), mSelectionView(selectionView) {
    // Each kind has two star fields, because the normal and pressed faces are separate sprites and
    // a display object can have only one parent. The pictures are doubled for the same reason.
    for (int k = 0; k < KindCount; ++k) {
        mStarsBtn[k] = std::make_shared<platform::TextField>();
        mStarsBtnDown[k] = std::make_shared<platform::TextField>();
    }
    mImgPanel = std::make_shared<platform::Sprite>();
    auto& g = mImgPanel->graphics();
    g.lineStyle(AppSettings::DESIGN_WINDOW_BORDER_THICKNESS, AppSettings::DESIGN_BUTTON_COLOR, 1);
    g.beginFill(AppSettings::DESIGN_MAIN_BG_COLOR, 1);
    // The count is taken once, while showButtons reads the flags again. The flags must therefore
    // stay the same after construction, or the positions would no longer fit the number of buttons
    // shown.
    for (int k = 0; k < KindCount; ++k)
        mNumberOfButtons += offered(Kind(k)) ? 1 : 0;
    // Up to four buttons need two rows and the lower panel; a fifth opens a third row and needs
    // the height of 700.
    g.drawRoundRect(0, 0, 1100, mNumberOfButtons < 5 ? 477 : 700, AppSettings::DESIGN_WINDOW_BORDER_RADIUS);
    g.endFill();
    addChild(mImgPanel);

    for (int k = 0; k < KindCount; ++k) {
        mImgStart[k] = info(Kind(k)).picture->newBitmap();
        mImgStartDown[k] = info(Kind(k)).picture->newBitmap();
        mImgStart[k]->setSmoothing(true);
        mImgStartDown[k]->setSmoothing(true);
    }

    mImgBtnClose = AssetFactory::ImgBtnClose.newBitmap();
    mImgBtnCloseH = AssetFactory::ImgBtnClose.newBitmap();
    mImgBtnCloseTop = AssetFactory::ImgBtnCloseTop.newBitmap();
    // The tints are applied before the two close faces are composed from these bitmaps.
    AppSettings::updateColor(*mImgBtnCloseTop, AppSettings::DESIGN_MAIN_BG_COLOR);
    AppSettings::updateColor(*mImgBtnClose, AppSettings::DESIGN_BUTTON_COLOR);
    AppSettings::updateColor(*mImgBtnCloseH, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    mBtnClose =
        faceButton(AppSettings::drawOneBitmapOverAnotherSprite(*mImgBtnClose, *mImgBtnCloseTop, 0, 0),
                   AppSettings::drawOneBitmapOverAnotherSprite(*mImgBtnCloseH, *mImgBtnCloseTop, 0, 0));
    // Keeps 12 units free at the right edge: a panel width of 1100 and a button width of 80 give x
    // 1008.
    mBtnClose->setX(mImgPanel->width() - mBtnClose->width() - 12);
    mBtnClose->setY(6);
    addChild(mBtnClose);

    for (int k = 0; k < KindCount; ++k) {
        const KindInfo& kind = info(Kind(k));
        auto up = drawButton(mStarsBtn[k], false);
        mImgStart[k]->setX(kind.pictureX);
        mImgStart[k]->setY(kind.pictureY);
        // The picture is added after drawButton has placed the star and the total, so it doesn't
        // affect the widths they were placed by.
        up->addChild(mImgStart[k]);
        auto down = drawButton(mStarsBtnDown[k], true);
        mImgStartDown[k]->setX(kind.pictureX);
        mImgStartDown[k]->setY(kind.pictureY);
        down->addChild(mImgStartDown[k]);
        mKindButtons[k] = addChild(faceButton(up, down));
    }
    // Kinds that aren't offered stay hidden for good, since showButtons reveals only the others.
    for (auto& b : mKindButtons)
        b->setVisible(false);
}

GameTypeSelectionDialog::~GameTypeSelectionDialog() = default;

std::shared_ptr<platform::Sprite>
GameTypeSelectionDialog::drawButton(const std::shared_ptr<platform::TextField>& starTextField,
                                    bool downState) {
    auto s = std::make_shared<platform::Sprite>();
    // mTextFormat is shared static state. The colour set here and the size set below remain in it
    // afterwards, so other users must set what they depend on.
    AppSettings::mTextFormat.color = AppSettings::DESIGN_AUXILIARY_BUTTON_TEXT_COLOR;
    auto& g = s->graphics();
    g.clear();
    g.beginFill(downState ? AppSettings::DESIGN_AUXILIARY_BUTTON_DOWN_COLOR
                          : AppSettings::DESIGN_AUXILIARY_BUTTON_COLOR,
                1);
    g.lineStyle(AppSettings::DESIGN_BUTTON_BORDER_THICKNESS,
                AppSettings::DESIGN_AUXILIARY_BUTTON_ENABLE_CUSTOM_BORDER_COLOR
                    ? AppSettings::DESIGN_AUXILIARY_BUTTON_CUSTOM_BORDER_COLOR
                    : AppSettings::DESIGN_BUTTON_BORDER_COLOR,
                1);
    g.drawRoundRect(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, AppSettings::DESIGN_BUTTON_BORDER_RADIUS);
    g.endFill();

    auto star = AssetFactory::ImgStar.newBitmap();
    star->setSmoothing(true);
    s->addChild(star);
    // The star is still at the origin when the sprite is measured, so as long as it fits inside
    // the rectangle, the width and height are those of the button. It ends up 8 units from the
    // right and bottom edges.
    star->setX(s->width() - star->width() - 8);
    star->setY(s->height() - star->height() - 8);

    auto& field = starTextField;
    // Right auto-sizing holds the right edge in place, so a longer total grows to the left, away
    // from the star.
    field->setAutoSize("right");
    AppSettings::mTextFormat.size = 40;
    field->setDefaultTextFormat(AppSettings::mTextFormat);
    field->antiAliasType = "advanced";
    field->embedFonts = true;
    field->selectable = false;
    // The placeholder gives the field a size to be positioned by; setButtonNumber replaces it with
    // the real total.
    field->setText("---");
    s->addChild(field);
    field->setX(star->x() - field->width() - 8);
    field->setY(star->y() + (star->height() - field->height()) / 2);
    return s;
}

void GameTypeSelectionDialog::setButtonNumber(int buttonNumber) {
    mButtonNumber = buttonNumber;
    // at() throws for a number without a row, so a wrong topic number fails here and not with a
    // stray read.
    const auto& row = mSelectionView->mButtonStorageSuffixes.at(static_cast<std::size_t>(buttonNumber));
    for (int k = 0; k < KindCount; ++k) {
        // The table's column picks the storage suffix of this kind within the topic's row. Both
        // faces get the same total, so the number doesn't change while the button is pressed.
        const int total = mApp->mGameEngine->getTotalNumberOfStarsBundle(row[info(Kind(k)).gameKindIndex]);
        mStarsBtn[k]->setText(std::to_string(total));
        mStarsBtnDown[k]->setText(std::to_string(total));
    }
}

void GameTypeSelectionDialog::showButtons() {
    // setButtonCoordinates counts the buttons placed so far. Without this reset, a second opening
    // would continue after the last place.
    mCurrentButton = 0;
    for (int k = 0; k < KindCount; ++k) {
        if (!offered(Kind(k)))
            continue;
        mKindButtons[k]->setVisible(true);
        setButtonCoordinates(*mKindButtons[k]);
    }
}

// Places the next button in a grid of two columns with 26 units between them, 13 on each side of
// the middle. The place depends on how many buttons came before, not on the kind, so kinds left
// out cause no holes. With a dialog width of 1100 and buttons 500 wide, the columns start at 37
// and 563.
void GameTypeSelectionDialog::setButtonCoordinates(platform::SimpleButton& button) {
    const double I = width() / 2, H = height();
    const double w = button.width(), h = button.height();
    const int n = mNumberOfButtons;
    const int k = ++mCurrentButton;
    double x = button.x(), y = button.y();
    switch (k) {
    case 1:
        // A last button without a neighbour is centred, here and in cases 3 and 5. A single row is
        // also centred vertically.
        x = n == 1 ? I - w / 2 : I - w - 13;
        y = n <= 2 ? H / 2 - h / 2 : 26;
        break;
    case 2:
        x = I + 13;
        y = n == 2 ? H / 2 - h / 2 : 26;
        break;
    case 3:
        x = n == 3 ? I - w / 2 : I - w - 13;
        y = h + 26 + 13;
        break;
    case 4:
        x = I + 13;
        y = h + 26 + 13;
        break;
    case 5:
        x = n == 5 ? I - w / 2 : I - w - 13;
        // Each row adds a button height and a gap of 13 to the top margin of 26. With a height of
        // 200, the rows start at 26, 239 and 452.
        y = (h + 13) * 2 + 26;
        break;
    case 6:
        x = I + 13;
        y = (h + 13) * 2 + 26;
        break;
    default:
        break; // no edition offers a seventh kind: it keeps its place
    }
    button.setX(x);
    button.setY(y);
}

void GameTypeSelectionDialog::enableInteractivity() {
    // The scope itself shows whether the dialog is already listening, so no separate flag is
    // needed.
    if (!mListeners.empty())
        return;
    mListeners.add(*mBtnClose, platform::MouseEvent::CLICK, this, &GameTypeSelectionDialog::onBtnCloseClick);
    for (int k = 0; k < KindCount; ++k)
        mListeners.add(*mKindButtons[k], platform::MouseEvent::CLICK,
                       [this, k](platform::Event&) { onKindClick(Kind(k)); });
    // This listener sits on the application and outlives the dialog's visibility, so
    // disableInteractivity must run when the dialog closes.
    mListeners.add(platform::NativeApplication::nativeApplication(), platform::KeyboardEvent::KEY_DOWN, this,
                   &GameTypeSelectionDialog::onKeyPress);
}

void GameTypeSelectionDialog::disableInteractivity() {
    mListeners.reset();
}

void GameTypeSelectionDialog::onKeyPress(platform::KeyboardEvent& event) {
    // As a tap on the close button, with a bubbling mouse-move event.
    BackKey::press(event, *this, &GameTypeSelectionDialog::onBtnCloseClick,
                   platform::MouseEvent(platform::MouseEvent::MOUSE_MOVE, true));
}

void GameTypeSelectionDialog::onKindClick(Kind kind) {
    // The order matters: the kind's settings are switched first, because the topic mode is later
    // applied to whatever configuration is current. The suffix is looked up last and handed to the
    // selection view as it deactivates.
    info(kind).select();
    mSelectionView->resetCurrentSettings();
    mSelectionView->closeGameTypeSelectionDialog();
    activateGameBundle();
    const auto& row = mSelectionView->mButtonStorageSuffixes.at(static_cast<std::size_t>(mButtonNumber));
    mSelectionView->deactivate(row[info(kind).gameKindIndex]);
}

void GameTypeSelectionDialog::activateGameBundle() {
    // Without a current configuration there is nothing to apply the topic to, and the start goes
    // on regardless.
    if (auto* config = AppSettings::mCurrentAppConfig)
        SelectionView::applyTopicMode(*config, mButtonNumber);
}

void GameTypeSelectionDialog::onBtnCloseClick(platform::MouseEvent&) {
    mSelectionView->closeGameTypeSelectionDialog();
    mApp->mSoundManager->playClick();
}
