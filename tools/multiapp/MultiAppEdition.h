#pragma once

#include "app/IAppConfig.h"
#include "games/RangeAndTypeButtonRenderer.h"

#include <functional>
#include <string>
#include <vector>

// A multi-app bundle around the shipped edition, for the tests and the multi-app window: app 1 is the
// shipped edition, apps 2 and 3 are small editions of this class with addition topics. Nothing of it is
// part of the game.
class MultiAppEdition : public RangeAndTypeButtonRenderer, public IAppConfig {
  public:
    struct Topic {
        std::string title;
        int gameType;
        int mode;
    };

    explicit MultiAppEdition(std::vector<Topic> topics);

    // Turns the bundle on and puts the edition objects of apps 2 and 3 in place; run it from
    // Main::sAfterEditionConfig, after the shipped edition has configured itself.
    static void configure(bool scrolling);
    // The edition objects of apps 2 and 3; they live as long as the program.
    static MultiAppEdition& app2();
    static MultiAppEdition& app3();

    // Tests: told each time a selection screen asks this edition for its topic buttons.
    std::function<void()> onAddBundleButtons;

    void config() override {}
    void addBundleButtons(ISelectionView& view) override;
    void onBundleBtn1Click() override { applyTopic(1); }
    void onBundleBtn2Click() override { applyTopic(2); }
    void onBundleBtn3Click() override { applyTopic(3); }
    void onBundleBtn4Click() override { applyTopic(4); }
    void onBundleBtn5Click() override { applyTopic(5); }
    void onBundleBtn6Click() override { applyTopic(6); }
    void onBundleBtn7Click() override { applyTopic(7); }
    void onBundleBtn8Click() override { applyTopic(8); }
    void onBundleBtn9Click() override { applyTopic(9); }
    void onBundleBtn10Click() override { applyTopic(10); }
    void onBundleBtn11Click() override { applyTopic(11); }
    void onBundleBtn12Click() override { applyTopic(12); }
    void onBundleBtn13Click() override { applyTopic(13); }
    void onBundleBtn14Click() override { applyTopic(14); }
    void onBundleBtn15Click() override { applyTopic(15); }
    void onBundleBtn16Click() override { applyTopic(16); }
    void onBundleBtn17Click() override { applyTopic(17); }
    void onBundleBtn18Click() override { applyTopic(18); }
    void onBundleBtn19Click() override { applyTopic(19); }
    void onBundleBtn20Click() override { applyTopic(20); }
    void renderRangeButtonText(platform::Sprite& sprite, int range) override;
    void renderTypeButtonText(platform::Sprite& sprite, int type) override;

    const std::vector<Topic>& topics() const { return mTopics; }

  private:
    // Topic n (from 1) through the mode catalogue; numbers without a topic do nothing.
    void applyTopic(int n);

    std::vector<Topic> mTopics;
};
