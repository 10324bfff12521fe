#pragma once

// Short texts written beside the nodes or the arcs of a drawing (a distance, a degree, why an
// edge was refused): where each one stands so that it keeps clear of the lines, the labels, the
// node marks and the other such texts where the drawing leaves room.

#include "zeichnung/Bild.h"

#include <vector>

namespace zeichnung {

/// Per node k of `bild` (at index k - 1) the box of a text `breiten[k - 1]` pixels wide and one
/// label line high, touching the node's mark from outside; a box of width 0 where the width is 0
/// or missing. Of twelve places around the node the first that meets nothing is taken, else the
/// one that meets the fewest lines, labels (weights and the boxes of step numbers), node marks and
/// earlier boxes.
std::vector<Rechteck> Beischriften(const Bild &bild, const std::vector<double> &breiten);

/// The box of a text `breite` pixels wide and one label line high beside the weight of arc
/// `bogen` of `bild`: of eight places around the weight box (under, over, right, left, then the
/// corners) the first that meets nothing, else the one that meets the fewest lines, labels, node
/// marks and boxes of `andere` (texts already placed, boxes of width 0 counting for none). An
/// empty box when there is no such arc or the width is not positive.
Rechteck Bogenbeischrift(const Bild &bild, int bogen, double breite, const std::vector<Rechteck> &andere);

} // namespace zeichnung
