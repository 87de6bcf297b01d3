/*
 * Positions, draws and hides the glyphs of a task row for the renderers, keeping no state of its
 * own. Numbers and signs have to be drawn before pack runs, because it steps along by their
 * displayed widths.
 */
#include "games/TaskRow.h"

#include "platform/Sprite.h"
#include "renderer/Operand.h"
#include "workers/RecognitionMessages.h"

#include <cstddef>

namespace TaskRow {

void insert(platform::Sprite& gameView, std::initializer_list<std::shared_ptr<Operand>> operands) {
    for (const auto& operand : operands)
        gameView.addChildAt(operand, 1);
}

void drawSign(Operand& operand, int sign) {
    operand.setValue(sign, -1, -1, -1, -1, -1, false, false, -1, -1);
}

void place(Operand& operand, double x, double y) {
    operand.setX(x);
    operand.setY(y);
}

double pack(double x, double y, std::initializer_list<Operand*> operands) {
    for (Operand* operand : operands) {
        place(*operand, x, y);
        x += operand->width();
    }
    return x;
}

void parkAnswer(Operand& answer, double y) {
    place(answer, 0, y);
    answer.clear();
    answer.setVisible(false);
}

void drawReply(Operand& answer, const std::vector<int>& result, bool showInRed, bool showInGreen) {
    auto slot = [&result](std::size_t i) { return i < result.size() ? result[i] : REPLY_NONE; };
    answer.setValue(slot(REPLY_FIRST_DIGIT), slot(2), slot(3), slot(4), slot(5), slot(REPLY_LAST_DIGIT),
                    showInRed, showInGreen, slot(REPLY_MINUS), slot(REPLY_COMMA));
}

bool followPen(double x, double& currentX, double maxX) {
    // With currentX 100 and maxX 300, a pen at 165 changes nothing, one at 180 moves currentX to
    // 120, and one at 400 would give 340 and is held at 300. From there the second test stops
    // further moves.
    if (!(currentX < x - 70 && currentX < maxX))
        return false;
    currentX = x - 60;
    if (currentX > maxX)
        currentX = maxX;
    return true;
}

} // namespace TaskRow
