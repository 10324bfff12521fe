#pragma once

// Where a node goes whose kept place a line runs through: the nearest free place. A dragged or
// kept node may stand where a line of other nodes passes it, and then reads as a node of that
// line; the drawing moves such nodes (zeichnung/Freistellung.h), every other node stays.

#include "zeichnung/Geometrie.h"

#include <vector>

namespace zeichnung {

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
