#include "workers/Vecl.h"

// Placeholder until the rule set for 3 is written.
bool Vecl::rg(int, int, bool) {
    return false;
}
