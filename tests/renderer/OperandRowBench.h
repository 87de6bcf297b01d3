#pragma once

// A game screen for the renderers of the three-number, balance and conversion tasks: the real renderers
// on a plain parent sprite, glyphs of 60 x 131 and a fraction bar of 100 x 10, managers on the fake task
// host, and a script runner over the renderer's steps.

#include "games/TaskFixtures.h"
#include "games/firstGrade/FirstGradeThreeOperandsRenderer.h"
#include "games/fourthGrade/FourthGradeThreeOperandsRenderer.h"
#include "games/generic/FractionsToNumbersRenderer.h"
#include "games/generic/NumNumRenderer.h"
#include "games/secondGrade/SecondGradeBalanceEquationsRenderer.h"
#include "games/secondGrade/SecondGradeThreeOperandsRenderer.h"
#include "games/thirdGrade/ThirdGradeBalanceEquationsRenderer.h"
#include "games/thirdGrade/ThirdGradeThreeOperandsRenderer.h"
#include "headless/HeadlessRuntime.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Sprite.h"
#include "renderer/GlyphFixtures.h"
#include "utils/AssetClass.h"
#include "utils/AssetList.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace rowbench {

// While it lives, every glyph is a 60 x 131 block and the fraction bar a 100 x 10 one, each named after
// its image.
class BarAndBlockGlyphs {
  public:
    static constexpr int BAR_WIDTH = 100;
    static constexpr int BAR_HEIGHT = 10;

    BarAndBlockGlyphs() {
        Operand::setGlyphSource([](const AssetClass& image) {
            const bool bar = std::string_view(image.entry().name) == "ImgFractionSeparator";
            auto bitmap = std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(
                bar ? BAR_WIDTH : 60, bar ? BAR_HEIGHT : 131, true, 0xFF336699));
            bitmap->setName(image.entry().name);
            return bitmap;
        });
    }
    ~BarAndBlockGlyphs() { Operand::setGlyphSource({}); }
    BarAndBlockGlyphs(const BarAndBlockGlyphs&) = delete;
    BarAndBlockGlyphs& operator=(const BarAndBlockGlyphs&) = delete;
};

// Makes the real renderers of the managers built here; the others are never made on this bench.
class SpriteRendererFactory : public taskfixtures::RecordingRendererFactory {
  public:
    SpriteRendererFactory(platform::Sprite& parent, IGameEngineHost& app) : mParent(parent), mApp(app) {}

    std::unique_ptr<ITaskRenderer> makeRenderer(FirstGradeThreeOperandsManager& m) override {
        return std::make_unique<FirstGradeThreeOperandsRenderer>(m, mParent, mApp);
    }
    std::unique_ptr<ITaskRenderer> makeRenderer(SecondGradeThreeOperandsManager& m) override {
        return std::make_unique<SecondGradeThreeOperandsRenderer>(m, mParent, mApp);
    }
    std::unique_ptr<ITaskRenderer> makeRenderer(ThirdGradeThreeOperandsManager& m) override {
        return std::make_unique<ThirdGradeThreeOperandsRenderer>(m, mParent, mApp);
    }
    std::unique_ptr<ITaskRenderer> makeRenderer(FourthGradeThreeOperandsManager& m) override {
        return std::make_unique<FourthGradeThreeOperandsRenderer>(m, mParent, mApp);
    }
    std::unique_ptr<ITaskRenderer> makeRenderer(SecondGradeBalanceEquationsManager& m) override {
        return std::make_unique<SecondGradeBalanceEquationsRenderer>(m, mParent, mApp);
    }
    std::unique_ptr<ITaskRenderer> makeRenderer(ThirdGradeBalanceEquationsManager& m) override {
        return std::make_unique<ThirdGradeBalanceEquationsRenderer>(m, mParent, mApp);
    }
    std::unique_ptr<ITaskRenderer> makeRenderer(NumNumManager& m) override {
        return std::make_unique<NumNumRenderer>(m, mParent, mApp);
    }
    std::unique_ptr<ITaskRenderer> makeRenderer(FractionsToNumbersManager& m) override {
        return std::make_unique<FractionsToNumbersRenderer>(m, mParent, mApp);
    }
    using taskfixtures::RecordingRendererFactory::makeRenderer;

  private:
    platform::Sprite& mParent;
    IGameEngineHost& mApp;
};

// One game screen with a bottom child, the notation and the test glyphs.
struct Screen {
    Screen() { parent->addChild(std::make_shared<platform::Sprite>()); }

    testsupport::HeadlessRuntime rt;
    BarAndBlockGlyphs blocks;
    glyphfixtures::TestNotation notation;
    std::shared_ptr<platform::Sprite> parent = std::make_shared<platform::Sprite>();
    taskfixtures::FakeHost host;
    taskfixtures::FakeProgress progress;
    SpriteRendererFactory factory{*parent, notation};
    TaskContext context{host, progress, factory};
};

// Runs a script of renderer calls: "4" step 4, "5" step 5, "2" step 2, "10" step 10, "6:x" step 6 at
// board x, "r:v" / "w:v" the reply of v judged right / wrong (step 8), then step 9, "t:n" the manager's
// task type set to n (through setTaskType).
inline void run(ITaskRenderer& renderer, const std::string& script,
                const std::function<void(int)>& setTaskType = {}) {
    std::istringstream in(script);
    std::string step;
    while (in >> step) {
        const auto colon = step.find(':');
        const std::string name = step.substr(0, colon);
        const double arg = colon == std::string::npos ? 0 : std::stod(step.substr(colon + 1));
        if (name == "2")
            renderer.step2HideTask();
        else if (name == "4")
            renderer.step4PrepareConfiguredTaskForDisplay();
        else if (name == "5")
            renderer.step5ShowTask();
        else if (name == "6")
            renderer.step6OnBoardPaint(arg);
        else if (name == "10")
            renderer.step10HideIncorrectAnswer();
        else if (name == "r" || name == "w") {
            renderer.step8SetAnswerValue(taskfixtures::replyFor(arg), name == "w", name == "r");
            renderer.step9SetFinalPositionAndShowAnswer();
        } else if (name == "t" && setTaskType)
            setTaskType(static_cast<int>(arg));
        else
            ADD_FAILURE() << "unknown step " << step;
    }
}

// "x,y" per sprite, with "-" when hidden.
inline std::string layout(std::initializer_list<const platform::DisplayObject*> sprites) {
    std::ostringstream out;
    bool first = true;
    for (const platform::DisplayObject* o : sprites) {
        out << (first ? "" : " ") << o->x() << "," << o->y() << (o->visible() ? "" : "-");
        first = false;
    }
    return out.str();
}

} // namespace rowbench
