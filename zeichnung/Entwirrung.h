#pragma once

// Untangling: a stress drawing of a planar graph often has a few crossings that stress alone never
// takes away, since a node would have to pass through a line. Single nodes jump to places with
// fewer crossings instead.

#include "zeichnung/Platznetz.h"

namespace zeichnung::frisch {

/// Takes crossings away by moving one node at a time: to the middle of its neighbours, to its
/// mirror image across a line that one of its lines crosses, or to one of a ring of places around
/// the middle of its neighbours, whichever has the fewest crossings at the node, then the least
/// stress; a move is made only when it takes a crossing away.
Plaetze Entwirrt(const Netz &netz, Plaetze p, const Matrix &d, const Matrix &w);

} // namespace zeichnung::frisch
