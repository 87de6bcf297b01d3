#pragma once

// A whole program on the headless stage: fresh settings, a data folder of its own, English, no
// debugger. start() builds the document object and adds it to the stage.

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Assets.h"
#include "platform/Capabilities.h"
#include "platform/SharedObject.h"
#include "support/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace testsupport {

class AppFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        AppSettings::writeDefaults();
        Main::sAfterEditionConfig = nullptr;
        Main::sOnUpdateOffset = nullptr;
        platform::Capabilities::setDebugger(false);
        platform::Assets::setDirectory(GAME_ASSET_DIR);
        mDataDir = std::filesystem::temp_directory_path() /
                   ("app-test-" + std::to_string(::getpid()) + "-" + std::to_string(sCounter++));
        std::filesystem::remove_all(mDataDir);
        platform::SharedObject::setDataDirectory(mDataDir);
        platform::SharedObject::clearCache();
        setenv("LANGUAGE", "en", 1);
    }
    void TearDown() override {
        if (mApp)
            rt.stage().removeChild(mApp);
        mApp.reset();
        Main::sAfterEditionConfig = nullptr;
        Main::sOnUpdateOffset = nullptr;
        platform::Capabilities::setDebugger(false);
        platform::SharedObject::clearCache();
        std::filesystem::remove_all(mDataDir);
        unsetenv("LANGUAGE");
    }
    Main& start() {
        mApp = std::make_shared<Main>();
        rt.stage().addChild(mApp);
        return *mApp;
    }

    HeadlessRuntime rt;
    std::shared_ptr<Main> mApp;
    std::filesystem::path mDataDir;
    static inline int sCounter = 0;
};

} // namespace testsupport
