#include "workers/Vecl.h"

// Placeholder until the rule set for 0 is written.
bool Vecl::rj(int, int, bool) {
    return false;
}
