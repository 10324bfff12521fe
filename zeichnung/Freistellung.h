#pragma once

// A drawing whose nodes keep their places (dragged, or kept through an edit of the lists) can have
// a line run through a node that it does not end at, where it reads as two edges of that node.

#include "zeichnung/Bild.h"

#include <vector>

namespace zeichnung {

/// The places of the nodes of `bild` (node number k at k - 1) with every node that an arc other
/// than its own passes through, its mark and the least gap of the layout, moved to the nearest free
/// place inside the room of the drawing (see FreiePlaetze). Empty when no arc passes such a node.
std::vector<Punkt> FreigestellteKnoten(const Bild &bild);

} // namespace zeichnung
