#include "workers/Vecl.h"

// Placeholder until the rule set for 7 is written.
bool Vecl::rc(int, int, bool) {
    return false;
}
