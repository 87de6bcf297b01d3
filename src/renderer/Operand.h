#pragma once

#include "platform/Sprite.h"
#include "renderer/GlyphCode.h"

#include <functional>
#include <memory>

namespace platform {
class Bitmap;
}
class AssetClass;
class IGameEngineHost;

// One number or sign of a task, drawn as a row of glyph bitmaps from x 0, top-aligned, in the normal
// colour, red or green. The multiplication and division signs and the decimal separator follow the
// notation the document holds at the moment they are drawn.
class Operand : public platform::Sprite {
  public:
    static constexpr int COLOR_NORMAL = GlyphCode::COLOR_NORMAL;
    static constexpr int COLOR_RED = GlyphCode::COLOR_RED;
    static constexpr int COLOR_GREEN = GlyphCode::COLOR_GREEN;
    static constexpr int QUESTION = GlyphCode::QUESTION;
    static constexpr int PLUS = GlyphCode::PLUS;
    static constexpr int MINUS = GlyphCode::MINUS;
    static constexpr int MULTIPLY = GlyphCode::MULTIPLY;
    static constexpr int DIVIDE = GlyphCode::DIVIDE;
    static constexpr int EQUALS = GlyphCode::EQUALS;
    static constexpr int MINUS_RED = GlyphCode::MINUS_RED;
    static constexpr int MINUS_GREEN = GlyphCode::MINUS_GREEN;
    static constexpr int COMMA = GlyphCode::COMMA;
    static constexpr int COMMA_RED = GlyphCode::COMMA_RED;
    static constexpr int COMMA_GREEN = GlyphCode::COMMA_GREEN;
    static constexpr int BRACKET_LEFT = GlyphCode::BRACKET_LEFT;
    static constexpr int BRACKET_RIGHT = GlyphCode::BRACKET_RIGHT;

    // Makes the bitmap of one glyph image. The packaged images are decoded once per process, so a test
    // that needs glyphs of a known size installs its own; an empty source restores the packaged one.
    using GlyphSource = std::function<std::shared_ptr<platform::Bitmap>(const AssetClass& image)>;
    static void setGlyphSource(GlyphSource source);
    // A bitmap of a packaged image through that source: the renderers' other images (the fraction bar)
    // follow a test's sizes as the glyphs do.
    static std::shared_ptr<platform::Bitmap> newImage(const AssetClass& image);

    // app: where the notation choices are read, each time a glyph is drawn.
    explicit Operand(IGameEngineHost& app);

    void resetScale();
    // Applies AppSettings::REDUCED_RENDERING_SCALE unless it is 1.
    void setScale();
    void setFloatValue(double value, bool showInRed, bool showInGreen, bool wrapInBrackets,
                       bool inBracketsStartWithSign);
    // At most six digits; zeroShift zeros go in front, the separator after commaPosition parts.
    void setIntegerValue(int value, bool showInRed, bool showInGreen, int commaPosition, int zeroShift,
                         bool wrapInBrackets, bool inBracketsStartWithSign);
    void setLastValueInRedColor();
    void setLastValueInGreenColor();
    void setLastValueInNormalColor();
    // Parts are GlyphCodes in the normal colour, -1 where unused; negativeFlag 1 draws a minus;
    // commaPosition is the number of parts before the separator, -1 for none.
    void setValue(int part1, int part2, int part3, int part4, int part5, int part6, bool showInRed,
                  bool showInGreen, int negativeFlag, int commaPosition);
    void placeComma(int position, int commaPosition, int numRecognizedSigns, bool showInRed,
                    bool showInGreen);
    // Empties the drawing; the last value stays for the recolouring calls.
    void clear();
    // A code that names no glyph adds nothing.
    void addBitmap(int value, double x, double y);

    int mLastValuePart1 = -1;
    int mLastValuePart2 = -1;
    int mLastValuePart3 = -1;
    int mLastValuePart4 = -1;
    int mLastValuePart5 = -1;
    int mLastValuePart6 = -1;
    int mLastValueNegativeFlag = -1;
    int mLastValueCommaPosition = -1;
    bool mWrapInBrackets = false;
    bool mInBracketsStartWithSign = false;
    bool mClear = true;
    int mCurrentColor = 0;
    IGameEngineHost& mApp;

  private:
    // The image a code selects under the current notation; null for a code that names none.
    const AssetClass* imageFor(int value) const;
};
