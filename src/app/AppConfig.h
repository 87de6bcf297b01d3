#pragma once

#include "app/IAppConfig.h"
#include "games/RangeAndTypeButtonRenderer.h"

class AssetClass;

// The edition compiled into this build: grade-1 subtraction. Its constructor writes the edition's look
// into AppSettings; the rest maps the eight topics of the selection screen to game types and modes.
class AppConfig : public RangeAndTypeButtonRenderer, public IAppConfig {
  public:
    // The edition's own background picture; null when the packaged resource is unknown.
    static const AssetClass* const CustomBackground;

    AppConfig();

    void renderRangeButtonText(platform::Sprite& sprite, int range) override;
    void renderTypeButtonText(platform::Sprite& sprite, int type) override;

    void config() override;
    void addBundleButtons(ISelectionView& view) override;
    void onBundleBtn1Click() override;
    void onBundleBtn2Click() override;
    void onBundleBtn3Click() override;
    void onBundleBtn4Click() override;
    void onBundleBtn5Click() override;
    void onBundleBtn6Click() override;
    void onBundleBtn7Click() override;
    void onBundleBtn8Click() override;
    void onBundleBtn9Click() override;
    void onBundleBtn10Click() override;
    void onBundleBtn11Click() override;
    void onBundleBtn12Click() override;
    void onBundleBtn13Click() override;
    void onBundleBtn14Click() override;
    void onBundleBtn15Click() override;
    void onBundleBtn16Click() override;
    void onBundleBtn17Click() override;
    void onBundleBtn18Click() override;
    void onBundleBtn19Click() override;
    void onBundleBtn20Click() override;

  private:
    // Applies topic n (1 to 8) through the mode catalogue.
    void applyTopic(int n);
};
