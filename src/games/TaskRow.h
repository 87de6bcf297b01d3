#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

namespace platform {
class Sprite;
}
class Operand;

// Steps the task renderers share in laying out their rows of glyphs.
namespace TaskRow {

// Each goes directly above the game screen's bottom child, one after another, so the last lies lowest.
void insert(platform::Sprite& gameView, std::initializer_list<std::shared_ptr<Operand>> operands);
// A sign alone: no minus, no separator, the normal colour.
void drawSign(Operand& operand, int sign);
void place(Operand& operand, double x, double y);
// Side by side from x, each at the previous one's x plus its displayed width; returns where the row ends.
double pack(double x, double y, std::initializer_list<Operand*> operands);
// The missing number waits empty and hidden at the row's start.
void parkAnswer(Operand& answer, double y);
// Draws a recognition reply: digit slots 1-6, minus flag 7, comma index 8; a slot the reply lacks is -1.
void drawReply(Operand& answer, const std::vector<int>& result, bool showInRed, bool showInGreen);
// Keeps the part right of the gap 40 px ahead of the pen (board x, design x + 100), moving it only once the
// pen comes within 30 px and never past maxX. True when currentX changed. NaN fields never move.
bool followPen(double x, double& currentX, double maxX);

} // namespace TaskRow
