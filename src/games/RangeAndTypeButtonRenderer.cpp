#include "games/RangeAndTypeButtonRenderer.h"

#include "app/AppSettings.h"

// The per-mode option buttons are not catalogued yet: a topic activates its game type and mode with
// the option model as the selection screen reset it.
void RangeAndTypeButtonRenderer::onButtonClick(int type, int range, bool showMathLocalization,
                                               bool useDivisionMathLocalization, bool showDecimalLocalization,
                                               bool useMultiBoardInput) {
    AppSettings::activateGameTypeBundle(type, range, showMathLocalization, useDivisionMathLocalization,
                                        showDecimalLocalization, useMultiBoardInput);
}

// No mode is catalogued with drawn captions yet, so there is nothing to draw.
void RangeAndTypeButtonRenderer::renderRangeButtonText(platform::Sprite&, int) {}

void RangeAndTypeButtonRenderer::renderTypeButtonText(platform::Sprite&, int) {}
