/*
 * Sets up two small addition editions beside the main one and turns their topic lists into buttons
 * and game starts. configure switches the bundle on and registers the two editions, which are
 * built on first use. A selection view then asks an edition for its buttons, one for each topic in
 * list order. A click comes back as a position from 1, which applyTopic maps to the same list, so
 * the order of the list ties button and game together.
 */
#include "MultiAppEdition.h"

#include "app/AppSettings.h"
#include "app/ISelectionView.h"
#include "utils/GameEngine.h"

MultiAppEdition::MultiAppEdition(std::vector<Topic> topics) : mTopics(std::move(topics)) {}

void MultiAppEdition::configure(bool scrolling) {
    AppSettings::enableMultiAppBundle("Subtract", 30, -8, 0, scrolling);
    AppSettings::enableAdditionalApp(2, "Add", 30, -8, 0);
    AppSettings::enableAdditionalApp(3, "Add\nmore", 30, -8, 0);
    // Plain addresses are stored here; they stay valid because both editions are function-local
    // statics.
    AppSettings::mAppConfig2 = &app2();
    AppSettings::mAppConfig3 = &app3();
}

MultiAppEdition& MultiAppEdition::app2() {
    static MultiAppEdition edition({
        {"Addition facts - numbers up to 10", AppSettings::GAME_TYPE_611_GRADE_1_ADDITION,
         GameEngine::MODE_611_ADDITION_UP_TO_10},
        {"Addition facts - numbers up to 18", AppSettings::GAME_TYPE_611_GRADE_1_ADDITION,
         GameEngine::MODE_611_ADDITION_UP_TO_18},
        {"Addition facts - numbers up to 20", AppSettings::GAME_TYPE_611_GRADE_1_ADDITION,
         GameEngine::MODE_611_ADDITION_UP_TO_20},
    });
    return edition;
}

MultiAppEdition& MultiAppEdition::app3() {
    static MultiAppEdition edition({
        {"Add doubles", AppSettings::GAME_TYPE_611_GRADE_1_ADDITION, GameEngine::MODE_611_ADD_DOUBLES},
        {"Add three numbers", AppSettings::GAME_TYPE_611_GRADE_1_ADDITION,
         GameEngine::MODE_611_ADD_3_NUMBERS},
    });
    return edition;
}

void MultiAppEdition::addBundleButtons(ISelectionView& view) {
    // Calling an empty std::function throws, and outside the tests the hook may be unset.
    if (onAddBundleButtons)
        onAddBundleButtons();
    view.setButtonVSpace(10);
    view.setButtonHeight(80);
    view.setMainButtonWidth(1000);
    view.setTitleFontSize(40);
    view.setStarCountFontSize(35);
    // The same suffix pattern as the shipped edition: each app's store is a file of its own.
    for (std::size_t i = 0; i < mTopics.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        // The first topic gets 1, 2, 21, 22 and the second 3, 4, 23, 24. The numbers stay distinct
        // up to ten topics (19, 20, 39, 40); an eleventh would start again at 21.
        view.addDialogButtonNextLine(mTopics[i].title, 2 * n - 1, 2 * n, 2 * n + 19, 2 * n + 20, 0);
    }
}

void MultiAppEdition::renderRangeButtonText(platform::Sprite& sprite, int range) {
    // The class name in front is needed: without it this override would call itself without end.
    RangeAndTypeButtonRenderer::renderRangeButtonText(sprite, range);
}

void MultiAppEdition::renderTypeButtonText(platform::Sprite& sprite, int type) {
    RangeAndTypeButtonRenderer::renderTypeButtonText(sprite, type);
}

void MultiAppEdition::applyTopic(int n) {
    // There are click handlers for 20 buttons but fewer topics, so a number past the list is
    // ignored.
    if (n < 1 || n > static_cast<int>(mTopics.size()))
        return;
    const Topic& t = mTopics[static_cast<std::size_t>(n - 1)];
    onButtonClick(t.gameType, t.mode, false, false, false, false);
}
