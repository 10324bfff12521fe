#pragma once

// The shape of a drawing: turned upright, pressed to at most 2:1, moved into the unit square, and
// put on a fine grid so that it comes out the same on every machine. None of these adds a crossing.

#include "zeichnung/Platznetz.h"

namespace zeichnung::frisch {

/// How much longer the long side of the places' box is than the short one.
double Seitenverhaeltnis(const Plaetze &p);

/// The places turned, in steps of 5 degrees, so that their box is as square as may be, and wider
/// than tall when it cannot be square.
Plaetze Aufgerichtet(const Plaetze &p);

/// The places moved and scaled so that the middle of their box is the origin and the box fills
/// the square from -1 to 1 along its longer side: the drawing uses the room the layout gives it.
Plaetze ImQuadrat(Plaetze p);

/// The places on a fine grid. Sine and cosine may differ in their last bit from one library to the
/// next (the web page's and graphen-cli's), and the evening's many choices would carry such a bit
/// far: on the grid it is gone, and the evening, which adds, multiplies and takes square roots only,
/// comes out the same everywhere.
Plaetze Gerastert(Plaetze p);

/// A box longer than 2:1 pressed to 2:1 along its long side: an affine map, which keeps every
/// crossing and every freedom from crossings.
Plaetze Gestaucht(Plaetze p);

} // namespace zeichnung::frisch
