#pragma once

// Node places as unit places (at most 1 from the origin, scaled and moved by the layout): the
// circle in node order and the count of crossings of the straight lines between joined nodes. The
// places of a fresh drawing come from zeichnung/Frischplatz.h.
//
// And where a node goes whose kept place a line runs through: the nearest free place.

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

/// One line of a drawing as the search for free places sees it: the curve of an arc from node i to
/// node j (node numbers 1..n; i == j for a loop), in scene coordinates.
struct Linie
{
    int I = 0;
    int J = 0;
    Kurve Bezierkurve {};
};

/// The nodes that a line passes closer than `abstand` to their centre although it does not end at
/// them: node numbers, ascending, each once.
std::vector<int> KnotenAufFremdenLinien(
    const std::vector<Punkt> &plaetze, const std::vector<Linie> &linien, double abstand);

/// The places with every node that a line passes closer than `abstand` without ending there moved
/// to the nearest free place: one that no line passes so close, from which none of the node's own
/// lines passes another node so close, at least `knotenAbstand` from every other node's centre, and
/// inside `raum`. A line follows its nodes: its curve keeps its shape along the straight line
/// between its ends, its bend across that line, and a loop moves with its node. The other nodes
/// keep their places, and so does a node for which there is no free place.
std::vector<Punkt> FreiePlaetze(std::vector<Punkt> plaetze, const std::vector<Linie> &linien, double abstand,
    double knotenAbstand, const Rechteck &raum);

} // namespace zeichnung
