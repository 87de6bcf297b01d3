/*
 * Sets up the range and task-type buttons of a game mode and draws their captions. A click looks
 * the mode up in the catalogue, writes that entry's scale, button widths, ranges and types into
 * the static AppSettings, and then activates the mode. An entry either hands over ready captions
 * or switches on numbered options; text for the numbered ones comes from the two render methods,
 * which choose it by AppSettings::GAME_MODE. A mode with numbered options therefore needs matching
 * rows in the catalogue and in the caption tables.
 */
#include "games/RangeAndTypeButtonRenderer.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "utils/GameEngine.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using E = GameEngine;

// One mode's option model, applied in this order: scale, range width, ranges, type width, task types.
// A scale or width of 0 is not written.
struct Ranges {
    // Int makes one range per number from the template and Decimal one per ready title. Flags
    // switches numbered ranges on, and renderRangeButtonText has the text for those. With None,
    // apply() makes no range call.
    enum Kind { None, Int, Decimal, Flags } kind = None;
    // Read for Int and Decimal. A Flags entry leaves it 0, because the drawn captions bring their
    // own sizes.
    double fontSize = 0;
    std::string titleTemplate; // Int: "%" stands for the value
    // Each value becomes one range, in this order: "2 ... %" with {11, 20} stands for "2 ... 11"
    // and "2 ... 20".
    std::vector<int> values;
    std::vector<std::string> titles; // Decimal: stored as they stand
    // Both ends count and numbering starts at 1, so 2 and 6 turn on ranges 2 to 6 and leave range
    // 1 off. The numbers must stay within 1-6, since apply() uses them as indexes into six flags.
    int firstFlag = 0, lastFlag = 0; // Flags: ranges firstFlag..lastFlag on, the others off
};

struct Types {
    // Captions adds one task type per string. Flags turns on the four numbered types, whose text
    // is kept in typeCaptionTable().
    enum Kind { None, Captions, Flags } kind = None;
    double fontSize = 0;
    std::vector<std::string> captions;
};

// The catalogue fills this by position. Scale and range width are neighbouring doubles, so
// swapping them still compiles and shows up only as wrong sizes on screen; a field moved here has
// to be moved in each row too.
struct Entry {
    // The modes that share the options below. A mode belongs in one entry, because findEntry keeps
    // the first one it meets.
    std::vector<int> modes;
    double scale = 0;
    double rangeWidth = 0;
    Ranges ranges;
    // May stay 0 although types are given. The button size already in AppSettings then holds, as
    // for the 611 addition modes with their four captions.
    double typeWidth = 0;
    Types types;
};

// The empty initialiser leaves kind at None, which apply() passes over.
Ranges noRanges() {
    return {};
}
// This and the other makers fill the struct by position and leave empty what their kind does not
// use, so a catalogue row shows just the values that matter to it. Strings and lists are taken by
// value and moved in, which saves a second copy.
Ranges intRanges(std::string titleTemplate, double fontSize, std::vector<int> values) {
    return {Ranges::Int, fontSize, std::move(titleTemplate), std::move(values), {}, 0, 0};
}
// Also used by the integer modes: in "-10 ... 10" both ends change from range to range, which the
// single value of an intRanges template cannot express. The titles are full captions, with a
// decimal comma where they have decimals.
Ranges decimalRanges(double fontSize, std::vector<std::string> titles) {
    return {Ranges::Decimal, fontSize, {}, {}, std::move(titles), 0, 0};
}
// Takes the numbers of the first and last range to turn on, so rangeFlags(1, 4) gives four ranges.
// In a fraction mode each of these numbers needs a row in fractionGroups(), or
// renderRangeButtonText draws nothing for it.
Ranges rangeFlags(int first, int last) {
    return {Ranges::Flags, 0, {}, {}, {}, first, last};
}
Types noTypes() {
    return {};
}
Types typeCaptions(double fontSize, std::vector<std::string> captions) {
    return {Types::Captions, fontSize, std::move(captions)};
}
// Has no captions and no choice of types: apply() turns on all four together.
Types typeFlags() {
    return {Types::Flags, 0, {}};
}

// The order carries the meaning in this list and the ones after it: first the result is unknown,
// then the second number, then the first, and last all three. Captions are added in list order, so
// moving one would put its text on another task type.
const std::vector<std::string> kAddDigits{"1+2=?", "1+?=3", "?+1=3", "?+?=?"};
const std::vector<std::string> kSubtractDigits{"3-2=?", "3-?=1", "?-2=1", "?-?=?"};
// Written with a decimal comma, like the range titles of the decimal modes that use these lists.
const std::vector<std::string> kAddDecimals{"1,1+2,2=?", "1,1+?=3,3", "?+2,2=3,3", "?+?=?"};
const std::vector<std::string> kSubtractDecimals{"3,3-2,2=?", "3,3-?=1,1", "?-2,2=1,1", "?-?=?"};
// Letters stand in for the operands in the modes that work with fractions or with negative
// integers.
const std::vector<std::string> kAddLetters{"a+b=?", "a+?=c", "?+b=c", "?+?=?"};
const std::vector<std::string> kSubtractLetters{"a-b=?", "a-?=c", "?-b=c", "?-?=?"};

// Shared by the whole family of editions; modes without an entry only activate.
const std::vector<Entry>& catalogue() {
    // A row reads: modes, scale, range width, ranges, type width, types. MODE_702_ADD_DECIMALS,
    // for example, sets scale 0.65 and range width 240, adds three ranges at font size 40, sets
    // type width 172 and adds four captions at size 42. Changing a range width in a fraction row
    // also calls for new positions in fractionGroups(), which are laid out for that width.
    static const std::vector<Entry> entries{
        {{E::PLUS_MODE, E::MINUS_MODE}, 0, 0, rangeFlags(1, 6), 0, typeFlags()},
        {{E::MULTIPLY_MODE, E::DIVIDE_MODE}, 0, 0, rangeFlags(2, 6), 0, typeFlags()},

        {{E::MODE_611_ADDITION_UP_TO_10, E::MODE_611_ADDITION_UP_TO_18},
         0,
         0,
         noRanges(),
         0,
         typeCaptions(45, kAddDigits)},
        {{E::MODE_611_ADD_MULTIPLE_OF_10, E::MODE_611_ADD_DOUBLES,
          E::MODE_611_RELATE_ADDITION_AND_SUBTRACTION},
         0,
         180,
         intRanges("%", 40, {10, 20}),
         0,
         noTypes()},

        {{E::MODE_627_SUBTRACT_A_MULTIPLE_OF_10, E::MODE_627_RELATE_ADDITION_AND_SUBTRACTION},
         0,
         180,
         intRanges("%", 40, {10, 20}),
         0,
         noTypes()},
        {{E::MODE_627_SUBTRACT_2_2DIGIT_NUMBERS}, 0, 180, intRanges("%", 40, {30, 50, 99}), 0, noTypes()},

        {{E::MODE_632_ADDITION_UP_TO_20, E::MODE_632_ADDITION_UP_TO_100,
          E::MODE_632_ADD_2DIGIT_AND_1DIGIT_NUMBER, E::MODE_632_ADD_2_MULTIPLES_OF_10},
         0,
         0,
         noRanges(),
         0,
         typeCaptions(45, kAddDigits)},
        {{E::MODE_632_ADD_MULTIPLES_OF_10_OR_100}, 0.8, 0, noRanges(), 0, noTypes()},
        {{E::MODE_632_ADD_2_2DIGIT_NUMBERS}, 0, 180, intRanges("%", 40, {60, 80, 99}), 0, noTypes()},
        {{E::MODE_632_ADD_3_NUMBERS_UP_TO_2DIGITS_EACH},
         0.8,
         180,
         intRanges("%", 40, {30, 50, 99}),
         0,
         noTypes()},
        {{E::MODE_632_ADDITION_WITH_3DIGIT_NUMBERS},
         0.7,
         180,
         intRanges("%", 45, {200, 300, 500, 999}),
         0,
         noTypes()},

        {{E::MODE_645_SUBTRACTION_UP_TO_20}, 0, 0, noRanges(), 0, typeCaptions(45, kSubtractDigits)},
        {{E::MODE_645_SUBTRACT_1DIGIT_FROM_2DIGIT},
         0,
         180,
         intRanges("%", 40, {30, 50, 70, 99}),
         180,
         typeCaptions(42, {"16-9=?", "16-?=7", "?-9=7", "?-?=?"})},
        {{E::MODE_645_SUBTRACT_2_2DIGITS_NUMBERS},
         0.8,
         180,
         intRanges("%", 45, {30, 50, 70, 99}),
         0,
         noTypes()},
        {{E::MODE_645_SUBTRACT_MULTIPLES_OF_10},
         0,
         0,
         noRanges(),
         180,
         typeCaptions(42, {"30-20=?", "30-?=10", "?-20=10", "?-?=?"})},
        {{E::MODE_645_SUBTRACT_MULTIPLES_OF_100},
         0.7,
         0,
         noRanges(),
         220,
         typeCaptions(42, {"300-200=?", "300-?=100", "?-200=100", "?-?=?"})},
        {{E::MODE_645_SUBTRACT_3DIGIT_NUMBERS},
         0.7,
         180,
         intRanges("%", 45, {200, 300, 500, 999}),
         0,
         noTypes()},
        {{E::MODE_645_BALANCE_EQUATIONS_UP_TO_2DIGITS},
         0.8,
         160,
         intRanges("%", 40, {10, 20, 30, 50, 99}),
         0,
         noTypes()},

        {{E::MODE_668_ADDITION_UP_TO_100}, 0, 0, noRanges(), 0, typeCaptions(45, kAddDigits)},
        {{E::MODE_668_ADD_2_NUMBERS_UP_TO_3DIGITS, E::MODE_668_ADD_3_NUMBERS_UP_TO_3DIGITS,
          E::MODE_668_COMPLETE_SENTENCE_UP_TO_3DIGITS, E::MODE_668_BALANCE_EQUATIONS_UP_TO_3DIGITS},
         0.7,
         180,
         intRanges("%", 45, {200, 300, 500, 999}),
         0,
         noTypes()},
        {{E::MODE_668_ADD_3_NUMBERS_UP_TO_2DIGITS, E::MODE_668_BALANCE_EQUATIONS_UP_TO_2DIGITS},
         0.8,
         180,
         intRanges("%", 45, {30, 50, 70, 99}),
         0,
         noTypes()},
        {{E::MODE_668_ADD_2_NUMBERS_WITH_4DIGITS},
         0.7,
         180,
         intRanges("%", 45, {2000, 3000, 5000, 9999}),
         0,
         noTypes()},

        {{E::MODE_671_SUBTRACTION_UP_TO_100}, 0, 0, noRanges(), 0, typeCaptions(45, kSubtractDigits)},
        {{E::MODE_671_SUBTRACT_2_2DIGITS_NUMBERS, E::MODE_671_BALANCE_EQUATIONS_UP_TO_2DIGITS},
         0.8,
         180,
         intRanges("%", 45, {30, 50, 70, 99}),
         0,
         noTypes()},
        {{E::MODE_671_SUBTRACT_2_3DIGITS_NUMBERS, E::MODE_671_COMPLETE_SENTENCE_UP_TO_3DIGITS},
         0.7,
         180,
         intRanges("%", 45, {200, 300, 500, 999}),
         0,
         noTypes()},
        {{E::MODE_671_SUBTRACT_NUMBERS_WITH_4OR5DIGITS},
         0.7,
         180,
         intRanges("%", 40, {5000, 9999, 50000, 99999}),
         0,
         noTypes()},
        {{E::MODE_671_BALANCE_EQUATIONS_UP_TO_3DIGITS},
         0.7,
         180,
         intRanges("%", 45, {100, 200, 500, 999}),
         0,
         noTypes()},

        {{E::MODE_686_MULTIPLY_NUMBERS_ENDING_IN_0, E::MODE_686_MULTIPLY_3_1DIGIT_NUMBERS},
         0.8,
         0,
         noRanges(),
         0,
         noTypes()},
        {{E::MODE_686_MULTIPLY_1DIGIT_BY_2DIGIT},
         0.8,
         180,
         intRanges("%", 45, {30, 50, 70, 99}),
         0,
         noTypes()},
        {{E::MODE_686_MULTIPLY_1DIGIT_BY_3DIGIT},
         0.8,
         180,
         intRanges("%", 45, {300, 500, 700, 999}),
         0,
         noTypes()},

        {{E::MODE_694_DIVIDE_NUMBERS_ENDING_IN_0}, 0.9, 0, noRanges(), 0, noTypes()},

        {{E::MODE_702_ADD_FRAC_WITH_LIKE_DENOMINATOR, E::MODE_702_SUBTRACT_FRAC_WITH_LIKE_DENOMINATOR,
          E::MODE_702_WRITE_FRAC_IN_LOWEST_TERMS},
         0.8,
         180,
         rangeFlags(1, 4),
         0,
         noTypes()},
        {{E::MODE_702_ADD_DECIMALS},
         0.65,
         240,
         decimalRanges(40, {"0,1 ... 9,9", "0,01 ... 9,99", "0,001 ... 9,999"}),
         172,
         typeCaptions(42, kAddDecimals)},
        {{E::MODE_702_SUBRACT_DECIMALS},
         0.65,
         240,
         decimalRanges(40, {"0,1 ... 9,9", "0,01 ... 9,99", "0,001 ... 9,999"}),
         172,
         typeCaptions(42, kSubtractDecimals)},
        {{E::MODE_702_ADD_3_DECIMAL_NUMBERS},
         0.6,
         240,
         decimalRanges(40, {"0,1 ... 9,9", "0,01 ... 9,99"}),
         0,
         noTypes()},
        {{E::MODE_702_CONVERT_DECIMALS_TO_FRACTIONS, E::MODE_702_CONVERT_FRACTIONS_TO_DECIMALS},
         0.8,
         0,
         noRanges(),
         0,
         noTypes()},

        {{E::MODE_719_MUL_FACTS_TO_10, E::MODE_719_MUL_FACTS_TO_12}, 0, 0, noRanges(), 0, typeFlags()},
        {{E::MODE_719_MUL_1DIGIT_BY_2DIGIT, E::MODE_719_MUL_2DIGIT_BY_2DIGIT},
         0.8,
         180,
         intRanges("%", 45, {30, 50, 70, 99}),
         0,
         noTypes()},
        {{E::MODE_719_MUL_1DIGIT_BY_3DIGIT},
         0.8,
         180,
         intRanges("%", 45, {300, 500, 700, 999}),
         0,
         noTypes()},
        {{E::MODE_719_MUL_1DIGIT_BY_4DIGIT},
         0.7,
         180,
         intRanges("%", 45, {3000, 5000, 7000, 9999}),
         0,
         noTypes()},
        {{E::MODE_719_MUL_ENDING_ZEROES}, 0.8, 0, noRanges(), 0, noTypes()},

        {{E::MODE_725_SUBTRACTING_1}, 0, 180, intRanges("2 ... %", 40, {11, 20}), 0, noTypes()},
        {{E::MODE_725_SUBTRACTING_2}, 0, 180, intRanges("3 ... %", 40, {12, 20}), 0, noTypes()},
        {{E::MODE_725_SUBTRACTING_3}, 0, 180, intRanges("4 ... %", 40, {13, 20}), 0, noTypes()},
        {{E::MODE_725_SUBTRACTING_4}, 0, 180, intRanges("5 ... %", 40, {14, 20}), 0, noTypes()},
        {{E::MODE_725_SUBTRACTING_5}, 0, 180, intRanges("6 ... %", 40, {15, 20}), 0, noTypes()},
        {{E::MODE_725_SUBTRACTING_6}, 0, 180, intRanges("7 ... %", 40, {16, 20}), 0, noTypes()},
        {{E::MODE_725_SUBTRACTING_7}, 0, 180, intRanges("8 ... %", 40, {17, 20}), 0, noTypes()},
        {{E::MODE_725_SUBTRACTING_8}, 0, 180, intRanges("9 ... %", 40, {18, 20}), 0, noTypes()},
        {{E::MODE_725_SUBTRACTING_9}, 0, 180, intRanges("10 ... %", 40, {20, 30}), 0, noTypes()},
        {{E::MODE_725_SUBTRACTING_10}, 0, 180, intRanges("11 ... %", 40, {20, 30}), 0, noTypes()},

        {{E::MODE_738_ADDING_1, E::MODE_738_ADDING_2, E::MODE_738_ADDING_3, E::MODE_738_ADDING_4,
          E::MODE_738_ADDING_5, E::MODE_738_ADDING_6, E::MODE_738_ADDING_7, E::MODE_738_ADDING_8,
          E::MODE_738_ADDING_9, E::MODE_738_ADDING_10},
         0,
         180,
         intRanges("1 ... %", 45, {10, 20}),
         0,
         noTypes()},

        {{E::MODE_741_DIV_FACTS_TO_12}, 0.9, 0, noRanges(), 180, typeFlags()},
        {{E::MODE_741_DIV_2DIGIT_BY_1DIGIT}, 0.9, 0, noRanges(), 0, noTypes()},
        {{E::MODE_741_DIV_3DIGIT_BY_1DIGIT, E::MODE_741_DIV_3DIGIT_BY_2DIGIT},
         0.8,
         180,
         intRanges("%", 45, {300, 500, 700, 999}),
         0,
         noTypes()},
        {{E::MODE_741_DIV_4DIGIT_BY_1DIGIT, E::MODE_741_DIV_4DIGIT_BY_2DIGIT},
         0.7,
         180,
         intRanges("%", 45, {3000, 5000, 7000, 9999}),
         0,
         noTypes()},
        {{E::MODE_741_DIV_NUM_ENDING_IN_0}, 0.7, 0, noRanges(), 0, noTypes()},

        {{E::MODE_759_ADD_FRAC_WITH_LIKE_DENOM, E::MODE_759_SUBTACT_FRAC_WITH_LIKE_DENOM},
         0.8,
         180,
         rangeFlags(1, 4),
         0,
         noTypes()},
        {{E::MODE_759_ADD_MIXED_NUM_WITH_LIKE_DENOM}, 0.6, 220, rangeFlags(1, 2), 0, noTypes()},
        {{E::MODE_759_SUBTRACT_MIXED_NUM_WITH_LIKE_DENOM}, 0.7, 220, rangeFlags(1, 2), 0, noTypes()},
        {{E::MODE_759_ADD_FRAC_WITH_UNLIKE_DENOM, E::MODE_759_SUBTRAC_FRAC_WITH_UNLIKE_DENOM},
         0.8,
         180,
         rangeFlags(1, 2),
         0,
         noTypes()},
        {{E::MODE_759_ADD_FRAC_WITH_DENOM_10_100}, 0.8, 0, noRanges(), 0, noTypes()},
        {{E::MODE_759_ADD_MIXED_NUM_WITH_UNLIKE_DENOM, E::MODE_759_SUBTRACT_MIXED_NUM_WITH_UNLIKE_DENOM},
         0.7,
         200,
         rangeFlags(1, 2),
         0,
         noTypes()},
        {{E::MODE_759_MULTIPLY_FRAC_BY_1DIGIT_WHOLE_NUM}, 0.7, 180, rangeFlags(1, 2), 0, noTypes()},

        {{E::MODE_763_ADD_DECIMALS, E::MODE_777_ADD_DECIMALS},
         0.65,
         240,
         decimalRanges(40, {"0,01 ... 9,99", "0,001 ... 9,999"}),
         180,
         typeCaptions(42, kAddDecimals)},
        {{E::MODE_763_SUBTRACT_DECIMALS, E::MODE_777_SUBTRACT_DECIMALS},
         0.65,
         240,
         decimalRanges(40, {"0,01 ... 9,99", "0,001 ... 9,999"}),
         180,
         typeCaptions(42, kSubtractDecimals)},
        {{E::MODE_763_ADD_3_DECIMALS},
         0.6,
         240,
         decimalRanges(40, {"0,1 ... 9,9", "0,01 ... 9,99"}),
         0,
         noTypes()},
        {{E::MODE_763_CONVERT_DECIMALS_TO_FRAC},
         0.7,
         260,
         decimalRanges(40, {"0,01 ... 9,99", "0,001 ... 99,999"}),
         0,
         noTypes()},
        {{E::MODE_763_CONVERT_FRAC_TO_DECIMALS_DENOM_10_100, E::MODE_763_CONVERT_FRAC_TO_DECIMALS,
          E::MODE_763_ROUND_DECIMALS_TO_WHOLE_NUMBERS, E::MODE_763_ROUND_DECIMALS_TO_TENTH,
          E::MODE_763_ROUND_DECIMALS_TO_HUNDREDTH},
         0.8,
         0,
         noRanges(),
         0,
         noTypes()},

        {{E::MODE_777_MULT_DECIMAL_BY_POWER_OF_10, E::MODE_777_DIVIDE_DECIMAL_BY_POWER_OF_10},
         0.55,
         0,
         noRanges(),
         0,
         noTypes()},
        {{E::MODE_777_MULT_DECIMAL_BY_1DIGIT, E::MODE_777_MULT_DECIMALS, E::MODE_777_DIVIDE_DECIMALS},
         0.7,
         240,
         decimalRanges(40, {"0,1 ... 9,9", "0,01 ... 9,99"}),
         0,
         noTypes()},
        {{E::MODE_777_DIVIDE_NUM_WITH_DECIMAL_QUOTIENTS, E::MODE_777_CONVERT_DECIMALS_TO_FRAC},
         0.7,
         0,
         noRanges(),
         0,
         noTypes()},
        {{E::MODE_777_CONVERT_FRAC_TO_DECIMALS}, 0.8, 0, noRanges(), 0, noTypes()},

        {{E::MODE_782_ADD_FRAC_WITH_LIKE_DENOM},
         0.8,
         180,
         rangeFlags(1, 4),
         180,
         typeCaptions(42, kAddLetters)},
        {{E::MODE_782_SUBTRAC_FRAC_WITH_LIKE_DENOM},
         0.8,
         180,
         rangeFlags(1, 4),
         180,
         typeCaptions(42, kSubtractLetters)},
        {{E::MODE_782_ADD_MIXED_NUM_WITH_LIKE_DENOM},
         0.6,
         220,
         rangeFlags(1, 2),
         180,
         typeCaptions(42, kAddLetters)},
        {{E::MODE_782_SUBTRACT_MIXED_NUM_WITH_LIKE_DENOM},
         0.6,
         220,
         rangeFlags(1, 2),
         180,
         typeCaptions(42, kSubtractLetters)},
        {{E::MODE_782_ADD_FRAC_WITH_UNLIKE_DENOM},
         0.8,
         180,
         rangeFlags(1, 2),
         180,
         typeCaptions(42, kAddLetters)},
        {{E::MODE_782_SUBTRAC_FRAC_WITH_UNLIKE_DENOM},
         0.8,
         180,
         rangeFlags(1, 2),
         180,
         typeCaptions(42, kSubtractLetters)},
        {{E::MODE_782_ADD_MIXED_NUM_WITH_UNLIKE_DENOM, E::MODE_782_SUBTRACT_MIXED_NUM_WITH_UNLIKE_DENOM},
         0.6,
         220,
         rangeFlags(1, 3),
         0,
         noTypes()},

        {{E::MODE_796_MULT_FRAC_BY_WHOLE_NUM, E::MODE_796_DIVIDE_FRAC_BY_WHOLE_NUM},
         0.7,
         180,
         rangeFlags(1, 3),
         0,
         noTypes()},
        {{E::MODE_796_MULT_FRACTIONS, E::MODE_796_DIVIDE_FRACTIONS},
         0.7,
         180,
         rangeFlags(1, 2),
         180,
         typeFlags()},
        {{E::MODE_796_MULT_MIXED_NUM_BY_WHOLE_NUM, E::MODE_796_MULT_MIXED_NUM_BY_FRAC,
          E::MODE_796_MULT_MIXED_NUMBERS, E::MODE_796_DIVIDE_FRAC_AND_MIXED_NUMBERS},
         0.7,
         220,
         rangeFlags(1, 3),
         0,
         noTypes()},
        {{E::MODE_796_DIVIDE_WHOLE_NUM_BY_FRAC}, 0.7, 180, rangeFlags(1, 2), 0, noTypes()},

        {{E::MODE_813_WRITE_FRAC_LOWEST_TERMS}, 0.7, 180, rangeFlags(1, 4), 0, noTypes()},
        {{E::MODE_813_ADD_FRAC_WITH_LIKE_DENOM, E::MODE_813_ADD_FRAC_WITH_UNLIKE_DENOM},
         0.7,
         220,
         rangeFlags(1, 4),
         180,
         typeCaptions(42, kAddLetters)},
        {{E::MODE_813_SUBTRAC_FRAC_WITH_LIKE_DENOM, E::MODE_813_SUBTRAC_FRAC_WITH_UNLIKE_DENOM},
         0.7,
         220,
         rangeFlags(1, 4),
         180,
         typeCaptions(42, kSubtractLetters)},
        {{E::MODE_813_MULT_FRAC_AND_MIXED_NUM, E::MODE_813_DIVIDE_FRAC_AND_MIXED_NUM},
         0.7,
         220,
         rangeFlags(1, 3),
         180,
         typeFlags()},
        {{E::MODE_813_MULT_MIXED_NUM_BY_WHOLE_NUM, E::MODE_813_DIVIDE_MIXED_NUM_BY_WHOLE_NUM},
         0.7,
         220,
         rangeFlags(1, 4),
         0,
         noTypes()},
        {{E::MODE_813_CONVERT_FRAC_TO_DECINALS}, 0.8, 0, noRanges(), 0, noTypes()},

        {{E::MODE_829_ADD_INTEGERS},
         0.7,
         220,
         decimalRanges(40, {"-10 ... 10", "-20 ... 20", "-100 ... 100", "-1000 ... 1000"}),
         180,
         typeCaptions(42, kAddLetters)},
        {{E::MODE_829_SUBTRACT_INTEGERS},
         0.7,
         220,
         decimalRanges(40, {"-10 ... 10", "-20 ... 20", "-100 ... 100", "-1000 ... 1000"}),
         180,
         typeCaptions(42, kSubtractLetters)},
        {{E::MODE_829_MULTIPLY_INTEGERS},
         0.7,
         220,
         decimalRanges(40, {"-10 ... 10", "-20 ... 20", "-50 ... 50", "-100 ... 100"}),
         180,
         typeFlags()},
        {{E::MODE_829_DIVIDE_INTEGERS},
         0.7,
         240,
         decimalRanges(40, {"-20 ... 20", "-100 ... 100", "-1000 ... 1000"}),
         0,
         typeFlags()},
        {{E::MODE_829_ADD_3_INTEGERS, E::MODE_829_SUBTRACT_3_INTEGERS},
         0.55,
         220,
         decimalRanges(40, {"-10 ... 10", "-20 ... 20", "-100 ... 100"}),
         0,
         noTypes()},
        {{E::MODE_829_MULTIPLY_3_INTEGERS},
         0.55,
         180,
         decimalRanges(40, {"-10 ... 10", "-20 ... 20"}),
         0,
         noTypes()},

        {{E::MODE_REMAKE_215_ADDIEREN_10, E::MODE_REMAKE_216_ADDIEREN_10, E::MODE_REMAKE_217_ADDIEREN_10,
          E::MODE_REMAKE_218_SUBTRACT_10, E::MODE_REMAKE_219_SUBTRACT_10, E::MODE_REMAKE_220_SUBTRACT_10},
         0,
         180,
         intRanges("1 ... %", 45, {6, 10}),
         0,
         noTypes()},
        {{E::MODE_REMAKE_221_ADDIEREN_20, E::MODE_REMAKE_222_ADDIEREN_20, E::MODE_REMAKE_223_ADDIEREN_20,
          E::MODE_REMAKE_224_SUBTRACT_20, E::MODE_REMAKE_225_SUBTRACT_20, E::MODE_REMAKE_226_SUBTRACT_20},
         0,
         180,
         intRanges("1 ... %", 45, {10, 15, 20}),
         0,
         noTypes()},
        {{E::MODE_REMAKE_227_ADDIEREN_100, E::MODE_REMAKE_228_ADDIEREN_100, E::MODE_REMAKE_229_ADDIEREN_100,
          E::MODE_REMAKE_230_SUBTRACT_100, E::MODE_REMAKE_231_SUBTRACT_100, E::MODE_REMAKE_232_SUBTRACT_100},
         0,
         180,
         intRanges("1 ... %", 45, {20, 50, 70, 100}),
         0,
         noTypes()},
        {{E::MODE_REMAKE_233_MULTIPLICATION_1x,  E::MODE_REMAKE_234_MULTIPLICATION_2x,
          E::MODE_REMAKE_235_MULTIPLICATION_3x,  E::MODE_REMAKE_236_MULTIPLICATION_4x,
          E::MODE_REMAKE_237_MULTIPLICATION_5x,  E::MODE_REMAKE_238_MULTIPLICATION_6x,
          E::MODE_REMAKE_239_MULTIPLICATION_7x,  E::MODE_REMAKE_240_MULTIPLICATION_8x,
          E::MODE_REMAKE_241_MULTIPLICATION_9x,  E::MODE_REMAKE_242_MULTIPLICATION_10x,
          E::MODE_REMAKE_243_MULTIPLICATION_11x, E::MODE_REMAKE_244_MULTIPLICATION_12x,
          E::MODE_REMAKE_245_MULTIPLICATION_x1,  E::MODE_REMAKE_246_MULTIPLICATION_x2,
          E::MODE_REMAKE_247_MULTIPLICATION_x3,  E::MODE_REMAKE_248_MULTIPLICATION_x4,
          E::MODE_REMAKE_249_MULTIPLICATION_x5,  E::MODE_REMAKE_250_MULTIPLICATION_x6,
          E::MODE_REMAKE_251_MULTIPLICATION_x7,  E::MODE_REMAKE_252_MULTIPLICATION_x8,
          E::MODE_REMAKE_253_MULTIPLICATION_x9,  E::MODE_REMAKE_254_MULTIPLICATION_x10,
          E::MODE_REMAKE_255_MULTIPLICATION_x11, E::MODE_REMAKE_256_MULTIPLICATION_x12},
         0,
         180,
         intRanges("1 ... %", 45, {10, 12}),
         0,
         noTypes()},
        {{E::MODE_REMAKE_257_MULTIPLICATION_100, E::MODE_REMAKE_258_MULTIPLICATION_100,
          E::MODE_REMAKE_259_MULTIPLICATION_100, E::MODE_REMAKE_260_DIVISION_100,
          E::MODE_REMAKE_261_DIVISION_100, E::MODE_REMAKE_262_DIVISION_100},
         0,
         180,
         intRanges("%", 45, {50, 100}),
         0,
         noTypes()},
    };
    return entries;
}

// Gives null for a mode without a row, which the caller takes as nothing to set up.
const Entry* findEntry(int mode) {
    // Built on the first call and kept from then on. The stored pointers stay valid because the
    // catalogue is a static const vector, whose elements do not move.
    static const std::unordered_map<int, const Entry*> byMode = [] {
        std::unordered_map<int, const Entry*> map;
        for (const Entry& e : catalogue()) {
            // Each mode of a row becomes its own key to the same entry, so the 24 multiplication
            // tables from MODE_REMAKE_233 to MODE_REMAKE_256 share one. As emplace leaves an
            // existing key alone, the earlier row wins if a mode is listed twice.
            for (int m : e.modes)
                map.emplace(m, &e);
        }
        return map;
    }();
    const auto it = byMode.find(mode);
    return it == byMode.end() ? nullptr : it->second;
}

// Copies one entry into AppSettings. Those settings are static and outlive the call, so whatever
// an entry leaves out is not reset here but keeps the value it had.
void apply(const Entry& e) {
    // An exact comparison is fine here, as 0 is the untouched default or a literal 0 in the row
    // and not the result of a calculation.
    if (e.scale != 0)
        AppSettings::REDUCED_RENDERING_SCALE = e.scale;
    if (e.rangeWidth != 0)
        AppSettings::setRangeButtonSize(e.rangeWidth);
    switch (e.ranges.kind) {
    case Ranges::Int:
        // Template and font size are shared by the whole list: {200, 300, 500, 999} makes four
        // calls, smallest number first.
        for (int v : e.ranges.values)
            AppSettings::addSimpleIntRange(e.ranges.titleTemplate, e.ranges.fontSize, v);
        break;
    case Ranges::Decimal:
        for (const std::string& t : e.ranges.titles)
            AppSettings::addDecimalRange(t, e.ranges.fontSize);
        break;
    // The braces give the array a scope of its own. Without them the later case label would jump
    // past its initialisation, which C++ does not allow.
    case Ranges::Flags: {
        std::array<bool, 6> on{};
        // Range numbers start at 1 and indexes at 0. For rangeFlags(2, 6) the loop sets indexes 1
        // to 5, so setRanges gets one false followed by five trues. A first number above the last
        // would leave all six off.
        for (int r = e.ranges.firstFlag; r <= e.ranges.lastFlag; ++r)
            on[static_cast<std::size_t>(r - 1)] = true;
        AppSettings::setRanges(on[0], on[1], on[2], on[3], on[4], on[5]);
        break;
    }
    case Ranges::None:
        break;
    }
    if (e.typeWidth != 0)
        AppSettings::setTypeButtonSize(e.typeWidth);
    switch (e.types.kind) {
    case Types::Captions:
        // Each caption list in the catalogue has four strings, so this adds four task types, in
        // the same order as the numbered ones.
        for (const std::string& c : e.types.captions)
            AppSettings::addSimpleTaskType(c, e.types.fontSize);
        break;
    case Types::Flags:
        // No text goes along with these; renderTypeButtonText supplies it by type number when a
        // button is drawn.
        AppSettings::setTaskTypes(true, true, true, true);
        break;
    case Types::None:
        break;
    }
}

} // namespace

// Writes the options of the chosen mode and then activates it, in that order, so that the
// activation finds them already in AppSettings. The mode number arrives in the parameter called
// range; it is the key into the catalogue and has nothing to do with the range buttons numbered
// 1-6.
void RangeAndTypeButtonRenderer::onButtonClick(int type, int range, bool showMathLocalization,
                                               bool useDivisionMathLocalization, bool showDecimalLocalization,
                                               bool useMultiBoardInput) {
    // Keyed on the mode alone: the game type passes through to the activation.
    if (const Entry* e = findEntry(range))
        apply(*e);
    // Runs with or without a catalogue entry, so a mode that has no row is still activated. The
    // four flags are passed on as they came.
    AppSettings::activateGameTypeBundle(type, range, showMathLocalization, useDivisionMathLocalization,
                                        showDecimalLocalization, useMultiBoardInput);
}

namespace {

// Task-type captions drawn centred, with the raised dot of the European multiplication sign where the
// caption string leaves a space for it.
struct Dot {
    // One height, size and stretch serve all four captions of a row. A stretch below 1 narrows a
    // "-" until it looks like a dot.
    double y, size, stretch;
    // The gap sits at a different place in each caption, because the line is centred and its
    // characters differ in width. These positions fit one caption text at one size: after changing
    // either, the dot has to be placed anew.
    std::array<double, 4> x; // by type 1-4
};

// One row holds the text of the four numbered types in both notations. Index 0 is type 1 in both
// arrays and in the dot's positions, so the three must keep the same order.
struct TypeCaptions {
    std::vector<int> modes;
    double size;
    std::array<const char*, 4> us;
    std::array<const char*, 4> european;
    // Decides what happens to a type number outside 1-4: drawn like type 4 when true, left without
    // text when false.
    bool otherTypesAsType4;
    // Empty where the European captions leave no gap, as in division, which is written with ":".
    std::optional<Dot> dot; // European notation only
};

// Has a row for each mode whose catalogue entry uses typeFlags(). A mode given typeFlags() without
// a row here would show the plain "Type" caption with its number.
const std::vector<TypeCaptions>& typeCaptionTable() {
    // In the European multiplication strings the space between the operands is the room for the
    // dot. Closing it up would put the dot on top of a character and shift the centred line away
    // from the stored positions.
    static const std::vector<TypeCaptions> table{
        {{E::PLUS_MODE},
         60,
         {"1+2=?", "1+?=3", "?+2=3", "?+?=?"},
         {"1+2=?", "1+?=3", "?+2=3", "?+?=?"},
         false,
         std::nullopt},
        {{E::MINUS_MODE},
         60,
         {"3-2=?", "3-?=1", "?-2=1", "?-?=?"},
         {"3-2=?", "3-?=1", "?-2=1", "?-?=?"},
         false,
         std::nullopt},
        {{E::MULTIPLY_MODE},
         60,
         {"2\u00D73=?", "2\u00D7?=6", "?\u00D73=6", "?\u00D7?=?"},
         {"2 3=?", "2 ?=6", "? 3=6", "? ?=?"},
         false,
         Dot{-18, 74, 0.31, {58, 56, 50, 56}}},
        {{E::DIVIDE_MODE, E::MODE_741_DIV_FACTS_TO_12},
         45,
         {"6\u00F73=?", "6\u00F7?=2", "?\u00F73=2", "?\u00F7?=?"},
         {"6:3=?", "6:?=2", "?:3=2", "?:?=?"},
         false,
         std::nullopt},
        {{E::MODE_719_MUL_FACTS_TO_10, E::MODE_719_MUL_FACTS_TO_12},
         45,
         {"3\u00D72=?", "3\u00D7?=6", "?\u00D72=6", "?\u00D7?=?"},
         {"3 2=?", "3 ?=6", "? 2=6", "? ?=?"},
         true,
         Dot{6, 45, 0.42, {65, 65, 61, 65}}},
        {{E::MODE_796_MULT_FRACTIONS, E::MODE_813_MULT_FRAC_AND_MIXED_NUM, E::MODE_829_MULTIPLY_INTEGERS},
         45,
         {"a\u00D7b=?", "a\u00D7?=c", "?\u00D7b=c", "?\u00D7?=?"},
         {"a b=?", "a ?=c", "? b=c", "? ?=?"},
         true,
         Dot{6, 45, 0.42, {69, 71, 67, 69}}},
        {{E::MODE_796_DIVIDE_FRACTIONS, E::MODE_813_DIVIDE_FRAC_AND_MIXED_NUM, E::MODE_829_DIVIDE_INTEGERS},
         45,
         {"a\u00F7b=?", "a\u00F7?=c", "?\u00F7b=c", "?\u00F7?=?"},
         {"a:b=?", "a:?=c", "?:b=c", "?:?=?"},
         false,
         std::nullopt},
    };
    return table;
}

// One drawn fraction range, 1/d ... (d-1)/d, or 1/d ... (d-1) (d-1)/d in the mixed-number groups: the
// x of each piece.
struct FractionRange {
    // The number of the button this row belongs to. The same number means different things in
    // different groups: range 1 ends at 9/10 in the first group but at 5/6 in the one for
    // fractions with whole numbers.
    int range;
    // The denominator, from which the rest of the caption follows: the upper numerator and the
    // whole part are d - 1, and barStretch chooses the bar by it.
    int d;
    // In drawing order: a, b and c place the 1, the bar and the denominator of the lower end, e
    // the dots, w the whole part, and f, g and h the numerator, bar and denominator of the upper
    // end. Rows are filled by position, so w needs a value even where it is not drawn.
    double a, b, c, e, w, f, g, h; // w: the whole part, mixed groups only
};

// Modes that show the same fraction ranges at the same places. A mode that needs other positions,
// for instance because its buttons have another width, goes into another group.
struct FractionGroup {
    std::vector<int> modes;
    bool mixed;
    // Found by the range number stored in each row, not by position in the list.
    std::vector<FractionRange> ranges;
};

// Fills the place of w in groups that are not mixed. It is not a coordinate: drawFractionRange
// leaves w unread there.
constexpr double kNoWhole = 0;

// Covers the modes that use rangeFlags in the catalogue, apart from the four basic ones, whose
// captions are in renderRangeButtonText. The search stops at the first group with the mode, so a
// mode listed in a second group would not be found there.
const std::vector<FractionGroup>& fractionGroups() {
    // The positions depend on the button width set in the catalogue. The mixed 1/10 row starts at
    // 41 for the 759 modes with unlike denominators, 200 wide, and at 51 for the 813 addition
    // modes, 220 wide; the other x values of that row also differ by 10, half the extra width,
    // which keeps the drawing in the middle. A changed width needs the same shift here.
    static const std::vector<FractionGroup> groups{
        {{E::MODE_702_ADD_FRAC_WITH_LIKE_DENOMINATOR, E::MODE_702_SUBTRACT_FRAC_WITH_LIKE_DENOMINATOR,
          E::MODE_702_WRITE_FRAC_IN_LOWEST_TERMS, E::MODE_759_ADD_FRAC_WITH_LIKE_DENOM,
          E::MODE_759_SUBTACT_FRAC_WITH_LIKE_DENOM, E::MODE_782_ADD_FRAC_WITH_LIKE_DENOM,
          E::MODE_782_SUBTRAC_FRAC_WITH_LIKE_DENOM, E::MODE_813_WRITE_FRAC_LOWEST_TERMS},
         false,
         {{1, 10, 41, 19, 32, 72, kNoWhole, 114, 95, 107},
          {2, 20, 40, 13, 27, 74, kNoWhole, 110, 93, 107},
          {3, 50, 39, 10, 26, 73, kNoWhole, 107, 92, 108},
          {4, 100, 34, -11, 13, 73, kNoWhole, 113, 83, 108}}},
        {{E::MODE_759_ADD_FRAC_WITH_UNLIKE_DENOM, E::MODE_759_SUBTRAC_FRAC_WITH_UNLIKE_DENOM,
          E::MODE_759_MULTIPLY_FRAC_BY_1DIGIT_WHOLE_NUM, E::MODE_782_ADD_FRAC_WITH_UNLIKE_DENOM,
          E::MODE_782_SUBTRAC_FRAC_WITH_UNLIKE_DENOM, E::MODE_796_MULT_FRACTIONS,
          E::MODE_796_DIVIDE_FRACTIONS},
         false,
         {{1, 10, 42, 20, 33, 73, kNoWhole, 115, 96, 108}, {2, 20, 41, 14, 28, 75, kNoWhole, 111, 94, 108}}},
        {{E::MODE_796_MULT_FRAC_BY_WHOLE_NUM, E::MODE_796_DIVIDE_FRAC_BY_WHOLE_NUM,
          E::MODE_796_DIVIDE_WHOLE_NUM_BY_FRAC},
         false,
         {{1, 6, 41, 19, 37, 73, kNoWhole, 117, 98, 114},
          {2, 10, 42, 20, 33, 73, kNoWhole, 115, 96, 108},
          {3, 20, 40, 13, 27, 74, kNoWhole, 110, 93, 107}}},
        {{E::MODE_759_ADD_MIXED_NUM_WITH_LIKE_DENOM, E::MODE_759_SUBTRACT_MIXED_NUM_WITH_LIKE_DENOM,
          E::MODE_782_ADD_MIXED_NUM_WITH_LIKE_DENOM, E::MODE_782_SUBTRACT_MIXED_NUM_WITH_LIKE_DENOM},
         true,
         {{1, 20, 43, 16, 30, 77, 110, 148, 131, 145}, {2, 100, 24, -13, 11, 73, 106, 158, 127, 151}}},
        {{E::MODE_759_ADD_MIXED_NUM_WITH_UNLIKE_DENOM, E::MODE_759_SUBTRACT_MIXED_NUM_WITH_UNLIKE_DENOM},
         true,
         {{1, 10, 41, 19, 32, 73, 106, 137, 118, 130}, {2, 20, 33, 6, 20, 67, 100, 138, 121, 135}}},
        {{E::MODE_782_ADD_MIXED_NUM_WITH_UNLIKE_DENOM, E::MODE_782_SUBTRACT_MIXED_NUM_WITH_UNLIKE_DENOM},
         true,
         {{1, 10, 52, 30, 43, 84, 117, 148, 129, 141},
          {2, 20, 43, 16, 30, 77, 110, 148, 131, 145},
          {3, 100, 24, -13, 11, 73, 106, 158, 127, 151}}},
        {{E::MODE_796_MULT_MIXED_NUM_BY_WHOLE_NUM, E::MODE_796_MULT_MIXED_NUM_BY_FRAC,
          E::MODE_796_MULT_MIXED_NUMBERS, E::MODE_796_DIVIDE_FRAC_AND_MIXED_NUMBERS,
          E::MODE_813_MULT_FRAC_AND_MIXED_NUM, E::MODE_813_DIVIDE_FRAC_AND_MIXED_NUM},
         true,
         {{1, 6, 50, 28, 46, 82, 115, 146, 127, 143},
          {2, 10, 51, 29, 42, 83, 116, 147, 128, 140},
          {3, 20, 43, 16, 30, 77, 110, 148, 131, 145}}},
        {{E::MODE_813_ADD_FRAC_WITH_LIKE_DENOM, E::MODE_813_ADD_FRAC_WITH_UNLIKE_DENOM,
          E::MODE_813_SUBTRAC_FRAC_WITH_LIKE_DENOM, E::MODE_813_SUBTRAC_FRAC_WITH_UNLIKE_DENOM},
         true,
         {{1, 10, 51, 29, 42, 83, 116, 147, 128, 140},
          {2, 20, 44, 17, 31, 78, 111, 149, 132, 146},
          {3, 50, 39, 10, 26, 73, 106, 149, 134, 150},
          {4, 100, 24, -13, 11, 73, 106, 158, 127, 151}}},
        {{E::MODE_813_MULT_MIXED_NUM_BY_WHOLE_NUM, E::MODE_813_DIVIDE_MIXED_NUM_BY_WHOLE_NUM},
         true,
         {{1, 6, 51, 29, 47, 83, 116, 147, 128, 144},
          {2, 10, 51, 29, 42, 83, 116, 147, 128, 140},
          {3, 20, 43, 16, 30, 77, 110, 148, 131, 145},
          {4, 50, 39, 10, 26, 73, 106, 149, 134, 150}}},
    };
    return groups;
}

// Compares the modes one by one; an empty list gives false.
bool among(int mode, const std::vector<int>& modes) {
    for (int m : modes) {
        if (m == mode)
            return true;
    }
    return false;
}

// The stretch that makes "-" a fraction bar as wide as the denominator under it.
double barStretch(int d) {
    // The bar has to grow with the printed digits: 100 takes 6 where 20 takes 4. A denominator
    // without a case of its own falls to 3.5, so a new one in fractionGroups() should be checked
    // against this list, above all if it has three digits.
    switch (d) {
    case 20:
        return 4;
    case 50:
        return 4.2;
    case 100:
        return 6;
    default: // 6 and 10
        return 3.5;
    }
}

// Draws both ends of a range piece by piece, since a stacked fraction cannot be written as one
// line of text. The row with d = 20 in a mixed group comes out as 1/20 ... 19 19/20, and the same
// d in a plain group as 1/20 ... 19/20.
void drawFractionRange(platform::Sprite& sprite, const FractionRange& r, bool mixed) {
    constexpr double kSize = 44;
    // Both fractions have the same denominator, so one stretch fits both bars.
    const double bar = barStretch(r.d);
    const std::string d = std::to_string(r.d);
    // The largest numerator that keeps the fraction below 1. Mixed groups use the same number as
    // the whole part, so 10 leads to 9 9/10.
    const std::string top = std::to_string(r.d - 1);
    // The heights come in pairs: numerators at -16, bars at 1 and denominators at 22, here and
    // again for the upper end below. Changing one without its twin would leave the two fractions
    // out of line.
    AppSettings::drawTextOnSprite(sprite, "1", r.a, -16, kSize, 1);
    AppSettings::drawTextOnSprite(sprite, "-", r.b, 1, kSize, bar);
    AppSettings::drawTextOnSprite(sprite, d, r.c, 22, kSize, 1);
    AppSettings::drawTextOnSprite(sprite, "...", r.e, -9, kSize, 1);
    // Sits at a height of its own, close to the bar, so that it reads as standing beside the
    // fraction. In plain groups w holds a placeholder, and drawing there would put a number at x
    // 0.
    if (mixed)
        AppSettings::drawTextOnSprite(sprite, top, r.w, 4, kSize, 1);
    AppSettings::drawTextOnSprite(sprite, top, r.f, -16, kSize, 1);
    AppSettings::drawTextOnSprite(sprite, "-", r.g, 1, kSize, bar);
    AppSettings::drawTextOnSprite(sprite, d, r.h, 22, kSize, 1);
}

// Read anew for each caption, so the notation follows the setting in force at the time of drawing.
// Every setting other than the US one counts as European.
bool usNotation() {
    // Without the document object (a test of the captions alone) the US signs are drawn.
    return !AppSettings::mApp || AppSettings::mApp->mMathLocalization == AppSettings::LOCALIZATION_US;
}

} // namespace

// Looks in three places in turn: the fixed captions of the basic modes, the fraction groups and,
// for a mode found in neither, a plain "Range" with its number. The first place that knows the
// mode settles it, even when it has no text for this range number.
void RangeAndTypeButtonRenderer::renderRangeButtonText(platform::Sprite& sprite, int range) {
    // The mode is taken from AppSettings and not from the caller, so GAME_MODE must already name
    // the mode whose buttons are being drawn.
    const int mode = AppSettings::GAME_MODE;
    // Relies on the four basic modes being numbered in one run from PLUS_MODE to DIVIDE_MODE.
    // Another mode numbered in between would get these captions too.
    if (mode >= E::PLUS_MODE && mode <= E::DIVIDE_MODE) {
        // In range order, so range 4 reads "100". The catalogue turns range 1 off for
        // multiplication and division, whose smallest range is therefore "20".
        static const std::array<const char*, 6> kCaptions{"10", "20", "50", "100", "200", "1000"};
        // Guards the index below; a number outside 1-6 draws nothing.
        if (range >= 1 && range <= 6)
            AppSettings::drawCenteredTextOnSprite(sprite, kCaptions[static_cast<std::size_t>(range - 1)], 60,
                                                  1);
        return;
    }
    for (const FractionGroup& group : fractionGroups()) {
        if (!among(mode, group.modes))
            continue;
        // When no row has this number the button stays without text: range 3 in a group with two
        // rows, for instance. The ranges switched on in the catalogue must therefore not go beyond
        // the rows here.
        for (const FractionRange& r : group.ranges) {
            if (r.range == range)
                drawFractionRange(sprite, r, group.mixed);
        }
        // Ends here with or without a drawing, so a known mode does not fall through to the plain
        // caption.
        return;
    }
    // For modes that neither the basic captions nor the fraction groups cover: range 2 becomes
    // "Range 2".
    AppSettings::drawCenteredTextOnSprite(sprite, "Range " + std::to_string(range), 40, 1);
}

// Finds the row of the current mode, then the caption for the type in the notation in force. Type
// 2 of MODE_719_MUL_FACTS_TO_10 gives "3×?=6" in US notation; in European notation it gives "3
// ?=6" and then a dot in the gap at x 65, y 6.
void RangeAndTypeButtonRenderer::renderTypeButtonText(platform::Sprite& sprite, int type) {
    const int mode = AppSettings::GAME_MODE;
    for (const TypeCaptions& t : typeCaptionTable()) {
        if (!among(mode, t.modes))
            continue;
        int index = type;
        // Type 0 or 5, for example, becomes type 4 in the multiplication rows that allow it, and
        // "?×?=?" is drawn. In the other rows the method returns with nothing drawn. Past this
        // point the index is within 1-4, as the four-element arrays need.
        if (index < 1 || index > 4) {
            if (!t.otherTypesAsType4)
                return;
            index = 4;
        }
        // Types count from 1 and the arrays from 0. The same index picks the caption and its dot,
        // which keeps the two together.
        const auto i = static_cast<std::size_t>(index - 1);
        const bool us = usNotation();
        AppSettings::drawCenteredTextOnSprite(sprite, us ? t.us[i] : t.european[i], t.size, 1);
        // The dot is a "-" narrowed by a stretch of 0.31 or 0.42, the same character that
        // barStretch widens into a fraction bar. It is placed by fixed coordinates over the gap of
        // the caption just drawn. US captions already contain their sign and must not get it.
        if (!us && t.dot)
            AppSettings::drawTextOnSprite(sprite, "-", t.dot->x[i], t.dot->y, t.dot->size, t.dot->stretch);
        return;
    }
    // For modes without a row in the table: type 3 becomes "Type 3".
    AppSettings::drawCenteredTextOnSprite(sprite, "Type " + std::to_string(type), 50, 1);
}
