/*
 * Drives one recognition from request to reply and owns the resets around it. recognize() lets
 * ab() and aa() take the minus and comma out of the request, then feeds the remaining areas
 * through the three slots in batches: mf() resets, loadSlot() fills, mc() and mb() do the reading,
 * and the slot results are copied into the reply. The slots are shared state, so one object
 * handles one request at a time.
 */
#include "workers/Vecl.h"

#include <stdexcept>
#include <utility>

Vecl::Vecl(TraceSink trace) : mTrace(std::move(trace)) {
    me();
    md();
}

Vecl::AreaSlot& Vecl::slot(int area) {
    if (area < 1 || area > 3)
        throw std::out_of_range("Vecl: slot " + std::to_string(area));
    return slots[static_cast<std::size_t>(area - 1)];
}

const Vecl::AreaSlot& Vecl::slot(int area) const {
    if (area < 1 || area > 3)
        throw std::out_of_range("Vecl: slot " + std::to_string(area));
    return slots[static_cast<std::size_t>(area - 1)];
}

Vecl::Grid& Vecl::grid(int area) {
    switch (area) {
    case 1:
    case 2:
    case 3:
        return slot(area).areaGrid;
    case 4:
        return thickGrid1;
    case 5:
        return thickGrid3;
    case 6:
        return thickGrid4;
    default:
        throw std::out_of_range("Vecl: grid " + std::to_string(area));
    }
}

void Vecl::trace(const std::string& line) const {
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (mTrace)
        mTrace(line);
}

void Vecl::mf() {
    for (AreaSlot& s : slots) {
        s.strokes.clear();
        s.strokeCount = 0;
        s.boxLeft = 9999;
        s.boxTop = 9999;
        s.boxRight = 0;
        s.boxBottom = 0;
        s.curvature = 0;
        s.areaResult = AREA_NO_RESULT;
    }
    me();
}

void Vecl::me() {
    for (AreaSlot& s : slots)
        for (auto& column : s.areaGrid)
            column.fill(CELL_BACKGROUND);
}

void Vecl::md() {
    for (RegionList* list :
         {&leftBays, &rightBays, &topBays, &bottomBays, &upperLeftBays, &lowerRightBays, &upperRightBays,
          &lowerLeftBays, &bigLoops, &smallLoops, &loopsAt3, &loopsAt4, &newLoopsAt4})
        *list = RegionList();
}

void Vecl::loadSlot(int area, const AreaRecord& record) {
    AreaSlot& s = slot(area);
    s.strokes = record.vectors;
    s.strokeCount = static_cast<int>(record.vectors.size());
    // Takes the padding off again: a box from 88 to 162 becomes 100 to 150.
    s.boxLeft = record.topLeftX + AREA_PADDING;
    s.boxTop = record.topLeftY + AREA_PADDING;
    s.boxRight = record.bottomRightX - AREA_PADDING;
    s.boxBottom = record.bottomRightY - AREA_PADDING;
}

RecognitionReply Vecl::recognize(RecognitionRequest req) {
    RecognitionReply reply(REPLY_SIZE, REPLY_NONE);
    // The boards never send an empty list; it reads as "not recognised".
    if (req.empty()) {
        reply[REPLY_STATUS] = REPLY_NOT_RECOGNISED;
        reply[REPLY_FIRST_DIGIT] = REPLY_NOT_RECOGNISED;
        return reply;
    }
    request = std::move(req);
    // Both checks may remove an area from the member copy, so they come before the count is taken:
    // seven areas with a leading minus leave six, which still fit.
    reply[REPLY_MINUS] = ab();
    reply[REPLY_COMMA] = aa();

    const std::size_t n = request.size();
    // Zero is possible here only when the checks removed the last area; the minus and comma slots
    // keep their values in this reply.
    if (n > REPLY_MAX_AREAS || n == 0) {
        reply[REPLY_STATUS] = REPLY_NOT_RECOGNISED;
        reply[REPLY_FIRST_DIGIT] = REPLY_NOT_RECOGNISED;
        return reply;
    }

    // Up to two batches of three areas: slots 1-3 hold areas 1-3, then 4-6.
    for (std::size_t first = 0; first < n; first += 3) {
        // Without this reset a short second batch would still hold strokes and results of the
        // first.
        mf();
        for (std::size_t k = 0; k < 3 && first + k < n; ++k)
            loadSlot(static_cast<int>(k) + 1, request[first + k]);
        mc();
        mb();
        for (std::size_t k = 0; k < 3; ++k) {
            const int result = slots[k].areaResult;
            if (result == AREA_NO_RESULT)
                continue;
            // In the second batch first is 3, so k = 1 writes reply slot 5, the digit of area 5.
            reply[REPLY_FIRST_DIGIT + first + k] = result;
            // One unreadable area marks the whole reply, yet the digits of the others stay in
            // their slots.
            if (result == REPLY_NOT_RECOGNISED)
                reply[REPLY_STATUS] = REPLY_NOT_RECOGNISED;
        }
    }
    return reply;
}
