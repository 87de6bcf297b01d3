#include "workers/Vecl.h"

// Placeholders until the bay scanners are written.
void Vecl::ca(int, RegionList&, bool) {}
void Vecl::cb(int, RegionList&, bool) {}
void Vecl::cc(int, RegionList&, bool) {}
void Vecl::cd(int, RegionList&, bool) {}
void Vecl::ce(int, RegionList&, bool) {}
void Vecl::cf(int, RegionList&, bool) {}
void Vecl::cg(int, RegionList&, bool) {}
void Vecl::ch(int, RegionList&, bool) {}
Vecl::RegionRecord& Vecl::bg(Grid&, int, int, int, RegionRecord& pixelCounter) {
    return pixelCounter;
}
