#pragma once

#include "platform/ListenerScope.h"
#include "platform/Sprite.h"
#include "utils/IGameEngineHost.h"

#include <functional>
#include <memory>

namespace platform {
class Bitmap;
class Event;
class FileLoader;
class KeyboardEvent;
class Worker;
} // namespace platform

class AppConfig;
class DragAndDropTaskView;
class GameEngine;
class GameView;
class InfoView;
class MainView;
class SelectionView;
class SoundManager;
class TaskRendererFactory;

// The document object: its constructor starts the game, and afterwards every part reaches the screens,
// the stores, the sounds, the recogniser worker, the notation choices and the screen fit through it.
// Create it with std::make_shared and add it to the stage.
class Main : public platform::Sprite, public IGameEngineHost {
  public:
    Main();
    ~Main() override;

    // Starts decoding the first screen's background on a thread of its own, to be done by the time the
    // first frame is drawn; call it once the assets folder is known, before the fonts and this object.
    static void decodeFirstScreenAhead();

    // Tests only: runs right after the edition is configured, to try other editions' settings.
    static std::function<void()> sAfterEditionConfig;
    // Tests only: told the name of each screen the fit moves, in the order it moves them.
    static std::function<void(const char* screen)> sOnUpdateOffset;

    void saveFrame(platform::KeyboardEvent& event);
    void workerLoadComplete(platform::Event& event);
    void loadVC();
    void appDeactivate(platform::Event& event);
    void onStageResize(platform::Event& event);
    void setScalingAndPosition();

    int& mathLocalization() override { return mMathLocalization; }
    int& decimalLocalization() override { return mDecimalLocalization; }
    void updateGameButtons() override;
    void saveErrorChanged() override;

    const int VIEW_MAIN = 0;
    const int VIEW_INFO = 1;
    const int VIEW_GAME = 2;
    const int VIEW_SELECTION = 3;
    const int VIEW_DRAG_N_DROP = 4;

    int mCurrentView = 0;
    int mMathLocalization = 1;
    int mDecimalLocalization = 1;
    int mScreenShotCounter = 1;

    std::shared_ptr<MainView> mMainView;
    std::shared_ptr<InfoView> mInfoView;
    std::shared_ptr<GameView> mGameView;
    std::shared_ptr<SelectionView> mSelectionView;
    std::shared_ptr<DragAndDropTaskView> mDragAndDropView;
    std::unique_ptr<SoundManager> mSoundManager;
    std::unique_ptr<GameEngine> mGameEngine;
    std::shared_ptr<platform::Worker> mVCWorker;

    std::shared_ptr<platform::Bitmap> mImgBgSky;
    std::shared_ptr<platform::Bitmap> mImgBgColor;
    std::shared_ptr<platform::Bitmap> mImgBgCustom;
    std::shared_ptr<platform::Bitmap> mImgBgBottom;

    static constexpr double GAME_WIDTH = 1280;
    static constexpr double GAME_HEIGHT = 800;
    double mXOffset = 0;
    double mYOffset = 0;
    double mScale = 1;

  private:
    void loadWorkerFile(platform::Event& event);
    void prepareImages(platform::Event& event);

    std::unique_ptr<AppConfig> mAppConfig;
    std::unique_ptr<TaskRendererFactory> mTaskRendererFactory;
    std::unique_ptr<platform::FileLoader> mWorkerLoader;
    int mFramesBeforePreparing = 1;
    platform::ListenerScope mListeners;
};
