#pragma once

#include "games/TwoOperandsManagerBase.h"

// Two-number tasks of grade 3: addition and subtraction up to five digits, complete-the-sentence tasks,
// multiplication and division facts and with numbers ending in zeros, the multiply-by and divide-by drills,
// and addition and subtraction of decimals.
class ThirdGradeManager : public TwoOperandsManagerBase {
  public:
    explicit ThirdGradeManager(const TaskContext& context);

  private:
    bool drawRound(TaskKey& key) override;
    // 2, 3, 4, 5 or 10 by one draw.
    int drawFactorOf2To5Or10();
    // 6, 7, 8 or 9 by one draw.
    int drawFactorOf6To9();
    void drawDecimals(bool subtract);
};
