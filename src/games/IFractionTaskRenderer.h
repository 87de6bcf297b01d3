#pragma once

#include "games/ITaskRenderer.h"

#include <memory>

class Operand;

// The renderer of a task whose answer is a fraction written on the fraction boards. Its managers colour
// the entered parts themselves, so the part sprites are public; a renderer leaves null the ones its
// layout lacks.
class IFractionTaskRenderer : public ITaskRenderer {
  public:
    // Whether the whole-part board is offered for the answer; the manager sets it.
    bool mWithLeftInput = true;

    std::shared_ptr<Operand> mLFracLeftOperand;
    std::shared_ptr<Operand> mLFracTopOperand;
    std::shared_ptr<Operand> mLFracBottomOperand;
    std::shared_ptr<Operand> mRFracLeftOperand;
    std::shared_ptr<Operand> mRFracTopOperand;
    std::shared_ptr<Operand> mRFracBottomOperand;
    std::shared_ptr<Operand> mResFracLeftOperand;
    std::shared_ptr<Operand> mResFracTopOperand;
    std::shared_ptr<Operand> mResFracBottomOperand;
};
