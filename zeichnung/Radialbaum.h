#pragma once

// A tree drawn as a tree: the radial drawing, a start for stress majorization that has no crossing
// and spreads the subtrees evenly.

#include "zeichnung/Platznetz.h"

namespace zeichnung::frisch {

/// A radial drawing of a tree, every line of length 1: the root (a middle node of a longest path)
/// in the centre, every subtree in a wedge as wide as its share of the leaves.
Plaetze Radial(const Netz &netz);

} // namespace zeichnung::frisch
