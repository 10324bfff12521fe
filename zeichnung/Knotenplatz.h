#pragma once

// Where the nodes of a fresh drawing stand, as unit places: every place at most 1 from the origin,
// scaled and moved by the layout. The places avoid crossing edges: the circle in node order where it
// has no crossing, else a planar straight-line drawing made even by a force-directed pass, else the
// circle made even by that pass without ever adding a crossing.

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

/// Unit places for n nodes joined as `paare` says (each pair once, no loops). Never more
/// crossings than Kreisplaetze(n); none when the graph is planar.
std::vector<Punkt> Einheitsplaetze(int n, const std::vector<Knotenpaar> &paare);

} // namespace zeichnung
