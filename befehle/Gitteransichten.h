#pragma once

// The graph as the grid of the main window shows it: the adjacency matrix, the adjacency lists,
// and the empty grid before anything is shown.

#include "befehle/Gitter.h"
#include "graph/U_Graph.h"

namespace befehle {

/// The grid with every cell empty (11 rows).
Gitter LeeresGitter();
/// The adjacency matrix view: names in row 0 and column 0 (blanks beyond the node count), the
/// weights among the listed nodes with "---" for Unendlich, everything else empty.
Gitter MatrixAnsicht(const TGraph &graph);
/// The adjacency list view: node i's name in row 0 of column i, its entries below it as name and
/// weight ("B1"). The grid has as many rows as the longest list needs, at least 11.
Gitter ListenAnsicht(const TGraph &graph);

} // namespace befehle
