#pragma once

// Where the nodes of a fresh drawing stand, as unit places scaled and moved by the layout: on the
// unit circle for a polygon, else with the middle of their box at the origin and the box filling the
// square from -1 to 1 along its longer side.
//
// A cycle is a regular polygon in its own order and a complete graph one in node order; the pieces
// of a graph in pieces are drawn one by one, with lines as long on average in each. Every other
// graph gets candidates: stress majorization (straight-line distances as near as may be to the
// numbers of lines between the nodes) from several fixed starts, circle orders searched for few
// crossings, and, for a planar graph, straight-line drawings without crossings with its largest
// faces outside. Of the candidates with the fewest crossings (for a dense graph a few more count
// as the same), each is evened, moving its lines towards one length and its nodes apart from each
// other and from the lines they do not end at without adding a crossing, and the most even one is
// taken. Nothing but the graph decides: no clock, no threads, no order of a hash table.

#include "zeichnung/Geometrie.h"
#include "zeichnung/Knotenplatz.h"

#include <cstddef>
#include <vector>

namespace zeichnung {

/// Unit places for n nodes joined as `paare` says (each pair once as (i, j) with i < j, no loops),
/// pair k by `linien[k]` lines (1 when `linien` is shorter): pairs of several lines stand farther
/// apart. Never more crossings than Kreisplaetze(n); none when the graph is planar.
std::vector<Punkt> FrischePlaetze(
    int n, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien = {});

/// The next best fresh places after FrischePlaetze's, up to `wieViele` of them, best first: for a
/// drawing whose labels find no room with the first. None for a cycle, a complete graph or a graph
/// in pieces.
std::vector<std::vector<Punkt>> WeitereFrischePlaetze(
    int n, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien, std::size_t wieViele);

} // namespace zeichnung
