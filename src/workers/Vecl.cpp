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
        s.areaResult = 100;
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
    s.boxLeft = record.topLeftX + 12;
    s.boxTop = record.topLeftY + 12;
    s.boxRight = record.bottomRightX - 12;
    s.boxBottom = record.bottomRightY - 12;
}

RecognitionReply Vecl::recognize(RecognitionRequest req) {
    RecognitionReply reply(9, -1);
    // The boards never send an empty list; it reads as "not recognised".
    if (req.empty()) {
        reply[0] = 10;
        reply[1] = 10;
        return reply;
    }
    request = std::move(req);
    reply[7] = ab();
    reply[8] = aa();

    const std::size_t n = request.size();
    if (n >= 7 || n == 0) {
        reply[0] = 10;
        reply[1] = 10;
        return reply;
    }

    // Up to two batches of three areas: slots 1-3 hold areas 1-3, then 4-6.
    for (std::size_t first = 0; first < n; first += 3) {
        mf();
        for (std::size_t k = 0; k < 3 && first + k < n; ++k)
            loadSlot(static_cast<int>(k) + 1, request[first + k]);
        mc();
        mb();
        for (std::size_t k = 0; k < 3; ++k) {
            const int result = slots[k].areaResult;
            if (result == 100)
                continue;
            reply[first + k + 1] = result;
            if (result == 10)
                reply[0] = 10;
        }
    }
    return reply;
}
