#pragma once

#include "Canvas.h"

// Motifs that several families share: stars, the bird, targets, padlocks, arrows.
namespace assetgen::shapes {

// A five-pointed star with rounded points: filled, then outlined.
void roundStar(const Canvas& c, double cx, double cy, double outer, Rgb fill, Rgb edge, double edgeWidth);
// The same star as a path only (for cut-outs and single-colour images).
void roundStarPath(const Canvas& c, double cx, double cy, double outer);

// The game's bird, body radius r, centred at (cx, cy), looking right (or left when mirrored).
void bird(const Canvas& c, double cx, double cy, double r, bool mirrored = false);

// A target box with a bullseye, side `size`, top-left at (x, y).
void targetBox(const Canvas& c, double x, double y, double size);
// Concentric red and white rings.
void bullseye(const Canvas& c, double cx, double cy, double r);

// A flying saucer with a bullseye on its dome, filling the w x h box at (x, y).
void saucer(const Canvas& c, double x, double y, double w, double h);

// A padlock whose body is w wide, top-left of the shackle at (x, y).
void padlock(const Canvas& c, double x, double y, double w, Rgb body, Rgb detail);

// A wooden Y-shaped sling: fork tips at y0, the fork's joint at yJoint, the post's foot at yFoot.
void woodenSling(const Canvas& c, double cx, double halfSpread, double y0, double yJoint, double yFoot,
                 double armWidth);

// Path of a thick arrow from (x0, y0) to (x1, y1), head included, as a stroke of `width`.
void arrow(const Canvas& c, double x0, double y0, double x1, double y1, double width, double head);

// A fluffy cloud of overlapping circles inside the w x h box at (x, y).
void cloudPath(const Canvas& c, double x, double y, double w, double h);

// Pre-image of a palette colour under the level screen's colour transform (red x1.1 + 121,
// green x1.2 - 113, blue x1.2 - 135): drawing in it gives that colour on screen.
Rgb levelScreenSource(Rgb onScreen);

} // namespace assetgen::shapes
