#pragma once

// Which part of a drawing a point of the scene hits.

#include "zeichnung/Bild.h"
#include "zeichnung/Geometrie.h"

namespace zeichnung {

/// The arc whose curve passes nearest to `punkt`, as an index into `bild.Boegen`, when it passes
/// within `abstand`; -1 when none does. Arcs of equal distance: the one drawn last (the higher
/// index), as it lies on top.
int BogenBei(const Bild &bild, Punkt punkt, double abstand);

} // namespace zeichnung
