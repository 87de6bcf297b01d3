#pragma once

#include "games/TaskManagerBase.h"

// A decimal with one to three places, to be rounded to a whole number, to tenths or to hundredths.
class NumNumManager : public TaskManagerBase {
  public:
    explicit NumNumManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    // The whole part and thousandths of a decimal, rounded half up to `places` decimals (0 to 3), worked on
    // the digits: a double such as 1.005 x 100 lies just below its half and would round down.
    static double roundHalfUp(int whole, int thousandths, int places);

    // The number shown.
    double mNumOperand1;
    // It rounded: the number the child writes.
    double mNumResult;

  private:
    bool drawRound(TaskKey& key);
    // A fraction's last digit is never 0.
    static int withoutTrailingZero(int digits) { return digits % 10 == 0 ? digits + 1 : digits; }
};
