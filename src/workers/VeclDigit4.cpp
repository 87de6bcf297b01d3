#include "workers/Vecl.h"

// Placeholder until the rule set for 4 is written.
bool Vecl::rf(int, int, bool) {
    return false;
}
