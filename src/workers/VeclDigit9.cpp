#include "workers/Vecl.h"

// Placeholder until the rule set for 9 is written.
bool Vecl::ra(int, int, bool, bool) {
    return false;
}
