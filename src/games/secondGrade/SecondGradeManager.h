#pragma once

#include "games/TwoOperandsManagerBase.h"

// Two-number tasks of grade 2: addition and subtraction up to three digits, multiples of ten and a hundred,
// and the multiplication and division facts (a division reads mNumOperand1 : mNumOperand2 = mNumResult).
class SecondGradeManager : public TwoOperandsManagerBase {
  public:
    explicit SecondGradeManager(const TaskContext& context);

  private:
    bool drawRound(TaskKey& key) override;
    void drawMultiplesOf10Or100();
};
