#include "workers/Vecl.h"

// Placeholder until the rule set for 6 is written.
bool Vecl::rd(int, int, bool) {
    return false;
}
