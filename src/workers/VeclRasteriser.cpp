#include "workers/Vecl.h"

// Placeholder until the rasteriser is written.
void Vecl::mc() {}
