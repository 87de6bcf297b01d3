#pragma once

namespace platform {
class Sprite;
}

// Base of the edition classes: the mode catalogue (which option buttons a mode offers) and the
// captions of option buttons that have no simple title.
class RangeAndTypeButtonRenderer {
  public:
    RangeAndTypeButtonRenderer() = default;
    virtual ~RangeAndTypeButtonRenderer() = default;

    // type: the game type; range: the mode value. The four switches are passed on as they come.
    virtual void onButtonClick(int type, int range, bool showMathLocalization,
                               bool useDivisionMathLocalization, bool showDecimalLocalization,
                               bool useMultiBoardInput);
    virtual void renderRangeButtonText(platform::Sprite& sprite, int range);
    virtual void renderTypeButtonText(platform::Sprite& sprite, int type);
};
