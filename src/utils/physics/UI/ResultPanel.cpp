/*
 * Builds the parts that the result panels share, a framed background and a tinted restart button,
 * and keeps no state; the caller adds each part to its own sprite.
 */
#include "utils/physics/UI/ResultPanel.h"

#include "app/AppSettings.h"
#include "platform/Bitmap.h"
#include "platform/Graphics.h"
#include "platform/SimpleButton.h"
#include "platform/Sprite.h"

std::shared_ptr<platform::Sprite> ResultPanel::drawPanel() {
    auto panel = std::make_shared<platform::Sprite>();
    auto& g = panel->graphics();
    g.lineStyle(AppSettings::DESIGN_WINDOW_BORDER_THICKNESS, AppSettings::DESIGN_BUTTON_COLOR, 1, false,
                "normal", platform::Graphics::Caps::Round, platform::Graphics::Joints::Round, 3);
    g.beginFill(AppSettings::DESIGN_MAIN_BG_COLOR, 1);
    g.drawRoundRect(0, 0, 560, 300, AppSettings::DESIGN_WINDOW_BORDER_RADIUS);
    g.endFill();
    return panel;
}

std::shared_ptr<platform::SimpleButton>
ResultPanel::restartButton(const std::shared_ptr<platform::Bitmap>& up,
                           const std::shared_ptr<platform::Bitmap>& down, double panelWidth) {
    // Each face is tinted in place, so the two must be separate bitmaps: a shared one would show
    // the second colour in both states.
    AppSettings::updateColor(*up, AppSettings::DESIGN_BUTTON_COLOR);
    up->setSmoothing(true);
    AppSettings::updateColor(*down, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    down->setSmoothing(true);
    auto button = std::make_shared<platform::SimpleButton>(up, up, down, up);
    // A panel 560 wide and an up face 100 wide give x = 230.
    button->setX((panelWidth - up->width()) * 0.5);
    button->setY(160);
    return button;
}
