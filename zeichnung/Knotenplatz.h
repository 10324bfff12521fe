#pragma once

// Node places as unit places (at most 1 from the origin, scaled and moved by the layout): the
// circle in node order and the count of crossings of the straight lines between joined nodes. The
// places of a fresh drawing come from zeichnung/Frischplatz.h; where a node goes whose kept place
// a line runs through, from zeichnung/Freiplatz.h.

#include "zeichnung/Geometrie.h"

#include <utility>
#include <vector>

namespace zeichnung {

/// Two different nodes joined by at least one edge, as node numbers 1..n.
using Knotenpaar = std::pair<int, int>;

/// The places of n nodes on the unit circle in node order, node 1 at the top, clockwise.
std::vector<Punkt> Kreisplaetze(int n);

/// The number of pairs of the straight lines between joined nodes that cross: they share no node
/// and meet, or one runs through the other's end node.
int Kreuzungen(const std::vector<Punkt> &plaetze, const std::vector<Knotenpaar> &paare);

} // namespace zeichnung
