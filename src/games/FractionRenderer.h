#pragma once

#include "games/IFractionInputHost.h"
#include "games/IFractionTaskRenderer.h"
#include "renderer/Operand.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace platform {
class Bitmap;
class DisplayObject;
class Sprite;
} // namespace platform
class Fraction;
class FractionTaskManagerBase;
class IGameEngineHost;

// What the renderers of a fraction answer share: a row that never shifts, and the answer written part by
// part on the fraction boards. Each reply of the open board is stored in the manager's entered parts and
// drawn; as soon as the entered parts have the value of the answer the game screen is handed the answer
// (processFractionInput), so a right answer needs no closing of the board.
class FractionRenderer : public IFractionTaskRenderer {
  public:
    ~FractionRenderer() override = default;

    void step2HideTask() override;
    void step6OnBoardPaint(double) final {}
    void step7PositionShiftableObjects() final {}
    void step8SetAnswerValue(const std::vector<int>& result, bool showInRed, bool showInGreen) override;
    void step9SetFinalPositionAndShowAnswer() override;
    void step10HideIncorrectAnswer() override;

    // A reply that holds no written symbol (the recogniser had no request waiting).
    static bool holdsNoSymbol(const std::vector<int>& result);
    // A reply with a symbol that was not recognised, wherever it stands: a part read from it would be
    // a different number.
    static bool notRecognised(const std::vector<int>& result);

    std::shared_ptr<Operand> mOperator;
    std::shared_ptr<Operand> mEquals;
    // The fraction bars; null where the row has no such fraction.
    std::shared_ptr<platform::Bitmap> mLFracSeparator;
    std::shared_ptr<platform::Bitmap> mRFracSeparator;
    std::shared_ptr<platform::Bitmap> mResFracSeparator;
    double TASK_POSITION_LEFT = 0;
    double TASK_POSITION_TOP = 0;
    double mGap = 15;
    // Between an input button and the answer's bar when a button is taller than the glyphs leave room for.
    double mHalfGap = 7;
    double mDefaultSeparatorWidth = 103;
    double mFracInputButtonSize = 103;
    double mOperandHeight = 131;
    double mOperandHeightDefault = 131;
    IGameEngineHost& mApp;
    // The game screen: the parent of the row, and the fraction boards' side of it.
    platform::Sprite& mGameView;
    IFractionInputHost& mInput;

  protected:
    // The fraction the child writes: its sprites and the value it must have.
    struct Answer {
        Operand* left = nullptr;
        Operand* top = nullptr;
        Operand* bottom = nullptr;
        platform::Bitmap* bar = nullptr;
        const Fraction* target = nullptr;
    };
    // The three sprites of a fraction shown in the row, with its bar.
    struct Sprites {
        Operand* left;
        Operand* top;
        platform::Bitmap* bar;
        Operand* bottom;
    };

    FractionRenderer(FractionTaskManagerBase& parts, platform::Sprite& gameView, IFractionInputHost& input,
                     IGameEngineHost& app);

    // False when the task names no fraction to write; the reply is then only stored.
    virtual bool answer(Answer& out) const = 0;
    // After the answer is placed: what moves with it. barX and barWidth: the answer's bar.
    virtual void placeRest(double barX, double barWidth);

    static std::shared_ptr<platform::Bitmap> newBar();
    // The sprites of "a b/c op d e/f = g h/i", made and added to the row in that order.
    void initializeTwoFractionRow();
    // Keeps the row's objects, in order, for hiding, and puts them onto the game screen that way.
    void addRow(std::initializer_list<std::shared_ptr<platform::DisplayObject>> objects);
    // The top of the row and the height of a glyph line for this task.
    void setRowPosition(double top, bool scaled);
    static void drawFraction(Operand& left, Operand& top, Operand& bottom, const Fraction& f);
    // From x: the whole part when not 0, then the bar's place with numerator and denominator centred over
    // the wider of the two. Returns that width; x ends at the bar.
    static double placeFractionX(const Sprites& f, double whole, double& x);
    // The whole part at the row's top, the bar at barY, numerator above and denominator under it.
    void placeFractionY(const Sprites& f, double barY) const;
    // The empty answer from x: the whole-number button, the bar at barY and the numerator and denominator
    // buttons centred on their bands. Returns the bar's x.
    double layOutAnswerGap(const Answer& a, double x, double barY);
    // Clears the answer's parts and puts them on their lines.
    void parkAnswer(const Answer& a, double barY) const;
    // Shows the input buttons, or flags them for the game screen when it enables input later.
    void offerInputButtons(bool withLeft);
    // The row's bar under the glyph line: all of a task's fractions share it.
    double barY(const platform::Bitmap& bar) const;

    FractionTaskManagerBase& mParts;
    std::vector<std::shared_ptr<platform::DisplayObject>> mRow;

  private:
    struct Part {
        double& value;
        bool& entered;
        bool& error;
    };
    // The entered part of a board (1-3) and its sprite; null for any other board.
    Part part(unsigned board) const;
    static Operand* sprite(const Answer& a, unsigned board);
    bool anyRecognitionError() const;
    // Hands the answer over, then takes the input buttons away.
    void complete(const Answer& a, bool fromReply);
    void takeRedOff(const Answer& a, unsigned exceptBoard);
};
