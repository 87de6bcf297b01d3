#include "workers/Vecl.h"

// Placeholder until the rule set for 2 is written.
bool Vecl::rh(int, int, bool) {
    return false;
}
