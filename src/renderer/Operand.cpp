/*
 * Turns a number into a row of glyph bitmaps. setFloatValue() reduces a decimal to an integer, a
 * separator position and a count of leading zeros; setIntegerValue() splits that into at most six
 * parts; setValue() remembers the parts, clears the sprite and draws sign, digits, separator and
 * brackets from left to right. Each glyph passes through addBitmap(), which asks imageFor() for
 * the picture and places it at the row's current width. The recolouring calls feed the remembered
 * parts back into setValue(), so they redraw the whole row.
 */
#include "renderer/Operand.h"

#include "app/AppSettings.h"
#include "platform/Bitmap.h"
#include "utils/AssetFactory.h"
#include "utils/FixedRounding.h"
#include "utils/IGameEngineHost.h"
#include "workers/ToInt.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// Built on first use and shared by the whole process, so a replaced source affects every Operand
// drawn afterwards.
Operand::GlyphSource& glyphSource() {
    static Operand::GlyphSource source;
    return source;
}

using A = AssetFactory;
// Indexed by digit. The tables hold addresses, so they do not depend on the images being
// constructed first.
const std::array<const AssetClass*, 10> kDigits{&A::Img0, &A::Img1, &A::Img2, &A::Img3, &A::Img4,
                                                &A::Img5, &A::Img6, &A::Img7, &A::Img8, &A::Img9};
// The name suffixes are no guide to the colour: the W images serve the red codes 20-29 and the R
// images the green codes 30-39.
const std::array<const AssetClass*, 10> kRedDigits{&A::Img0W, &A::Img1W, &A::Img2W, &A::Img3W, &A::Img4W,
                                                   &A::Img5W, &A::Img6W, &A::Img7W, &A::Img8W, &A::Img9W};
const std::array<const AssetClass*, 10> kGreenDigits{&A::Img0R, &A::Img1R, &A::Img2R, &A::Img3R, &A::Img4R,
                                                     &A::Img5R, &A::Img6R, &A::Img7R, &A::Img8R, &A::Img9R};

// Past six digits a number cannot be drawn; it stands for every value that draws an empty Operand.
constexpr int kTooLarge = 1000000;

} // namespace

void Operand::setGlyphSource(GlyphSource source) {
    glyphSource() = std::move(source);
}

std::shared_ptr<platform::Bitmap> Operand::newImage(const AssetClass& image) {
    return glyphSource() ? glyphSource()(image) : image.newBitmap();
}

Operand::Operand(IGameEngineHost& app) : mApp(app) {}

void Operand::resetScale() {
    setScaleX(1);
    setScaleY(1);
}

void Operand::setScale() {
    if (AppSettings::REDUCED_RENDERING_SCALE != 1) {
        setScaleX(AppSettings::REDUCED_RENDERING_SCALE);
        setScaleY(AppSettings::REDUCED_RENDERING_SCALE);
    }
}

// For 2.675 the separator position is 1 and the digits become 2675, drawn as 2, separator, 675.
// For 0.05 the digits are just 5, with position 0 and one zero shift, which gives parts 0 and 5
// behind a leading "0" and separator.
void Operand::setFloatValue(double value, bool showInRed, bool showInGreen, bool wrapInBrackets,
                            bool inBracketsStartWithSign) {
    mWrapInBrackets = wrapInBrackets;
    mInBracketsStartWithSign = inBracketsStartWithSign;
    double m = std::fabs(value);

    int zeroShift = 0;
    // Zero is tested first, because it would otherwise pass the smallest limit and get five extra
    // zeros.
    if (m == 0)
        zeroShift = 0;
    else if (m < 0.00001)
        zeroShift = 5;
    else if (m < 0.0001)
        zeroShift = 4;
    else if (m < 0.001)
        zeroShift = 3;
    else if (m < 0.01)
        zeroShift = 2;
    else if (m < 0.1)
        zeroShift = 1;

    int commaPosition = -1;
    if (std::isfinite(m) && m - std::trunc(m) != 0) {
        commaPosition = 0;
        // Counts the digits before the separator: 12.5 takes two divisions to drop to 1 or below,
        // giving 2, while 0.5 takes none and stays at 0.
        for (double q = m; q > 1; q /= 10)
            ++commaPosition;
        // Moves the decimals in front of the separator; six-place rounding keeps 2.675 from coming out
        // as 2.674999.
        const double fractional = m;
        double power = 1;
        for (int k = 1; k <= 6; ++k) {
            // Each pass scales the original value, not the last rounded one, so rounding errors do
            // not build up.
            power *= 10;
            m = roundToPlaces(fractional * power, 6);
            if (roundToPlaces(m - std::trunc(m), 6) == 0)
                break;
        }
    }

    // NaN, infinity and anything from 1000000 up become kTooLarge before the conversion to int.
    // This counts the shifted digits too: 1234.5678 becomes 12345678 and draws nothing.
    const double whole = std::trunc(m);
    const int magnitude = std::isfinite(whole) && whole < kTooLarge ? toInt(whole) : kTooLarge;
    setIntegerValue(value < 0 ? -magnitude : magnitude, showInRed, showInGreen, commaPosition, zeroShift,
                    mWrapInBrackets, mInBracketsStartWithSign);
}

void Operand::setIntegerValue(int value, bool showInRed, bool showInGreen, int commaPosition, int zeroShift,
                              bool wrapInBrackets, bool inBracketsStartWithSign) {
    mWrapInBrackets = wrapInBrackets;
    mInBracketsStartWithSign = inBracketsStartWithSign;

    std::array<int, 6> parts;
    parts.fill(-1);
    // Widened first, because the smallest int has no positive counterpart in int.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    if (magnitude < kTooLarge) {
        // Starts at 1 so that 0 still yields one digit.
        int count = 1;
        for (long long rest = magnitude / 10; rest > 0; rest /= 10)
            ++count;
        // Filled from the last digit back: 305 puts 5 in parts[2], 0 in parts[1] and 3 in
        // parts[0].
        long long rest = magnitude;
        for (int i = count - 1; i >= 0; --i) {
            parts[static_cast<std::size_t>(i)] = static_cast<int>(rest % 10);
            rest /= 10;
        }
    }
    // The integer lost the zeros after the separator; each pass puts one back in front and drops
    // whatever was in the sixth place.
    for (int i = 0; i < zeroShift; ++i) {
        for (std::size_t k = parts.size() - 1; k > 0; --k)
            parts[k] = parts[k - 1];
        parts[0] = 0;
    }
    setValue(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], showInRed, showInGreen,
             value < 0 ? 1 : -1, commaPosition);
}

// Brackets survive recolouring because setValue() reads them from members that it does not change.
void Operand::setLastValueInRedColor() {
    setValue(mLastValuePart1, mLastValuePart2, mLastValuePart3, mLastValuePart4, mLastValuePart5,
             mLastValuePart6, true, false, mLastValueNegativeFlag, mLastValueCommaPosition);
}

void Operand::setLastValueInGreenColor() {
    setValue(mLastValuePart1, mLastValuePart2, mLastValuePart3, mLastValuePart4, mLastValuePart5,
             mLastValuePart6, false, true, mLastValueNegativeFlag, mLastValueCommaPosition);
}

void Operand::setLastValueInNormalColor() {
    setValue(mLastValuePart1, mLastValuePart2, mLastValuePart3, mLastValuePart4, mLastValuePart5,
             mLastValuePart6, false, false, mLastValueNegativeFlag, mLastValueCommaPosition);
}

void Operand::setValue(int part1, int part2, int part3, int part4, int part5, int part6, bool showInRed,
                       bool showInGreen, int negativeFlag, int commaPosition) {
    // Red wins when both flags are set, here and in every glyph choice below.
    mCurrentColor = showInRed ? COLOR_RED : showInGreen ? COLOR_GREEN : COLOR_NORMAL;
    mLastValuePart1 = part1;
    mLastValuePart2 = part2;
    mLastValuePart3 = part3;
    mLastValuePart4 = part4;
    mLastValuePart5 = part5;
    mLastValuePart6 = part6;
    mLastValueNegativeFlag = negativeFlag;
    mLastValueCommaPosition = commaPosition;

    removeChildren();
    mClear = true;
    // The row is laid out at scale 1 and setScale() comes last, so the reduced scale does not
    // enter the width() readings used as x positions.
    resetScale();

    const std::array<int, 6> parts{part1, part2, part3, part4, part5, part6};
    int partCount = 1;
    // Needed beside partCount, which starts at 1 even when part1 is unused and so cannot reveal an
    // empty row.
    bool anyPart = part1 != -1;
    for (std::size_t k = 1; k < parts.size(); ++k) {
        if (parts[k] != -1) {
            ++partCount;
            anyPart = true;
        }
    }
    // Nothing to show (a number too large for six places): no brackets or minus around nothing.
    if (!anyPart) {
        setScale();
        return;
    }
    // A question mark on its own stands for the whole number, so it gets no minus and no
    // separator, though brackets still apply.
    const bool loneQuestion = part1 == QUESTION && partCount == 1;
    auto add = [this](int code) { addBitmap(code, width(), 0); };

    if (mWrapInBrackets) {
        add(BRACKET_LEFT);
        if (mInBracketsStartWithSign && negativeFlag != 1)
            add(PLUS);
    }
    if (negativeFlag == 1 && !loneQuestion)
        add(showInRed ? MINUS_RED : showInGreen ? MINUS_GREEN : MINUS);
    // Position 0 lies before the first part; the loop below offers the position after each part it
    // draws.
    if (!loneQuestion)
        placeComma(0, commaPosition, partCount, showInRed, showInGreen);
    for (int k = 1; k <= 6; ++k) {
        const int part = parts[static_cast<std::size_t>(k - 1)];
        // -1 would become a red 9 in green; a question mark stays one in every colour.
        if (part == -1)
            continue;
        // Coloured digits are offsets from the plain ones: 7 becomes 27 in red and 37 in green.
        int code = part;
        if (part != QUESTION)
            code = showInRed ? part + 20 : showInGreen ? part + 30 : part;
        add(code);
        if (!loneQuestion)
            placeComma(k, commaPosition, partCount, showInRed, showInGreen);
    }
    if (mWrapInBrackets)
        add(BRACKET_RIGHT);
    setScale();
}

// Draws only when the offered position is the wanted one, so setValue() can call it at every gap.
// A separator at either end gets a zero beside it: part 5 at position 0 reads 0.5, and at position
// 1, with one part in all, 5.0.
void Operand::placeComma(int position, int commaPosition, int numRecognizedSigns, bool showInRed,
                         bool showInGreen) {
    if (commaPosition != position)
        return;
    const int zero = showInRed ? 20 : showInGreen ? 30 : 0;
    if (commaPosition == 0)
        addBitmap(zero, width(), 0);
    addBitmap(showInRed ? COMMA_RED : showInGreen ? COMMA_GREEN : COMMA, width(), 0);
    if (numRecognizedSigns == commaPosition)
        addBitmap(zero, width(), 0);
}

void Operand::clear() {
    removeChildren();
    mClear = true;
    mCurrentColor = 0;
}

// An unknown code returns before mClear changes, so the flag turns false only once a glyph is
// really added.
void Operand::addBitmap(int value, double x, double y) {
    const AssetClass* image = imageFor(value);
    if (!image)
        return;
    mClear = false;
    auto bitmap = newImage(*image);
    bitmap->setSmoothing(true);
    bitmap->setX(x);
    bitmap->setY(y);
    addChild(bitmap);
}

// Notation is looked up on each call, so glyphs already drawn keep their old signs until the row
// is drawn again.
const AssetClass* Operand::imageFor(int value) const {
    const bool usSigns = mApp.mathLocalization() == AppSettings::LOCALIZATION_US;
    const bool dot = mApp.decimalLocalization() == AppSettings::DECIMAL_LOCALIZATION_DOT;
    if (value >= 0 && value <= 9)
        return kDigits[static_cast<std::size_t>(value)];
    if (value >= 20 && value <= 29)
        return kRedDigits[static_cast<std::size_t>(value - 20)];
    if (value >= 30 && value <= 39)
        return kGreenDigits[static_cast<std::size_t>(value - 30)];
    switch (value) {
    case QUESTION:
        return &A::ImgQuestion;
    case PLUS:
        return &A::ImgPlus;
    case MINUS:
        return &A::ImgMinus;
    case MULTIPLY:
        return usSigns ? &A::ImgMultiplyEN : &A::ImgMultiply;
    case DIVIDE:
        return usSigns ? &A::ImgDivideEN : &A::ImgDivide;
    case EQUALS:
        return &A::ImgEquals;
    case MINUS_RED:
        return &A::ImgMinusRed;
    case MINUS_GREEN:
        return &A::ImgMinusGreen;
    case COMMA:
        return dot ? &A::ImgDot : &A::ImgComma;
    case COMMA_RED:
        return dot ? &A::ImgDotRed : &A::ImgCommaRed;
    case COMMA_GREEN:
        return dot ? &A::ImgDotGreen : &A::ImgCommaGreen;
    case BRACKET_LEFT:
        return &A::ImgBracketLeft;
    case BRACKET_RIGHT:
        return &A::ImgBracketRight;
    default:
        return nullptr;
    }
}
