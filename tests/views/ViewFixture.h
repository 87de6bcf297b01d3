#pragma once

#include "app/Main.h"
#include "games/ITaskManager.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "support/AppFixture.h"
#include "utils/AssetFactory.h"
#include "utils/SoundManager.h"
#include "views/GameView.h"

#include <string>
#include <vector>

// Counts the sounds started; on these screens every sound is the click.
class CountingSoundManager : public SoundManager {
  public:
    int clicks = 0;

  protected:
    std::shared_ptr<platform::SoundChannel> startSound(platform::Sound&) override {
        ++clicks;
        return nullptr;
    }
};

// Records the starts it is asked for, with the screen current at that moment.
class RecordingTaskManager : public ITaskManager {
  public:
    explicit RecordingTaskManager(Main& app) : mApp(app) {}
    struct Start {
        int mode, taskType, viewAtStart;
    };
    std::vector<Start> starts;

    void step2Start(int taskMode, int taskType) override {
        starts.push_back({taskMode, taskType, mApp.mCurrentView});
    }
    void step3GenerateTask() override {}
    bool step4ProcessAnswer(const std::vector<int>&) override { return false; }
    void resetDontRepeatArray() override {}

  private:
    Main& mApp;
};

class ViewTest : public testsupport::AppFixture {
  protected:
    Main& launch() {
        // The program's own font: the longest topic title fits its button only in it.
        EXPECT_TRUE(AssetFactory::registerFonts());
        Main& app = start();
        auto sounds = std::make_unique<CountingSoundManager>();
        mSounds = sounds.get();
        app.mSoundManager = std::move(sounds);
        rt.frame();
        return app;
    }
    int clicks() const { return mSounds->clicks; }

    // Taps the middle of an object as it is on the stage.
    void tapOn(const platform::DisplayObject& object) {
        auto r = object.getBounds(&rt.stage());
        rt.tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    void click(platform::DisplayObject& object) {
        platform::MouseEvent event(platform::MouseEvent::CLICK);
        object.dispatchEvent(event);
    }

    // The texts of the visible text fields under an object, in child order.
    static std::vector<std::string> texts(const platform::DisplayObject& object) {
        std::vector<std::string> out;
        collect(object, out);
        return out;
    }

    CountingSoundManager* mSounds = nullptr;

  private:
    static void collect(const platform::DisplayObject& object, std::vector<std::string>& out) {
        if (!object.visible())
            return;
        if (auto* field = dynamic_cast<const platform::TextField*>(&object))
            out.push_back(field->text());
        if (auto* button = dynamic_cast<const platform::SimpleButton*>(&object)) {
            if (button->upState())
                collect(*button->upState(), out);
        }
        if (auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
            for (const auto& child : container->children())
                collect(*child, out);
        }
    }
};
