#pragma once

#include <memory>
#include <string>

namespace platform {
class Sprite;
}

// Draws the two-sided notation switch of the info screen: both halves (the side that is on in the
// pressed colour), a sample of each notation and, when the design asks for it, an outline.
// Static operations only.
class ButtonRenderer {
  public:
    static constexpr int SWITCH_BUTTON_LEFT_ON = 1;
    static constexpr int SWITCH_BUTTON_RIGHT_ON = 2;

    ButtonRenderer() = delete;

    // A new, complete switch image; type 1 is the math-sign switch, 2 the decimal-sign switch, any
    // other type gets no samples. Any side other than 1 lights the right half.
    static std::shared_ptr<platform::Sprite> renderLocalizationButton(int selectedSwitchSide, int type);
    static void drawLeftTextOnLocalizationButton(platform::Sprite& sprite, int type);
    static void drawRightTextOnLocalizationButton(platform::Sprite& sprite, int type);
    // Like AppSettings::drawTextOnSprite, but in the background colour; leaves the shared text format
    // at that size and colour.
    static void drawTextOnSprite(platform::Sprite& sprite, const std::string& textToDraw, double x, double y,
                                 double textSize, double scaleX);
};
