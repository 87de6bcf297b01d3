#include "workers/Vecl.h"

// Placeholder until the feature run exists: every loaded slot reads as "not a digit".
void Vecl::mb() {
    for (AreaSlot& s : slots)
        if (s.strokeCount >= 1)
            s.areaResult = 10;
}

int Vecl::ma(int, int) {
    md();
    return 10;
}
