#pragma once

#include "games/TaskManagerBase.h"

class ThreeNumbersRenderer;

// a op b = c for whole-number division, decimal arithmetic, signed numbers and the drill topics. Which
// number is open is chosen once per task, before the draws; some drills fix it themselves.
class ThreeNumbersManager : public TaskManagerBase {
  public:
    explicit ThreeNumbersManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    // mNumOperand1 op mNumOperand2 = mNumResult; decimals carry at most six places, signed tasks may be
    // negative.
    double mNumOperand1;
    double mNumOperand2;
    double mNumResult;

  private:
    // False when the mode has no recipe here: then nothing is drawn.
    bool drawRecipe();
    bool drawDivision(int mode);
    bool drawDecimals(int mode);
    bool drawSigned(int mode);
    bool drawDrill(int mode);
    void drawDecimalByPowerOf10(bool multiply);

    void sign(int glyph);
    void setTask(double operand1, double operand2, double result);
    // A whole part from 0 to wholeMost plus a fraction part from 1 to fractionMost over scale, drawn in
    // that order.
    double drawDecimal(int wholeMost, int fractionMost, double scale);
    // Negates the first number below 0.5; the second below 0.5 after a negative first, 0.7 after a positive.
    void drawSigns(double& first, double& second);
    // The range's number of a drill topic.
    int rangeValue() const;

    // The renderer made for this manager, also held as mNativeTaskRenderer: a written second number is
    // redrawn into its gap before the answer is coloured.
    ThreeNumbersRenderer* mThreeNumbersRenderer = nullptr;
};
