#include "workers/Vecl.h"

// Placeholders until the window and band tests are written.
bool Vecl::ad(int, const RegionRecord&, bool, bool, double, double, double, double) const {
    return false;
}
unsigned Vecl::bf(int, const RegionList&, bool, bool, double, double, double, double) const {
    return 0;
}
bool Vecl::ae(int, int, double, bool) const {
    return false;
}
bool Vecl::af(int, int, double, bool) const {
    return false;
}
bool Vecl::bc(int) const {
    return false;
}
bool Vecl::bb(int) const {
    return false;
}
