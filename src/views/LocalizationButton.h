#pragma once

#include "platform/Sprite.h"

#include <memory>

// The two-sided notation switch of the info screen: math signs (US left, EU right) or decimal sign
// (dot left, comma right). The choice lives in Main and the settings store; the switch only shows it
// and flips it. It installs no listener of its own.
class LocalizationButton : public platform::Sprite {
  public:
    static constexpr int TYPE_MATH_SIGN = 1;
    static constexpr int TYPE_DECIMAL_SIGN = 2;

    explicit LocalizationButton(int type);

    // Redraws both faces (they follow the design settings) and shows the current choice's.
    virtual void updateImages();
    // The left face for value 1, the right face for any other value.
    virtual void setVisibleImage();
    // Flips the choice (1 -> 2, anything else -> 1), stores it, shows it and redraws the level
    // screen's option buttons, whose captions follow the notation.
    virtual void switchLocalization();

    std::shared_ptr<platform::Sprite> mLeftSelected;
    std::shared_ptr<platform::Sprite> mRightSelected;
    int mType;
};
