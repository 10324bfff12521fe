#pragma once

// What the two spanning trees share: the one order in which they choose the edges of the matrix,
// and the empty result they start from.

#include "graph/Ablauf.h"
#include "graph/U_Graph.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <tuple>

/// Edge a comes before edge b: the lighter first, among equal weights the lower pair of node
/// numbers (i, j), i < j. No two edges between different pairs of nodes are equal in this order.
inline bool KommtVor(const TMatrixKante &a, const TMatrixKante &b)
{
    const auto schluessel = [](const TMatrixKante &k) {
        return std::tuple(k.Gewicht, std::min(k.Von, k.Nach), std::max(k.Von, k.Nach));
    };
    return schluessel(a) < schluessel(b);
}

/// Starts a spanning tree of `graph`: the result without edges, weight and pieces, `m` the
/// graph's matrix. False for a graph without nodes, whose result that already is.
inline bool BeginneSpannbaum(const TGraph &graph, TSpannbaum &baum, TAdjazenzmatrix &m)
{
    assert(graph.KnotenAnzahl >= 0 && graph.KnotenAnzahl <= MaxKnoten);
    baum.Weg.Anzahl = 0;
    baum.Gewicht = 0;
    baum.Teile = 0;
    baum.Teil.fill(0);
    if (graph.KnotenAnzahl == 0)
        return false;
    graph.Adjazenzmatrix(m);
    return true;
}
