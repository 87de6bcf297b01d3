#include "workers/Vecl.h"

// Placeholder until the rule set for 5 is written.
bool Vecl::re(int, int, bool) {
    return false;
}
