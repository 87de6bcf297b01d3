#pragma once

#include "games/ITaskProgress.h"
#include "platform/ListenerScope.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <memory>
#include <string>

class IGameEngineHost;
namespace platform {
class Event;
class Timer;
} // namespace platform

// The progress store and current selection, and the settings store. Progress is kept per storage suffix
// (one number per topic and game kind): a grid of 6 ranges x 4 task types x 15 levels, the star totals per
// range and task type, and the chosen task type and range. Settings are the notation choices, the app of a
// multi-app bundle and the physics games' first-time flags. Each store is one platform shared object.
//
// Stored values are checked for shape when they are read: a key of the wrong shape is reported, the file
// as found is kept aside, and that key alone is rebuilt with its default. Main thread only.
class GameEngine : public ITaskProgress {
  public:
    static constexpr int TASK_TYPE_1 = 0;
    static constexpr int TASK_TYPE_2 = 1;
    static constexpr int TASK_TYPE_3 = 2;
    static constexpr int TASK_TYPE_4 = 3;

    static constexpr int GAME_TASK_RANGE_1 = 0;
    static constexpr int GAME_TASK_RANGE_2 = 1;
    static constexpr int GAME_TASK_RANGE_3 = 2;
    static constexpr int GAME_TASK_RANGE_4 = 3;
    static constexpr int GAME_TASK_RANGE_5 = 4;
    static constexpr int GAME_TASK_RANGE_6 = 5;

    // Indices into a level record [type, unlocked, stars, stars to unlock].
    static constexpr int TYPE = 0;
    static constexpr int UNLOCKED = 1;
    static constexpr int NUMBER_OF_STARS = 2;
    static constexpr int NUMBER_OF_STARS_TO_UNLOCK = 3;

    static constexpr int LEVEL_TYPE_REGULAR = 0;
    static constexpr int LEVEL_TYPE_BIGSTAR = 1;

    static constexpr int MAX_NUM_OF_QUESTIONS = 30;

    // Task modes, compared as plain numbers by the catalogue, the loader and the task managers. The
    // spellings are the names everything else uses; 166 is not a mode.
    static constexpr int PLUS_MODE = 0;
    static constexpr int MINUS_MODE = 1;
    static constexpr int MULTIPLY_MODE = 2;
    static constexpr int DIVIDE_MODE = 3;
    static constexpr int SPECIAL_MODE_PLUS_MINUS = 4;
    static constexpr int SPECIAL_MODE_ALL = 5;
    static constexpr int SPECIAL_MODE_MULTIPLY_DIVIDE = 6;

    static constexpr int MODE_604_ADDITION_UP_TO_5 = 7;
    static constexpr int MODE_604_ADDITION_UP_TO_10 = 8;
    static constexpr int MODE_604_SUBTRACTION_UP_TO_5 = 9;
    static constexpr int MODE_604_SUBTRACTION_UP_TO_10 = 10;

    static constexpr int MODE_611_ADDITION_UP_TO_10 = 11;
    static constexpr int MODE_611_ADDITION_UP_TO_18 = 12;
    static constexpr int MODE_611_ADDITION_UP_TO_20 = 13;
    static constexpr int MODE_611_ADD_MULTIPLE_OF_10 = 14;
    static constexpr int MODE_611_ADD_2_MULTIPLES_OF_10 = 15;
    static constexpr int MODE_611_ADD_DOUBLES = 16;
    static constexpr int MODE_611_ADD_3_NUMBERS = 17;
    static constexpr int MODE_611_RELATE_ADDITION_AND_SUBTRACTION = 118;

    static constexpr int MODE_627_SUBTRACT_UP_TO_10 = 18;
    static constexpr int MODE_627_SUBTRACT_UP_TO_18 = 19;
    static constexpr int MODE_627_SUBTRACT_UP_TO_20 = 20;
    static constexpr int MODE_627_SUBTRACT_MULTIPLES_OF_10 = 21;
    static constexpr int MODE_627_SUBTRACT_A_MULTIPLE_OF_10 = 22;
    static constexpr int MODE_627_RELATE_ADDITION_AND_SUBTRACTION = 23;
    static constexpr int MODE_627_SUBTRACT_1DIGIT_FROM_2DIGIT = 24;
    static constexpr int MODE_627_SUBTRACT_2_2DIGIT_NUMBERS = 25;

    static constexpr int MODE_632_ADDITION_UP_TO_20 = 26;
    static constexpr int MODE_632_ADDITION_UP_TO_100 = 27;
    static constexpr int MODE_632_ADD_3_1DIGIT_NUMBERS = 28;
    static constexpr int MODE_632_ADD_2DIGIT_AND_1DIGIT_NUMBER = 29;
    static constexpr int MODE_632_ADD_2_MULTIPLES_OF_10 = 30;
    static constexpr int MODE_632_ADD_MULTIPLES_OF_10_OR_100 = 31;
    static constexpr int MODE_632_ADD_2_2DIGIT_NUMBERS = 32;
    static constexpr int MODE_632_ADD_3_NUMBERS_UP_TO_2DIGITS_EACH = 33;
    static constexpr int MODE_632_ADDITION_WITH_3DIGIT_NUMBERS = 34;

    static constexpr int MODE_645_SUBTRACTION_UP_TO_20 = 35;
    static constexpr int MODE_645_SUBTRACT_1DIGIT_FROM_2DIGIT = 36;
    static constexpr int MODE_645_SUBTRACT_2_2DIGITS_NUMBERS = 37;
    static constexpr int MODE_645_SUBTRACT_MULTIPLES_OF_10 = 38;
    static constexpr int MODE_645_SUBTRACT_MULTIPLES_OF_100 = 39;
    static constexpr int MODE_645_SUBTRACT_MULTIPLES_OF_10_OR_100 = 40;
    static constexpr int MODE_645_SUBTRACT_3DIGIT_NUMBERS = 41;
    static constexpr int MODE_645_BALANCE_EQUATIONS_UP_TO_2DIGITS = 120;

    static constexpr int MODE_653_MULTIPLICATION_2_3_4 = 42;
    static constexpr int MODE_653_MULTIPLICATION_UP_TO_5 = 43;
    static constexpr int MODE_653_MULTIPLICATION_2_3_4_5_10 = 44;
    static constexpr int MODE_653_MULTIPLICATION_6_7_8_9 = 45;
    static constexpr int MODE_653_MULTIPLICATION_UP_TO_10 = 46;
    static constexpr int MODE_653_DIVISORS_QUOTIENTS_UP_TO_5 = 47;
    static constexpr int MODE_653_DIVISORS_QUOTIENTS_UP_TO_10 = 48;

    static constexpr int MODE_668_ADDITION_UP_TO_100 = 49;
    static constexpr int MODE_668_ADD_2_NUMBERS_UP_TO_3DIGITS = 50;
    static constexpr int MODE_668_ADD_3_NUMBERS_UP_TO_2DIGITS = 51;
    static constexpr int MODE_668_ADD_3_NUMBERS_UP_TO_3DIGITS = 52;
    static constexpr int MODE_668_ADD_2_NUMBERS_WITH_4DIGITS = 53;
    static constexpr int MODE_668_COMPLETE_SENTENCE_UP_TO_3DIGITS = 54;
    static constexpr int MODE_668_BALANCE_EQUATIONS_UP_TO_3DIGITS = 119;
    static constexpr int MODE_668_BALANCE_EQUATIONS_UP_TO_2DIGITS = 121;

    static constexpr int MODE_671_SUBTRACTION_UP_TO_100 = 55;
    static constexpr int MODE_671_SUBTRACT_2_2DIGITS_NUMBERS = 56;
    static constexpr int MODE_671_SUBTRACT_2_3DIGITS_NUMBERS = 57;
    static constexpr int MODE_671_SUBTRACT_NUMBERS_WITH_4OR5DIGITS = 58;
    static constexpr int MODE_671_BALANCE_EQUATIONS_UP_TO_3DIGITS = 59;
    static constexpr int MODE_671_COMPLETE_SENTENCE_UP_TO_3DIGITS = 122;
    static constexpr int MODE_671_BALANCE_EQUATIONS_UP_TO_2DIGITS = 123;

    static constexpr int MODE_686_MULTIPLY_2_3_4_5_10 = 60;
    static constexpr int MODE_686_MULTIPLY_6_7_8_9 = 61;
    static constexpr int MODE_686_TABLES_TO_10 = 62;
    static constexpr int MODE_686_TABLES_TO_12 = 63;
    static constexpr int MODE_686_MULTIPLY_NUMBERS_ENDING_IN_0 = 64;
    static constexpr int MODE_686_MULTIPLY_1DIGIT_BY_2DIGIT = 65;
    static constexpr int MODE_686_MULTIPLY_1DIGIT_BY_3DIGIT = 66;
    static constexpr int MODE_686_MULTIPLY_3_1DIGIT_NUMBERS = 67;
    static constexpr int MODE_686_MULTIPLY_BY_A_MULTIPLE_OF_10 = 68;

    static constexpr int MODE_694_DIVISION_2_3_4_5_10 = 69;
    static constexpr int MODE_694_DVISION_6_7_8_9 = 70;
    static constexpr int MODE_694_DIVISION_UP_TO_10 = 71;
    static constexpr int MODE_694_DIVISION_UP_TO_12 = 72;
    static constexpr int MODE_694_DIVIDE_NUMBERS_ENDING_IN_0 = 73;
    static constexpr int MODE_694_DIVIDE_BY_2 = 74;
    static constexpr int MODE_694_DIVIDE_BY_3 = 75;
    static constexpr int MODE_694_DIVIDE_BY_4 = 76;
    static constexpr int MODE_694_DIVIDE_BY_5 = 77;
    static constexpr int MODE_694_DIVIDE_BY_6 = 78;
    static constexpr int MODE_694_DIVIDE_BY_7 = 79;
    static constexpr int MODE_694_DIVIDE_BY_8 = 80;
    static constexpr int MODE_694_DIVIDE_BY_9 = 81;
    static constexpr int MODE_694_DIVIDE_BY_10 = 82;
    static constexpr int MODE_694_MULTIPLY_BY_2 = 204;
    static constexpr int MODE_694_MULTIPLY_BY_3 = 205;
    static constexpr int MODE_694_MULTIPLY_BY_4 = 206;
    static constexpr int MODE_694_MULTIPLY_BY_5 = 207;
    static constexpr int MODE_694_MULTIPLY_BY_6 = 208;
    static constexpr int MODE_694_MULTIPLY_BY_7 = 209;
    static constexpr int MODE_694_MULTIPLY_BY_8 = 210;
    static constexpr int MODE_694_MULTIPLY_BY_9 = 211;
    static constexpr int MODE_694_DIVIDE_BY_1 = 212;
    static constexpr int MODE_694_MULTIPLY_BY_1 = 213;
    static constexpr int MODE_694_MULTIPLY_BY_10 = 214;

    static constexpr int MODE_702_ADD_FRAC_WITH_LIKE_DENOMINATOR = 83;
    static constexpr int MODE_702_SUBTRACT_FRAC_WITH_LIKE_DENOMINATOR = 84;
    static constexpr int MODE_702_WRITE_FRAC_IN_LOWEST_TERMS = 85;
    static constexpr int MODE_702_ADD_DECIMALS = 86;
    static constexpr int MODE_702_SUBRACT_DECIMALS = 87;
    static constexpr int MODE_702_ADD_3_DECIMAL_NUMBERS = 88;
    static constexpr int MODE_702_CONVERT_DECIMALS_TO_FRACTIONS = 89;
    static constexpr int MODE_702_CONVERT_FRACTIONS_TO_DECIMALS = 124;

    static constexpr int MODE_719_MUL_FACTS_TO_10 = 90;
    static constexpr int MODE_719_MUL_FACTS_TO_12 = 91;
    static constexpr int MODE_719_MUL_1DIGIT_BY_2DIGIT = 92;
    static constexpr int MODE_719_MUL_1DIGIT_BY_3DIGIT = 93;
    static constexpr int MODE_719_MUL_1DIGIT_BY_4DIGIT = 94;
    static constexpr int MODE_719_MUL_2DIGIT_BY_2DIGIT = 95;
    static constexpr int MODE_719_MUL_ENDING_ZEROES = 96;
    static constexpr int MODE_719_MUL_3_NUMBERS_UP_TO_10 = 97;

    static constexpr int MODE_725_SUBTRACTING_1 = 98;
    static constexpr int MODE_725_SUBTRACTING_2 = 99;
    static constexpr int MODE_725_SUBTRACTING_3 = 100;
    static constexpr int MODE_725_SUBTRACTING_4 = 101;
    static constexpr int MODE_725_SUBTRACTING_5 = 102;
    static constexpr int MODE_725_SUBTRACTING_6 = 103;
    static constexpr int MODE_725_SUBTRACTING_7 = 104;
    static constexpr int MODE_725_SUBTRACTING_8 = 105;
    static constexpr int MODE_725_SUBTRACTING_9 = 106;
    static constexpr int MODE_725_SUBTRACTING_10 = 107;

    static constexpr int MODE_738_ADDING_1 = 108;
    static constexpr int MODE_738_ADDING_2 = 109;
    static constexpr int MODE_738_ADDING_3 = 110;
    static constexpr int MODE_738_ADDING_4 = 111;
    static constexpr int MODE_738_ADDING_5 = 112;
    static constexpr int MODE_738_ADDING_6 = 113;
    static constexpr int MODE_738_ADDING_7 = 114;
    static constexpr int MODE_738_ADDING_8 = 115;
    static constexpr int MODE_738_ADDING_9 = 116;
    static constexpr int MODE_738_ADDING_10 = 117;

    static constexpr int MODE_741_DIV_FACTS_TO_12 = 125;
    static constexpr int MODE_741_DIV_2DIGIT_BY_1DIGIT = 126;
    static constexpr int MODE_741_DIV_3DIGIT_BY_1DIGIT = 127;
    static constexpr int MODE_741_DIV_3DIGIT_BY_2DIGIT = 128;
    static constexpr int MODE_741_DIV_4DIGIT_BY_1DIGIT = 129;
    static constexpr int MODE_741_DIV_4DIGIT_BY_2DIGIT = 130;
    static constexpr int MODE_741_DIV_NUM_ENDING_IN_0 = 131;

    static constexpr int MODE_759_ADD_FRAC_WITH_LIKE_DENOM = 132;
    static constexpr int MODE_759_SUBTACT_FRAC_WITH_LIKE_DENOM = 133;
    static constexpr int MODE_759_ADD_MIXED_NUM_WITH_LIKE_DENOM = 134;
    static constexpr int MODE_759_SUBTRACT_MIXED_NUM_WITH_LIKE_DENOM = 135;
    static constexpr int MODE_759_ADD_FRAC_WITH_UNLIKE_DENOM = 136;
    static constexpr int MODE_759_SUBTRAC_FRAC_WITH_UNLIKE_DENOM = 137;
    static constexpr int MODE_759_ADD_FRAC_WITH_DENOM_10_100 = 138;
    static constexpr int MODE_759_ADD_MIXED_NUM_WITH_UNLIKE_DENOM = 139;
    static constexpr int MODE_759_SUBTRACT_MIXED_NUM_WITH_UNLIKE_DENOM = 140;
    static constexpr int MODE_759_MULTIPLY_FRAC_BY_1DIGIT_WHOLE_NUM = 141;

    static constexpr int MODE_763_ADD_DECIMALS = 142;
    static constexpr int MODE_763_SUBTRACT_DECIMALS = 143;
    static constexpr int MODE_763_ADD_3_DECIMALS = 144;
    static constexpr int MODE_763_CONVERT_DECIMALS_TO_FRAC = 145;
    static constexpr int MODE_763_CONVERT_FRAC_TO_DECIMALS_DENOM_10_100 = 146;
    static constexpr int MODE_763_CONVERT_FRAC_TO_DECIMALS = 147;
    static constexpr int MODE_763_ROUND_DECIMALS_TO_WHOLE_NUMBERS = 148;
    static constexpr int MODE_763_ROUND_DECIMALS_TO_TENTH = 149;
    static constexpr int MODE_763_ROUND_DECIMALS_TO_HUNDREDTH = 203;

    static constexpr int MODE_777_ADD_DECIMALS = 150;
    static constexpr int MODE_777_SUBTRACT_DECIMALS = 151;
    static constexpr int MODE_777_MULT_DECIMAL_BY_POWER_OF_10 = 152;
    static constexpr int MODE_777_MULT_DECIMAL_BY_1DIGIT = 153;
    static constexpr int MODE_777_MULT_DECIMALS = 154;
    static constexpr int MODE_777_DIVIDE_DECIMAL_BY_POWER_OF_10 = 155;
    static constexpr int MODE_777_DIVIDE_NUM_WITH_DECIMAL_QUOTIENTS = 156;
    static constexpr int MODE_777_DIVIDE_DECIMALS = 157;
    static constexpr int MODE_777_CONVERT_DECIMALS_TO_FRAC = 158;
    static constexpr int MODE_777_CONVERT_FRAC_TO_DECIMALS = 159;

    static constexpr int MODE_782_ADD_FRAC_WITH_LIKE_DENOM = 160;
    static constexpr int MODE_782_SUBTRAC_FRAC_WITH_LIKE_DENOM = 161;
    static constexpr int MODE_782_ADD_MIXED_NUM_WITH_LIKE_DENOM = 162;
    static constexpr int MODE_782_SUBTRACT_MIXED_NUM_WITH_LIKE_DENOM = 163;
    static constexpr int MODE_782_ADD_FRAC_WITH_UNLIKE_DENOM = 164;
    static constexpr int MODE_782_SUBTRAC_FRAC_WITH_UNLIKE_DENOM = 165;
    static constexpr int MODE_782_ADD_MIXED_NUM_WITH_UNLIKE_DENOM = 167;
    static constexpr int MODE_782_SUBTRACT_MIXED_NUM_WITH_UNLIKE_DENOM = 168;

    static constexpr int MODE_796_MULT_FRAC_BY_WHOLE_NUM = 169;
    static constexpr int MODE_796_MULT_FRACTIONS = 170;
    static constexpr int MODE_796_MULT_MIXED_NUM_BY_WHOLE_NUM = 171;
    static constexpr int MODE_796_MULT_MIXED_NUM_BY_FRAC = 172;
    static constexpr int MODE_796_MULT_MIXED_NUMBERS = 173;
    static constexpr int MODE_796_DIVIDE_FRAC_BY_WHOLE_NUM = 174;
    static constexpr int MODE_796_DIVIDE_WHOLE_NUM_BY_FRAC = 175;
    static constexpr int MODE_796_DIVIDE_FRACTIONS = 176;
    static constexpr int MODE_796_DIVIDE_FRAC_AND_MIXED_NUMBERS = 177;

    static constexpr int MODE_808_CONVERT_DECIMALS_TO_MIXED_NUM = 178;
    static constexpr int MODE_808_CONVERT_MIXED_NUM_TO_DECIMALS = 179;
    static constexpr int MODE_808_ADD_DECIMALS = 180;
    static constexpr int MODE_808_SUBTRACT_DECIMALS = 181;
    static constexpr int MODE_808_MULT_DECIMALS = 182;
    static constexpr int MODE_808_MULT_DECIMALS_BY_POWER_OF_10 = 183;
    static constexpr int MODE_808_DIVIDE_DECIMALS_BY_POWER_OF_10 = 184;
    static constexpr int MODE_808_DIVIDE_DECIMALS = 185;

    static constexpr int MODE_813_WRITE_FRAC_LOWEST_TERMS = 186;
    static constexpr int MODE_813_ADD_FRAC_WITH_LIKE_DENOM = 187;
    static constexpr int MODE_813_ADD_FRAC_WITH_UNLIKE_DENOM = 188;
    static constexpr int MODE_813_SUBTRAC_FRAC_WITH_LIKE_DENOM = 189;
    static constexpr int MODE_813_SUBTRAC_FRAC_WITH_UNLIKE_DENOM = 190;
    static constexpr int MODE_813_MULT_FRAC_AND_MIXED_NUM = 191;
    static constexpr int MODE_813_MULT_MIXED_NUM_BY_WHOLE_NUM = 192;
    static constexpr int MODE_813_DIVIDE_FRAC_AND_MIXED_NUM = 193;
    static constexpr int MODE_813_DIVIDE_MIXED_NUM_BY_WHOLE_NUM = 194;
    static constexpr int MODE_813_CONVERT_FRAC_TO_DECINALS = 195;

    static constexpr int MODE_829_ADD_INTEGERS = 196;
    static constexpr int MODE_829_SUBTRACT_INTEGERS = 197;
    static constexpr int MODE_829_MULTIPLY_INTEGERS = 198;
    static constexpr int MODE_829_DIVIDE_INTEGERS = 199;
    static constexpr int MODE_829_ADD_3_INTEGERS = 200;
    static constexpr int MODE_829_SUBTRACT_3_INTEGERS = 201;
    static constexpr int MODE_829_MULTIPLY_3_INTEGERS = 202;

    static constexpr int MODE_REMAKE_215_ADDIEREN_10 = 215;
    static constexpr int MODE_REMAKE_216_ADDIEREN_10 = 216;
    static constexpr int MODE_REMAKE_217_ADDIEREN_10 = 217;
    static constexpr int MODE_REMAKE_218_SUBTRACT_10 = 218;
    static constexpr int MODE_REMAKE_219_SUBTRACT_10 = 219;
    static constexpr int MODE_REMAKE_220_SUBTRACT_10 = 220;
    static constexpr int MODE_REMAKE_221_ADDIEREN_20 = 221;
    static constexpr int MODE_REMAKE_222_ADDIEREN_20 = 222;
    static constexpr int MODE_REMAKE_223_ADDIEREN_20 = 223;
    static constexpr int MODE_REMAKE_224_SUBTRACT_20 = 224;
    static constexpr int MODE_REMAKE_225_SUBTRACT_20 = 225;
    static constexpr int MODE_REMAKE_226_SUBTRACT_20 = 226;
    static constexpr int MODE_REMAKE_227_ADDIEREN_100 = 227;
    static constexpr int MODE_REMAKE_228_ADDIEREN_100 = 228;
    static constexpr int MODE_REMAKE_229_ADDIEREN_100 = 229;
    static constexpr int MODE_REMAKE_230_SUBTRACT_100 = 230;
    static constexpr int MODE_REMAKE_231_SUBTRACT_100 = 231;
    static constexpr int MODE_REMAKE_232_SUBTRACT_100 = 232;
    static constexpr int MODE_REMAKE_233_MULTIPLICATION_1x = 233;
    static constexpr int MODE_REMAKE_234_MULTIPLICATION_2x = 234;
    static constexpr int MODE_REMAKE_235_MULTIPLICATION_3x = 235;
    static constexpr int MODE_REMAKE_236_MULTIPLICATION_4x = 236;
    static constexpr int MODE_REMAKE_237_MULTIPLICATION_5x = 237;
    static constexpr int MODE_REMAKE_238_MULTIPLICATION_6x = 238;
    static constexpr int MODE_REMAKE_239_MULTIPLICATION_7x = 239;
    static constexpr int MODE_REMAKE_240_MULTIPLICATION_8x = 240;
    static constexpr int MODE_REMAKE_241_MULTIPLICATION_9x = 241;
    static constexpr int MODE_REMAKE_242_MULTIPLICATION_10x = 242;
    static constexpr int MODE_REMAKE_243_MULTIPLICATION_11x = 243;
    static constexpr int MODE_REMAKE_244_MULTIPLICATION_12x = 244;
    static constexpr int MODE_REMAKE_245_MULTIPLICATION_x1 = 245;
    static constexpr int MODE_REMAKE_246_MULTIPLICATION_x2 = 246;
    static constexpr int MODE_REMAKE_247_MULTIPLICATION_x3 = 247;
    static constexpr int MODE_REMAKE_248_MULTIPLICATION_x4 = 248;
    static constexpr int MODE_REMAKE_249_MULTIPLICATION_x5 = 249;
    static constexpr int MODE_REMAKE_250_MULTIPLICATION_x6 = 250;
    static constexpr int MODE_REMAKE_251_MULTIPLICATION_x7 = 251;
    static constexpr int MODE_REMAKE_252_MULTIPLICATION_x8 = 252;
    static constexpr int MODE_REMAKE_253_MULTIPLICATION_x9 = 253;
    static constexpr int MODE_REMAKE_254_MULTIPLICATION_x10 = 254;
    static constexpr int MODE_REMAKE_255_MULTIPLICATION_x11 = 255;
    static constexpr int MODE_REMAKE_256_MULTIPLICATION_x12 = 256;
    static constexpr int MODE_REMAKE_257_MULTIPLICATION_100 = 257;
    static constexpr int MODE_REMAKE_258_MULTIPLICATION_100 = 258;
    static constexpr int MODE_REMAKE_259_MULTIPLICATION_100 = 259;
    static constexpr int MODE_REMAKE_260_DIVISION_100 = 260;
    static constexpr int MODE_REMAKE_261_DIVISION_100 = 261;
    static constexpr int MODE_REMAKE_262_DIVISION_100 = 262;
    static constexpr int MODE_REMAKE_263_10x10_1x = 263;
    static constexpr int MODE_REMAKE_264_10x10_2x = 264;
    static constexpr int MODE_REMAKE_265_10x10_3x = 265;
    static constexpr int MODE_REMAKE_266_10x10_4x = 266;
    static constexpr int MODE_REMAKE_267_10x10_5x = 267;
    static constexpr int MODE_REMAKE_268_10x10_6x = 268;
    static constexpr int MODE_REMAKE_269_10x10_7x = 269;
    static constexpr int MODE_REMAKE_270_10x10_8x = 270;
    static constexpr int MODE_REMAKE_271_10x10_9x = 271;
    static constexpr int MODE_REMAKE_272_10x10_10x = 272;
    static constexpr int MODE_REMAKE_273_10x10_x1 = 273;
    static constexpr int MODE_REMAKE_274_10x10_x2 = 274;
    static constexpr int MODE_REMAKE_275_10x10_x3 = 275;
    static constexpr int MODE_REMAKE_276_10x10_x4 = 276;
    static constexpr int MODE_REMAKE_277_10x10_x5 = 277;
    static constexpr int MODE_REMAKE_278_10x10_x6 = 278;
    static constexpr int MODE_REMAKE_279_10x10_x7 = 279;
    static constexpr int MODE_REMAKE_280_10x10_x8 = 280;
    static constexpr int MODE_REMAKE_281_10x10_x9 = 281;
    static constexpr int MODE_REMAKE_282_10x10_x10 = 282;

    // Opens both stores; the host's notation fields must already hold the language defaults.
    explicit GameEngine(IGameEngineHost& app);
    ~GameEngine() override;
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    // Settings store.
    void setSelectedApp(int selectedApp);
    int getSelectedApp() const;

    // Progress store. The setters refuse, on stderr, a task type outside 0-3 or a range outside 0-5: it
    // would point past the grid.
    void switchSharedObject();
    void initSharedObject();
    void inializeForBundle();
    void setGameTaskType(int taskType);
    int getGameTaskType() const;
    void setGameTaskRange(int taskRange);
    int getGameTaskRange() override;

    // Settings store.
    void setMathLocalization(int localizationValue);
    void setDecimalLocalization(int localizationValue);
    void firstBirdLaunched();
    void firstDezuzazCompleted();
    void firstTrickShotCompleted();

    // Why progress or settings are not on disk: the errno value of the last failed write of either store
    // (or of what keeps this run from writing them), 0 once their writes succeed again.
    int saveError() const;
    // Writes again a store whose last write failed (a full disk may have room now). Called when a screen
    // opens, and every few seconds by a timer of its own while a write keeps failing; the host hears
    // of it when saveError() changes.
    void retrySaves();
    static constexpr double SAVE_RETRY_DELAY_MS = 3000;

    // Levels of the current range and task type. A level outside 0-14 is reported on stderr: the getters
    // give 0 and the changes do nothing.
    bool hasGameProgress() const;
    void generateRandomGameProgress();
    void resetGameProgress(bool flush);
    void resetTotalNumberOfStars();
    void levelCompleted(int level);
    int getLevelNumberOfStars(int level) const;
    int getLevelNumberOfStartToUnlock(int level) const;
    int getLevelType(int level) const;
    int isLevelUnlocked(int level) const;
    void unlockLevel(int level);
    int getTotalNumberOfStars() const;
    int getTotalNumberOfStarsBundle(int storageSuffix) const;

    // Read directly by the physics games to decide on their first-time hints.
    bool mFirstBirdLaunched = false;
    bool mFirstDezuzazCompleted = false;
    bool mFirstTrickShotCompleted = false;
    // Length of the current trainer run, kept here for the game screen; never stored.
    int mNumberOfQuestions = 0;

  private:
    struct Store;

    void openSettingsStore();
    // Runs the retry timer while a write that may still succeed has failed, and stops it once none has.
    void watchSaves();
    void onRetryTimer(platform::Event& event);
    // Repairs the totals under `key` cell by cell, or creates them; true when the store changed.
    bool repairOrCreateTotals(const std::string& key);
    // The record of a level in the current range and task type; null, with a line on stderr naming the
    // operation, when the level is not one of 0-14.
    nlohmann::json* levelRecord(int level, const char* operation) const;
    // The star total of the current range and task type.
    nlohmann::json* currentTotal() const;
    std::string storageKey(const std::string& base) const;

    int mGameTaskRange = 0;
    int mGameTaskType = 0;
    const std::array<int, 4> mTaskTypes{0, 1, 2, 3};
    const std::array<int, 6> mTaskRanges{0, 1, 2, 3, 4, 5};
    std::unique_ptr<Store> mSO;
    std::unique_ptr<Store> mMultiAppSO;
    // The keys of the current level grid and star totals in the progress store: the stored arrays
    // themselves are the working copy, so whatever changes them reaches the next flush.
    std::string mGameProgress;
    std::string mTotalNumberOfStars;
    IGameEngineHost* mApp;
    const int mTotalNumberOfButtons = 15;
    const int mStarButtonIndex = 14;
    bool mSharedObjectInitialized = false;
    std::unique_ptr<platform::Timer> mRetryTimer;
    platform::ListenerScope mListeners;
};
