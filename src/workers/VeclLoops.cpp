#include "workers/Vecl.h"

// Placeholders until the loop finder is written.
void Vecl::cm(int) {}
void Vecl::cl(Grid&) {}
Vecl::RegionRecord& Vecl::ck(Grid&, int, int, RegionRecord& pixelCounter) {
    return pixelCounter;
}
bool Vecl::cj(const RegionRecord&, int) const {
    return true;
}
