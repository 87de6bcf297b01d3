/*
 * Lazily builds one process-wide pango context that every caller shares, and tells its font map
 * when the set of fonts has changed.
 */
#include "platform/internal/TextEngine.h"

#include <pango/pangofc-fontmap.h>

namespace platform {

namespace {
// Both stay null until the first context() call and are never released here.
PangoFontMap* gFontMap = nullptr;
PangoContext* gContext = nullptr;
} // namespace

PangoContext* TextEngine::context() {
    if (!gContext) {
        gFontMap = pango_cairo_font_map_new();
        gContext = pango_font_map_create_context(gFontMap);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(gContext, options);
        cairo_font_options_destroy(options);
        // Glyph positions keep their fractions, since rounding them would bring back
        // scale-dependent widths.
        pango_context_set_round_glyph_positions(gContext, FALSE);
    }
    return gContext;
}

void TextEngine::fontsChanged() {
    // Before the first context() call there is no map to notify.
    if (gFontMap && PANGO_IS_FC_FONT_MAP(gFontMap))
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(gFontMap));
}

} // namespace platform
