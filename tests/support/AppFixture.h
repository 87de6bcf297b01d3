#pragma once

// A whole program on the headless stage: fresh settings, a data folder of its own, English, no
// debugger. start() builds the document object and adds it to the stage.

#include "app/AppSettings.h"
#include "app/Main.h"
#include "headless/HeadlessRuntime.h"
#include "platform/Assets.h"
#include "platform/Capabilities.h"
#include "platform/SharedObject.h"
#include "support/SettingsGuard.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace testsupport {

class AppFixture : public ::testing::Test {
  protected:
    // Each SetUp is a fresh start: class defaults, a data folder of its own.
    void SetUp() override {
        mSettings.emplace();
        mTemp.emplace("app-test");
        mDataDir = mTemp->path() / "data"; // made by the first store that is written
        Main::sAfterEditionConfig = nullptr;
        Main::sOnUpdateOffset = nullptr;
        platform::Capabilities::setDebugger(false);
        platform::Assets::setDirectory(GAME_ASSET_DIR);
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
        unsetenv("LANGUAGE");
        mTemp.reset();
        mSettings.reset();
    }
    Main& start() {
        mApp = std::make_shared<Main>();
        rt.stage().addChild(mApp);
        return *mApp;
    }

    std::optional<SettingsGuard> mSettings;
    HeadlessRuntime rt;
    std::optional<TempDir> mTemp;
    std::filesystem::path mDataDir;
    std::shared_ptr<Main> mApp;
};

} // namespace testsupport
