#pragma once

// The option model in AppSettings as one line of text, so that a test can state a whole model at once:
//   ranges n2 w180 1:'10'@40=10 2:'20'@40=20 | types hidden n0 w172 | scale 1
// Each used slot shows its number, and with simple titles its title, font size and (when set) int value.

#include "app/AppSettings.h"

#include <array>
#include <sstream>
#include <string>

namespace testsupport {

inline std::string optionModel() {
    using S = AppSettings;
    std::ostringstream s;
    s << "ranges" << (S::HIDE_TASK_RANGE_BUTTONS ? " hidden" : "") << " n" << S::NUMBER_OF_RANGES << " w"
      << S::RANGE_BUTTON_WIDTH;
    const std::array<bool, 6> useRange{S::USE_RANGE_1, S::USE_RANGE_2, S::USE_RANGE_3,
                                       S::USE_RANGE_4, S::USE_RANGE_5, S::USE_RANGE_6};
    const std::array<std::string, 6> rangeTitle{S::RANGE_1_TITLE, S::RANGE_2_TITLE, S::RANGE_3_TITLE,
                                                S::RANGE_4_TITLE, S::RANGE_5_TITLE, S::RANGE_6_TITLE};
    const std::array<double, 6> rangeFont{S::RANGE_1_FONT_SIZE, S::RANGE_2_FONT_SIZE, S::RANGE_3_FONT_SIZE,
                                          S::RANGE_4_FONT_SIZE, S::RANGE_5_FONT_SIZE, S::RANGE_6_FONT_SIZE};
    const std::array<int, 6> rangeInt{S::RANGE_1_INT_VALUE, S::RANGE_2_INT_VALUE, S::RANGE_3_INT_VALUE,
                                      S::RANGE_4_INT_VALUE, S::RANGE_5_INT_VALUE, S::RANGE_6_INT_VALUE};
    for (std::size_t i = 0; i < 6; ++i) {
        if (!useRange[i])
            continue;
        s << " " << i + 1;
        if (S::RENDER_SIMPLE_RANGES) {
            s << ":'" << rangeTitle[i] << "'@" << rangeFont[i];
            if (rangeInt[i] != 0)
                s << "=" << rangeInt[i];
        }
    }
    s << " | types" << (S::HIDE_TASK_TYPE_BUTTONS ? " hidden" : "") << " n" << S::NUMBER_OF_TASK_TYPES << " w"
      << S::TYPE_BUTTON_WIDTH;
    const std::array<bool, 4> useType{S::USE_TASK_TYPE_1, S::USE_TASK_TYPE_2, S::USE_TASK_TYPE_3,
                                      S::USE_TASK_TYPE_4};
    const std::array<std::string, 4> typeTitle{S::TYPE_1_TITLE, S::TYPE_2_TITLE, S::TYPE_3_TITLE,
                                               S::TYPE_4_TITLE};
    const std::array<double, 4> typeFont{S::TYPE_1_FONT_SIZE, S::TYPE_2_FONT_SIZE, S::TYPE_3_FONT_SIZE,
                                         S::TYPE_4_FONT_SIZE};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!useType[i])
            continue;
        s << " " << i + 1;
        if (S::RENDER_SIMPLE_TYPES)
            s << ":'" << typeTitle[i] << "'@" << typeFont[i];
    }
    s << " | scale " << S::REDUCED_RENDERING_SCALE;
    return s.str();
}

// The reset model every topic starts from.
inline constexpr const char* kResetOptionModel = "ranges hidden n0 w138 | types hidden n0 w172 | scale 1";

} // namespace testsupport
