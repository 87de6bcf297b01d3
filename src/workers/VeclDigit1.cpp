#include "workers/Vecl.h"

// Placeholder until the rule set for 1 is written.
bool Vecl::ri(int, int, bool, bool) {
    return false;
}
