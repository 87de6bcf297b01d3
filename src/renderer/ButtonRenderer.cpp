/*
 * Builds the two-sided notation switch as a new sprite with two tinted halves, text samples on top
 * and an optional outline. renderLocalizationButton() drives the rest: it colours and places the
 * halves, then passes the sprite to the left and right helpers, which pick the samples by type and
 * add each one through drawTextOnSprite(). That last step writes to the text format shared through
 * AppSettings, so the format's size and colour change as a side effect of drawing.
 */
#include "renderer/ButtonRenderer.h"

#include "app/AppSettings.h"
#include "platform/Bitmap.h"
#include "platform/Graphics.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "utils/AssetFactory.h"

namespace {
// Fixed design units: the outline does not follow the size of the loaded images.
constexpr double kSampleSize = 110;
constexpr double kBorderWidth = 554;
constexpr double kBorderHeight = 121;
constexpr double kBorderEllipse = 41;
} // namespace

std::shared_ptr<platform::Sprite> ButtonRenderer::renderLocalizationButton(int selectedSwitchSide, int type) {
    auto sprite = std::make_shared<platform::Sprite>();
    auto left = AssetFactory::ImgBtnBgSelectLeft.newBitmap();
    auto right = AssetFactory::ImgBtnBgSelectRight.newBitmap();
    left->setSmoothing(true);
    right->setSmoothing(true);
    const bool leftOn = selectedSwitchSide == SWITCH_BUTTON_LEFT_ON;
    // One flag picks both colours, so exactly one half gets the pressed colour.
    AppSettings::updateColor(*left, leftOn ? AppSettings::DESIGN_BUTTON_DOWN_COLOR
                                           : AppSettings::DESIGN_BUTTON_COLOR);
    AppSettings::updateColor(*right, leftOn ? AppSettings::DESIGN_BUTTON_COLOR
                                            : AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    left->setX(0);
    left->setY(0);
    // Placed at its own width: with equal halves it starts where the left one ends.
    right->setX(right->width());
    right->setY(0);
    sprite->addChild(left);
    sprite->addChild(right);
    // The samples are added after both halves, which puts them later in the child order.
    drawLeftTextOnLocalizationButton(*sprite, type);
    drawRightTextOnLocalizationButton(*sprite, type);
    if (AppSettings::DESIGN_INFO_VIEW_USE_BUTTON_BORDER) {
        sprite->graphics().lineStyle(AppSettings::DESIGN_INFO_VIEW_BORDER_THICKNESS,
                                     AppSettings::DESIGN_BUTTON_BORDER_COLOR, 1, false, "normal",
                                     platform::Graphics::Caps::Round, platform::Graphics::Joints::Round, 3);
        sprite->graphics().drawRoundRect(0, 0, kBorderWidth, kBorderHeight, kBorderEllipse);
    }
    return sprite;
}

// Sample positions are set by hand for each text, so a changed string or size needs a new x. The y
// of -30 starts the field above the sprite's top edge.
void ButtonRenderer::drawLeftTextOnLocalizationButton(platform::Sprite& sprite, int type) {
    if (type == 2) {
        drawTextOnSprite(sprite, "2.2", 77, -30, kSampleSize, 1);
    } else if (type == 1) {
        if (AppSettings::SHOW_DIVISION_MATH_LOCALIZATION)
            drawTextOnSprite(sprite, "4÷2", 60, -30, kSampleSize, 1);
        else
            drawTextOnSprite(sprite, "2×2", 63, -30, kSampleSize, 1);
    }
}

void ButtonRenderer::drawRightTextOnLocalizationButton(platform::Sprite& sprite, int type) {
    if (type == 2) {
        drawTextOnSprite(sprite, "2,2", 355, -30, kSampleSize, 1);
    } else if (type == 1) {
        if (AppSettings::SHOW_DIVISION_MATH_LOCALIZATION) {
            drawTextOnSprite(sprite, "4:2", 353, -30, kSampleSize, 1);
        } else {
            // The multiplication dot: two squeezed dashes, 3 pixels apart, between the digits.
            drawTextOnSprite(sprite, "2 2", 355, -30, kSampleSize, 1);
            // At 0.42 of its normal width a dash is short enough to pass for a dot, and the pair
            // at y -33 and -30 gives it height. Both must share the same x to overlap.
            drawTextOnSprite(sprite, "-", 407, -33, kSampleSize, 0.42);
            drawTextOnSprite(sprite, "-", 407, -30, kSampleSize, 0.42);
        }
    }
}

void ButtonRenderer::drawTextOnSprite(platform::Sprite& sprite, const std::string& textToDraw, double x,
                                      double y, double textSize, double scaleX) {
    auto field = std::make_shared<platform::TextField>();
    field->setAutoSize("left");
    // Only size and colour are set here; whatever else the shared format holds applies to the
    // sample as it stands.
    AppSettings::mTextFormat.size = textSize;
    AppSettings::mTextFormat.color = AppSettings::DESIGN_MAIN_BG_COLOR;
    field->setDefaultTextFormat(AppSettings::mTextFormat);
    field->antiAliasType = "advanced";
    field->embedFonts = true;
    field->setText(textToDraw);
    field->setX(x);
    field->setY(y);
    field->setScaleX(scaleX);
    sprite.addChild(field);
}
