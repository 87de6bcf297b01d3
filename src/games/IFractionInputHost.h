#pragma once

#include <memory>

namespace platform {
class SimpleButton;
}

// What the fraction renderers need of the game screen, which implements it: which fraction board is
// open, the three buttons that open them, the flags that defer showing those buttons, and the hand-over
// of an answer whose entered parts are complete.
class IFractionInputHost {
  public:
    static constexpr unsigned FRAC_BOARD_NONE = 0;
    static constexpr unsigned FRAC_BOARD_TOP = 1;
    static constexpr unsigned FRAC_BOARD_BOTTOM = 2;
    static constexpr unsigned FRAC_BOARD_LEFT = 3;

    virtual ~IFractionInputHost() = default;

    // Closes the open board and has the installed manager judge the entered parts.
    virtual void processFractionInput() = 0;

    // The open board, FRAC_BOARD_NONE when none is.
    unsigned mCurrentFracBoard = FRAC_BOARD_NONE;
    // The renderers place these and set their visibility; the game screen makes them.
    std::shared_ptr<platform::SimpleButton> mBtnFracInputLeft, mBtnFracInputTop, mBtnFracInputBottom;
    // Set while a task is shown before answer input is enabled: the renderers then flag the buttons to
    // show in place of showing them.
    bool mDontEnableFracInputButtonsOnStep5 = false;
    bool mShowFracInputTopOnEnableAnswerInput = false;
    bool mShowFracInputBottomOnEnableAnswerInput = false;
    bool mShowFracInputLeftOnEnableAnswerInput = false;
};
