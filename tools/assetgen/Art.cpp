/*
 * Collects seven families of image recipes in one catalogue keyed by name, and paints a single
 * recipe onto a canvas of its size.
 */
#include "Art.h"

namespace assetgen {

ArtCatalogue buildArtCatalogue() {
    ArtCatalogue art;
    addGlyphArt(art);
    addLevelButtonArt(art);
    addControlArt(art);
    addSelectionArt(art);
    addPhysicsArt(art);
    addSceneArt(art);
    addDragDropArt(art);
    return art;
}

Canvas renderArt(const ImageArt& art) {
    Canvas canvas(art.width, art.height);
    // The recipe needs a draw routine: calling an empty std::function throws.
    art.draw(canvas);
    return canvas;
}

} // namespace assetgen
