#include "workers/Vecl.h"

// Placeholder until the rule set for 8 is written.
bool Vecl::rb(int, int, bool) {
    return false;
}
