#pragma once

class ISelectionView;
namespace platform {
class Sprite;
}

// The edition class as the rest of the game sees it (AppSettings::mCurrentAppConfig).
class IAppConfig {
  public:
    virtual ~IAppConfig() = default;

    virtual void config() = 0;
    virtual void addBundleButtons(ISelectionView& view) = 0;
    // Topic handlers, by selection-screen button number.
    virtual void onBundleBtn1Click() = 0;
    virtual void onBundleBtn2Click() = 0;
    virtual void onBundleBtn3Click() = 0;
    virtual void onBundleBtn4Click() = 0;
    virtual void onBundleBtn5Click() = 0;
    virtual void onBundleBtn6Click() = 0;
    virtual void onBundleBtn7Click() = 0;
    virtual void onBundleBtn8Click() = 0;
    virtual void onBundleBtn9Click() = 0;
    virtual void onBundleBtn10Click() = 0;
    virtual void onBundleBtn11Click() = 0;
    virtual void onBundleBtn12Click() = 0;
    virtual void onBundleBtn13Click() = 0;
    virtual void onBundleBtn14Click() = 0;
    virtual void onBundleBtn15Click() = 0;
    virtual void onBundleBtn16Click() = 0;
    virtual void onBundleBtn17Click() = 0;
    virtual void onBundleBtn18Click() = 0;
    virtual void onBundleBtn19Click() = 0;
    virtual void onBundleBtn20Click() = 0;
    // Captions of option buttons whose mode gives no simple title.
    virtual void renderRangeButtonText(platform::Sprite& sprite, int range) = 0;
    virtual void renderTypeButtonText(platform::Sprite& sprite, int type) = 0;
};
