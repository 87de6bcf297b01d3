#pragma once

// Internal to the platform layer: the one pango context all text is laid out in. Its metrics are
// unhinted, so a text measures the same at every scale the stage is drawn at.

#include <pango/pangocairo.h>

namespace platform {

class TextEngine {
  public:
    static PangoContext* context();
    // Fonts were registered: layouts made from now on see them.
    static void fontsChanged();
};

} // namespace platform
