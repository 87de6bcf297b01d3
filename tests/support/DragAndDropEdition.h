#pragma once

// An edition with the drag-and-drop game, for the tests, the headless player and the window program
// tools/dragdrop-window: the shipped edition's look, plus the drag-and-drop screen offered first in the
// game-kind dialog (in place of Reze Vovidu), a spoken language and six topics of the drag-and-drop modes.

#include "app/AppSettings.h"
#include "app/IAppConfig.h"
#include "app/ISelectionView.h"
#include "games/RangeAndTypeButtonRenderer.h"
#include "utils/GameEngine.h"

#include <array>
#include <functional>
#include <memory>

namespace testsupport {

class DragAndDropEdition : public RangeAndTypeButtonRenderer, public IAppConfig {
  public:
    struct Topic {
        const char* title;
        int mode;
    };
    static constexpr std::array<Topic, 6> TOPICS{{
        {"Addition up to 10: 1 + 2 = ?", GameEngine::MODE_REMAKE_215_ADDIEREN_10},
        {"Addition up to 10: 1 + ? = 3", GameEngine::MODE_REMAKE_216_ADDIEREN_10},
        {"Addition up to 10: ? + 2 = 3", GameEngine::MODE_REMAKE_217_ADDIEREN_10},
        {"Subtraction up to 10: 3 - 2 = ?", GameEngine::MODE_REMAKE_218_SUBTRACT_10},
        {"Subtraction up to 10: 3 - ? = 1", GameEngine::MODE_REMAKE_219_SUBTRACT_10},
        {"Subtraction up to 10: ? - 2 = 1", GameEngine::MODE_REMAKE_220_SUBTRACT_10},
    }};

    explicit DragAndDropEdition(int language) : mLanguage(language) {}

    // For Main::sAfterEditionConfig: makes an edition of this language the current one and configures
    // it. The edition lives as long as the function.
    static std::function<void()> installer(int language) {
        return [edition = std::make_shared<DragAndDropEdition>(language)] {
            AppSettings::mCurrentAppConfig = edition.get();
            edition->config();
        };
    }

    void config() override {
        AppSettings::enableBundleMode();
        AppSettings::ENABLE_DRAG_N_DROP_MODE = true;
        AppSettings::WITH_SELECTION_BUTTON_FOR_DRAG_N_DROP = true;
        // The game-kind dialog lays out six kinds at most.
        AppSettings::WITH_SELECTION_BUTTON_FOR_MATH_ATTACK = false;
        AppSettings::DRAG_N_DROP_LANGUAGE = mLanguage;
    }
    void addBundleButtons(ISelectionView& view) override {
        view.setButtonVSpace(10);
        view.setButtonHeight(80);
        view.setMainButtonWidth(1000);
        view.setSideButtonWidth(200);
        view.setTitleFontSize(40);
        view.setStarCountFontSize(35);
        for (int n = 1; n <= static_cast<int>(TOPICS.size()); ++n)
            view.addDialogButtonNextLine(TOPICS[static_cast<std::size_t>(n - 1)].title, 2 * n - 1, 2 * n,
                                         2 * n + 19, 2 * n + 20, 0);
    }
    void renderRangeButtonText(platform::Sprite& sprite, int range) override {
        RangeAndTypeButtonRenderer::renderRangeButtonText(sprite, range);
    }
    void renderTypeButtonText(platform::Sprite& sprite, int type) override {
        RangeAndTypeButtonRenderer::renderTypeButtonText(sprite, type);
    }
    void onBundleBtn1Click() override { applyTopic(1); }
    void onBundleBtn2Click() override { applyTopic(2); }
    void onBundleBtn3Click() override { applyTopic(3); }
    void onBundleBtn4Click() override { applyTopic(4); }
    void onBundleBtn5Click() override { applyTopic(5); }
    void onBundleBtn6Click() override { applyTopic(6); }
    void onBundleBtn7Click() override {}
    void onBundleBtn8Click() override {}
    void onBundleBtn9Click() override {}
    void onBundleBtn10Click() override {}
    void onBundleBtn11Click() override {}
    void onBundleBtn12Click() override {}
    void onBundleBtn13Click() override {}
    void onBundleBtn14Click() override {}
    void onBundleBtn15Click() override {}
    void onBundleBtn16Click() override {}
    void onBundleBtn17Click() override {}
    void onBundleBtn18Click() override {}
    void onBundleBtn19Click() override {}
    void onBundleBtn20Click() override {}

  private:
    void applyTopic(int n) {
        onButtonClick(AppSettings::GAME_TYPE_SIMPLE_MATH, TOPICS[static_cast<std::size_t>(n - 1)].mode, false,
                      false, false, false);
    }

    int mLanguage;
};

} // namespace testsupport
