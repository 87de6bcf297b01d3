#include "workers/Vecl.h"

// Placeholders until the minus and comma checks are written.
int Vecl::ab() {
    return -1;
}
int Vecl::aa() {
    return -1;
}
