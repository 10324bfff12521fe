#pragma once

// Short texts written beside the nodes of a drawing (a distance, a degree): where each one stands
// so that it keeps clear of the lines, the labels, the node marks and the other such texts where
// the drawing leaves room.

#include "zeichnung/Anordnung.h"

#include <vector>

namespace zeichnung {

/// Per node k of `bild` (at index k - 1) the box of a text `breiten[k - 1]` pixels wide and one
/// label line high, touching the node's mark from outside; a box of width 0 where the width is 0
/// or missing. Of twelve places around the node the first that meets nothing is taken, else the
/// one that meets the fewest lines, labels, node marks and earlier boxes.
std::vector<Rechteck> Beischriften(const Bild &bild, const std::vector<double> &breiten);

} // namespace zeichnung
