// Helpers that read or fill in the document object: the decimal sign of titles and the recogniser worker.

#include "app/AppSettings.h"
#include "app/Main.h"
#include "headless/HeadlessRuntime.h"
#include "platform/Assets.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "support/SettingsGuard.h"
#include "utils/AssetFactory.h"
#include "workers/RecognizerEntry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class DocumentHelpers : public testing::Test {
  protected:
    void SetUp() override {
        platform::Assets::setDirectory(GAME_ASSET_DIR);
        AssetFactory::registerFonts();
        app = std::make_shared<Main>();
        h.stage().addChild(app);
    }
    void TearDown() override {
        h.stage().removeChildren();
        app.reset();
    }

    testsupport::SettingsGuard settings;
    testsupport::HeadlessRuntime h;
    std::shared_ptr<Main> app;
};

TEST_F(DocumentHelpers, TitlesFollowTheChosenDecimalSign) {
    struct Case {
        bool toggleShown;
        int decimalSign;
        std::string title, expected;
    };
    const int dot = AppSettings::DECIMAL_LOCALIZATION_DOT, comma = AppSettings::DECIMAL_LOCALIZATION_COMMA;
    const Case cases[] = {
        {true, dot, "1,5", "1.5"},
        {true, dot, "0,1 - 0,9", "0.1 - 0.9"},
        {true, dot, "1,2,3,4", "1.2.3,4"}, // two commas at most
        {true, dot, "10 - 20", "10 - 20"},
        {true, dot, "", ""},
        {true, comma, "1,5", "1,5"},
        {false, dot, "1,5", "1,5"},
        {false, comma, "0,1 - 0,9", "0,1 - 0,9"},
    };
    for (const Case& c : cases) {
        AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = c.toggleShown;
        app->mDecimalLocalization = c.decimalSign;
        EXPECT_EQ(AppSettings::processTitle(c.title), c.expected)
            << "\"" << c.title << "\" toggle " << c.toggleShown << " sign " << c.decimalSign;
    }

    // Range buttons show the adapted title.
    AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = true;
    app->mDecimalLocalization = dot;
    AppSettings::initTaskTypesAndRanges();
    AppSettings::addDecimalRange("0,1 - 0,9", 34);
    auto button = AppSettings::renderRangeButton(1, 1);
    auto caption = std::dynamic_pointer_cast<platform::TextField>(button->getChildAt(0));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "0.1 - 0.9");
}

TEST_F(DocumentHelpers, WorkerComesFromTheBuiltInModuleWithTheNamedCompression) {
    // Stands in for the recogniser so that the module's entry name is known; nothing runs it here.
    platform::WorkerDomain::registerEntry(RECOGNIZER_ENTRY_NAME, [] {});

    AppSettings::COMPRESS_METHOD = "lzma";
    app->mVCWorker.reset();
    AppSettings::loadVC();
    ASSERT_TRUE(app->mVCWorker);
    // Created, not started: connecting and starting it is the game screen's part.
    EXPECT_EQ(app->mVCWorker->state(), platform::Worker::State::New);
    EXPECT_FALSE(app->mVCWorker->isPrimordial());

    // The module is lzma-packed; with the class default it cannot be read, and nothing is created.
    AppSettings::COMPRESS_METHOD = "zlib";
    app->mVCWorker.reset();
    testing::internal::CaptureStderr();
    AppSettings::loadVC();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(app->mVCWorker);
    EXPECT_NE(err.find("vecl_dat"), std::string::npos) << err;
}

} // namespace
