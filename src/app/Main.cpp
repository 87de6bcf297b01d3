/*
 * Builds the root display object of the app and keeps it fitted to the stage. The constructor
 * publishes itself and its edition config through AppSettings, runs config(), and then creates the
 * engine, sound, backgrounds and screens from the settings that leaves behind. Later work arrives
 * through listeners: resize refits the layout, deactivation leaves or pauses the current screen,
 * and frame events spread loading and image decoding over time. The order in the constructor
 * matters, because the topic loader needs the game screen and the first fit needs the screens it
 * repositions. The destructor withdraws the global pointers and the loader context again.
 */
#include "app/Main.h"

#include "app/AppConfig.h"
#include "app/AppSettings.h"
#include "games/TaskRendererFactory.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Capabilities.h"
#include "platform/FileLoader.h"
#include "platform/KeyboardEvent.h"
#include "platform/NativeApplication.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "platform/Trace.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "utils/AssetFactory.h"
#include "utils/GameEngine.h"
#include "utils/GameManagerLoader.h"
#include "utils/SoundManager.h"
#include "views/DragAndDropTaskView.h"
#include "views/GameView.h"
#include "views/InfoView.h"
#include "views/MainView.h"
#include "views/SelectionView.h"

#include <algorithm>
#include <filesystem>

namespace {
platform::Stage& theStage() {
    return platform::Runtime::get().stage();
}

// Changes the bitmap it is given and hands the same object back, so the call can sit inside
// addChild. For a background taken from AppSettings this means the shared bitmap itself is moved
// and smoothed, not a copy.
std::shared_ptr<platform::Bitmap> placed(std::shared_ptr<platform::Bitmap> b, double x, double y,
                                         bool visible) {
    b->setSmoothing(true);
    b->setX(x);
    b->setY(y);
    b->setVisible(visible);
    return b;
}
} // namespace

// Optional hooks: both are tested before they are called, so leaving them empty is fine.
std::function<void()> Main::sAfterEditionConfig;
std::function<void(const char*)> Main::sOnUpdateOffset;

Main::Main() {
    AppSettings::mApp = this;
    mAppConfig = std::make_unique<AppConfig>();
    // AppSettings receives plain pointers while mAppConfig keeps ownership, which is why the
    // destructor has to clear them.
    AppSettings::mCurrentAppConfig = mAppConfig.get();
    AppSettings::mAppConfig1 = mAppConfig.get();
    // Must run before the rest of the constructor, which reads the stage colour, the bundle mode
    // and the background choices from AppSettings. The hook after it can still override those
    // values, since nothing below has used them yet.
    AppSettings::mCurrentAppConfig->config();
    if (sAfterEditionConfig)
        sAfterEditionConfig();

    auto& stage = theStage();
    stage.setColor(AppSettings::PROMO_IMAGE_MODE ? AppSettings::PROMO_IMAGE_BG_COLOR
                                                 : AppSettings::DESIGN_MAIN_BG_COLOR);
    mCurrentView = AppSettings::BUNDLE_MODE ? VIEW_SELECTION : VIEW_MAIN;
    stage.scaleMode = "noScale";
    stage.align = "TL";
    mListeners.add(stage, platform::Event::RESIZE, this, &Main::onStageResize);
    stage.setFrameRate(60);

    // Notation defaults from the device language; the codes compare exactly, so "pt-BR" matches nothing.
    const std::string language = platform::Capabilities::language();
    // The two notation settings are chosen separately: "ru" is in both tests and gets 2 for each,
    // "fr" gets 2 for decimals alone, and "en" leaves both members as they were.
    if (language == "de" || language == "ru")
        mMathLocalization = 2;
    static const char* commaLanguages[] = {"de", "ru", "cs", "es", "fr", "it", "nl",
                                           "pl", "pt", "tr", "sv", "da", "nb"};
    if (std::find(std::begin(commaLanguages), std::end(commaLanguages), language) !=
        std::end(commaLanguages)) {
        mDecimalLocalization = 2;
    }

    if (!AppSettings::PROMO_IMAGE_MODE) {
        mListeners.add(platform::NativeApplication::nativeApplication(), platform::Event::DEACTIVATE, this,
                       &Main::appDeactivate);
    }

    // The engine receives this object before any screen exists, so methods it may call back on
    // must tolerate null screens, as updateGameButtons does.
    mGameEngine = std::make_unique<GameEngine>(*this);
    mSoundManager = std::make_unique<SoundManager>();

    // Children added earlier are drawn beneath later ones, so the plain colour goes in first, then
    // the custom picture, the sky, the bottom strip and finally the screens.
    auto colorData = std::make_shared<platform::BitmapData>(
        static_cast<int>(AppSettings::DESIGN_BG_IMAGE_WIDTH),
        static_cast<int>(AppSettings::DESIGN_BG_IMAGE_HEIGHT), false, AppSettings::DESIGN_MAIN_BG_COLOR);
    mImgBgColor = addChild(placed(std::make_shared<platform::Bitmap>(colorData), -300, -100, false));
    // Both the switch and the bitmap are required. If either is missing, the plain colour bitmap
    // is shown instead, so there is a visible background in both cases.
    if (AppSettings::DESIGN_USE_CUTOM_BITMAP_BACKGROUND && AppSettings::DESIGN_CUSTOM_BITMAP_BACKGROUND) {
        mImgBgCustom = addChild(placed(AppSettings::DESIGN_CUSTOM_BITMAP_BACKGROUND, -300, -100, true));
    } else {
        mImgBgColor->setVisible(true);
    }
    if (AppSettings::PROMO_IMAGE_MODE) {
        mImgBgSky = AssetFactory::ImgBgPromo.newBitmap();
    } else {
        if (AppSettings::DESIGN_ENABLE_COLOR_TRANSFORM_OF_SKY_BG &&
            AppSettings::DEISGN_SKY_BG_COLOR_TRANSFORM) {
            // The first screen hides the sky: it is decoded and tinted when first shown, in its own
            // pixels (a copy of 1880 x 1000 pixels beside the decoded ones would be 7.5 MB more).
            mImgBgSky = std::make_shared<platform::Bitmap>(AssetFactory::ImgBg.newOwnBitmapData());
            // The transform is captured by value because the callback runs later, when the setting
            // may have changed.
            mImgBgSky->bitmapData()->whenFirstUsed(
                [ct = *AppSettings::DEISGN_SKY_BG_COLOR_TRANSFORM](platform::BitmapData& data) {
                    data.colorTransform({0, 0, double(data.width()), double(data.height())}, ct);
                });
        } else {
            mImgBgSky = AssetFactory::ImgBg.newBitmap();
        }
    }
    addChild(placed(mImgBgSky, -300, -100, false));
    mImgBgBottom = AssetFactory::ImgBgBottom.newBitmap();
    // Tinting is put off until the pixels are first needed, but the colour is the one set at this
    // moment.
    mImgBgBottom->bitmapData()->whenFirstUsed(
        [color = AppSettings::DESIGN_BUTTON_COLOR](platform::BitmapData& data) {
            // A view of the pixels, not an owner: they belong to the bitmap being prepared.
            platform::Bitmap view(std::shared_ptr<platform::BitmapData>(std::shared_ptr<void>(), &data));
            AppSettings::updateColor(view, color);
        });
    addChild(placed(mImgBgBottom, -300, 780, false));

    // Outside bundle mode mSelectionView stays null, hence the checks before its later uses.
    if (AppSettings::BUNDLE_MODE) {
        mSelectionView = std::make_shared<SelectionView>(this);
        addChild(mSelectionView);
    }
    mMainView = addChild(std::make_shared<MainView>(this));
    mInfoView = addChild(std::make_shared<InfoView>(this));
    mGameView = addChild(std::make_shared<GameView>(this));
    if (AppSettings::ENABLE_DRAG_N_DROP_MODE) {
        mDragAndDropView = addChild(std::make_shared<DragAndDropTaskView>(this));
        DragAndDropTaskView* view = mDragAndDropView.get();
        // The callback holds a raw pointer, so it must not be called once the view is gone.
        mSoundManager->onSuccessSoundFinish = [view] { view->mGameEngine.onSuccessSoundFinish(); };
    }
    // The managers draw onto the game screen, so topics can be installed only from here on.
    mTaskRendererFactory = std::make_unique<TaskRendererFactory>(*mGameView, *mGameView, *this);
    // The context is set before the load function is published, so a load requested through
    // AppSettings finds its managers' dependencies in place.
    GameManagerLoader::setContext({*mGameView, *mGameEngine, *mTaskRendererFactory});
    AppSettings::mGameManagerLoaderLoad = GameManagerLoader::load;

    mMainView->addStats();
    // Has to follow the creation of the screens, because it calls the info and game screens
    // without a null check.
    setScalingAndPosition();

    if (AppSettings::BUNDLE_MODE) {
        // The stored app is selected before activation, so the screen becomes active with that app
        // already chosen.
        if (AppSettings::MULTI_APP_BUNDLE)
            mSelectionView->switchToApp(mGameEngine->getSelectedApp());
        mSelectionView->activate();
    } else {
        mMainView->activate();
    }

    if (AppSettings::IS_IOS) {
        mWorkerLoader = std::make_unique<platform::FileLoader>();
        // The completion listener is attached before loading starts, so the result cannot be
        // missed.
        mListeners.add(*mWorkerLoader, platform::Event::COMPLETE, this, &Main::workerLoadComplete);
        // Read as the first frame is drawn; the worker is made from it once that frame is shown.
        mListeners.add(*this, platform::Event::ENTER_FRAME, this, &Main::loadWorkerFile);
    } else {
        loadVC();
    }

    // Once the first frame is shown, the images later screens wait for are decoded a few a frame, so
    // the tap that opens a screen does not wait for them.
    mListeners.add(*this, platform::Event::ENTER_FRAME, this, &Main::prepareImages);

    if (AppSettings::ENABLE_SCREEN_SHOTS) {
        mListeners.add(platform::NativeApplication::nativeApplication(), platform::KeyboardEvent::KEY_DOWN,
                       this, &Main::saveFrame);
    }
}

void Main::decodeFirstScreenAhead() {
    // The edition's background fills the first screen and takes longest to decode by far.
    if (AppConfig::CustomBackground)
        AppConfig::CustomBackground->newBitmapData()->decodeAhead();
}

// Each global is cleared if it still points at this instance. When a newer Main has already
// replaced the pointers, destroying the old one leaves the new one's settings and loader alone.
Main::~Main() {
    if (AppSettings::mApp == this) {
        // The managers hold this document's game screen and progress store.
        AppSettings::mGameManagerLoaderLoad = nullptr;
        GameManagerLoader::reset();
    }
    if (AppSettings::mApp == this)
        AppSettings::mApp = nullptr;
    if (AppSettings::mCurrentAppConfig == mAppConfig.get())
        AppSettings::mCurrentAppConfig = nullptr;
    if (AppSettings::mAppConfig1 == mAppConfig.get())
        AppSettings::mAppConfig1 = nullptr;
}

void Main::loadWorkerFile(platform::Event&) {
    // Unsubscribes first, so the file is requested once and not on each frame.
    removeEventListener(platform::Event::ENTER_FRAME, this, &Main::loadWorkerFile);
    mWorkerLoader->load("workers/vecl.swf");
}

// Counts down the waiting frames, then prepares images in small batches. With a counter of 1, the
// first call just lowers it to 0 and the second starts preparing. A false result from
// preparePending ends the listening.
void Main::prepareImages(platform::Event&) {
    if (mFramesBeforePreparing > 0) {
        --mFramesBeforePreparing;
        return;
    }
    if (!platform::BitmapData::preparePending(2))
        removeEventListener(platform::Event::ENTER_FRAME, this, &Main::prepareImages);
}

void Main::workerLoadComplete(platform::Event&) {
    // The bytes are checked for a known entry before a worker is made. Without one, a warning is
    // printed and the app continues with no worker set up.
    if (!platform::WorkerDomain::current().hasEntry(mWorkerLoader->bytes())) {
        platform::warn() << "handwriting recognition is not available in this build; written answers will "
                            "not be recognised\n";
        return;
    }
    mVCWorker = platform::WorkerDomain::current().createWorker(mWorkerLoader->bytes());
    if (mVCWorker)
        mGameView->setupWorker();
}

void Main::loadVC() {
    AppSettings::loadVC();
    // The game screen is set up for a worker just when loading has produced one.
    if (mVCWorker)
        mGameView->setupWorker();
}

void Main::appDeactivate(platform::Event&) {
    // Leaving the app ends a running game in this mode by returning to the menu. On the selection
    // screen it stops the scroll timers, so scrolling does not carry on in the background.
    if (mCurrentView == VIEW_GAME && AppSettings::USE_ROVE_ROZO) {
        mGameView->goBackToMainMenu();
    } else if (mCurrentView == VIEW_SELECTION && AppSettings::ENABLE_MULTI_APP_BUNDLE_SCROLLING &&
               mSelectionView) {
        if (mSelectionView->mScrollUpTimer.running())
            mSelectionView->mScrollUpTimer.stop();
        if (mSelectionView->mScrollDownTimer.running())
            mSelectionView->mScrollDownTimer.stop();
    }
}

void Main::updateGameButtons() {
    if (mMainView)
        mMainView->updateGameButtons();
}

void Main::saveErrorChanged() {
    // May be called before the main screen is created; the notice is then simply not updated.
    if (mMainView)
        mMainView->updateSaveNotice();
}

void Main::onStageResize(platform::Event&) {
    setScalingAndPosition();
}

// Fits the design area into the stage at the smaller of the two ratios and centres it along the
// other axis. If the width ratio is 2 and the height ratio 1.5, mScale becomes 1.5 and half of the
// spare width, a quarter of GAME_WIDTH, becomes mXOffset. Equal ratios take the second branch with
// a zero offset.
void Main::setScalingAndPosition() {
    auto& stage = theStage();
    double w = stage.fullScreenWidth(), h = stage.fullScreenHeight();
    // A stage with no area (a window shrunk to nothing) has no fit: a scale of 0 would make every edge
    // position of the screens infinite. The last fit stays until the stage has an area again.
    if (w <= 0 || h <= 0)
        return;
    mScale = w / GAME_WIDTH;
    double k = h / GAME_HEIGHT;
    if (k < mScale) {
        mScale = k;
        mXOffset = (w - GAME_WIDTH * mScale) * 0.5;
        mYOffset = 0;
        setX(mXOffset);
        setY(0);
    } else {
        mXOffset = 0;
        mYOffset = (h - GAME_HEIGHT * mScale) * 0.5;
        setX(0);
        setY(mYOffset);
    }
    setScaleX(mScale);
    setScaleY(mScale);
    const auto told = [](const char* screen) {
        if (sOnUpdateOffset)
            sOnUpdateOffset(screen);
    };
    // The screens are updated after the scale and offsets are final, since their edge positions
    // depend on them. The hook is told the screen's name just before each update.
    if (mSelectionView) {
        told("selection");
        mSelectionView->updateOffset();
    }
    told("info");
    mInfoView->updateOffset();
    told("game");
    mGameView->updateOffset();
    if (AppSettings::ENABLE_DRAG_N_DROP_MODE && mDragAndDropView) {
        told("dragAndDrop");
        mDragAndDropView->updateOffset();
    }
}

void Main::saveFrame(platform::KeyboardEvent& event) {
    if (event.keyCode != platform::Keyboard::S)
        return;
    auto& stage = theStage();
    int w = stage.fullScreenWidth(), h = stage.fullScreenHeight();
    int iw = w, ih = h;
    platform::Matrix m;
    // Three window sizes are enlarged to a fixed picture size; other sizes are saved as they are
    // with an unscaled matrix. For 1280 x 960 the factors are about 2.1344 and 2.1333, so each
    // axis needs its own to fill 2732 x 2048 exactly.
    if (w == 1280 && h == 960) {
        iw = 2732, ih = 2048;
        m.scale(2732.0 / 1280.0, 2048.0 / 960.0);
    } else if (w == 1422 && h == 800) {
        iw = 2208, ih = 1242;
        m.scale(2208.0 / 1422.0, 1242.0 / 800.0);
    } else if (w == 1731 && h == 800) {
        iw = 2688, ih = 1242;
        m.scale(2688.0 / 1731.0, 1242.0 / 800.0);
    }
    // Starts as opaque white, so parts the stage does not paint come out white rather than
    // transparent.
    platform::BitmapData image(iw, ih, true, 0xFFFFFFFF);
    image.draw(stage, m, true);
    // A folder or file that cannot be written is reported; the counter stays for the next try.
    std::filesystem::path file = std::filesystem::path(AppSettings::SCREEN_SHOT_PATH) /
                                 ("screen" + std::to_string(mScreenShotCounter) + ".png");
    std::error_code ec;
    // The error_code form does not throw on a file system error; a folder that could not be made
    // shows up as a failed writePng.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!image.writePng(file.string()))
        return;
    mScreenShotCounter += 1;
}
