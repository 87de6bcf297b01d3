#pragma once

// A number rounded to `places` decimals (0-15) the way the runtime's fixed-point formatting does:
// half away from zero, decided on the decimal digits of the double, locale-independent.
double roundToPlaces(double value, int places);
