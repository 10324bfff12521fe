#pragma once

// Which node a place the user gave belongs to, so that a node keeps its place from one drawing of
// a graph to the next while the graph is edited.

#include "graph/U_Graph.h"
#include "zeichnung/Geometrie.h"

#include <compare>
#include <map>

namespace zeichnung {

/// A node is identified across drawings by its name and by which occurrence of that name it is
/// (1 for the first node of that name in node order, 2 for the second, ...), so that two nodes of
/// the same name keep their own places.
struct Knotenschluessel
{
    char Name = ' ';
    int Vorkommen = 1;

    friend auto operator<=>(const Knotenschluessel &, const Knotenschluessel &) = default;
};

/// The places of the nodes that the user has moved; every other node stands on the circle.
using FestePositionen = std::map<Knotenschluessel, Punkt>;

/// The key of node number `nummer` (1..KnotenAnzahl) of `graph`.
Knotenschluessel SchluesselVon(const TGraph &graph, int nummer);

} // namespace zeichnung
