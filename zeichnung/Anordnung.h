#pragma once

// The placement of a graph's drawing, computed without any widget toolkit: BaueBild and what it is
// given, the graph, the size, the places the user fixed and the font's sizes. What it returns, the
// Bild, is in zeichnung/Bild.h, for the files that only read a drawing.

#include "graph/U_Graph.h"
#include "zeichnung/Bild.h"
#include "zeichnung/Knotenschluessel.h"

namespace zeichnung {

/// The drawing of `graph` in a scene of `breite` x `hoehe` pixels. Node i stands on a circle in node
/// order, node 1 at the top, clockwise, unless `fest` holds a place for its key. Node i and node j
/// (i <= j) get one arc per edge line that the adjacency lists list for them: an edge between
/// names X and Y gives an arc between every node named X and every node named Y, a loop on X gives
/// a loop at every node named X and an arc between every two such nodes. Of parallel arcs the first
/// line is straight and the next ones bend to either side in turn; loops at one node spread as a
/// fan of petals between its lines, a single one away from the circle's centre where there is
/// room (upwards at a node in the centre), and nest only where the petals find no more room, each
/// later loop beyond the earlier ones; a loop's label stands just outside its tip; labels are placed beside
/// their arcs, on the outer side of a bent arc or a loop, so that none overlaps another or a node
/// mark and none is crossed by its own line, and the circle grows when they need room. Expects 0 <=
/// KnotenAnzahl <= MaxKnoten, 0 <= KantenAnzahl <= MaxKanten, positive sizes.
Bild BaueBild(const TGraph &graph, double breite, double hoehe, const FestePositionen &fest = {},
    const Masse &masse = {});

} // namespace zeichnung
