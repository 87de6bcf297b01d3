#pragma once

#include "Canvas.h"

#include <functional>
#include <map>
#include <string>

namespace assetgen {

// How to draw one image: its size and the routine that paints it onto a transparent canvas.
struct ImageArt {
    int width = 0;
    int height = 0;
    std::function<void(Canvas&)> draw;
};

// Every image the generator knows, by the name of its asset entry (registry constant or, for the
// images outside the registry, the identifier).
using ArtCatalogue = std::map<std::string, ImageArt>;

// One routine per family of images; each adds its family to the catalogue.
void addGlyphArt(ArtCatalogue& art);
void addLevelButtonArt(ArtCatalogue& art);
void addControlArt(ArtCatalogue& art);
void addSelectionArt(ArtCatalogue& art);
void addPhysicsArt(ArtCatalogue& art);
void addSceneArt(ArtCatalogue& art);
void addDragDropArt(ArtCatalogue& art);

ArtCatalogue buildArtCatalogue();

// Draws one image of the catalogue into a new canvas.
Canvas renderArt(const ImageArt& art);

} // namespace assetgen
