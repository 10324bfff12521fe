#pragma once

#include "befehle/Editierpuffer.h"
#include "befehle/Gitter.h"
#include "graph/U_Graph.h"

#include <string>
#include <vector>

namespace befehle {

/// The grid with every cell empty (11 rows).
Gitter LeeresGitter();
/// The adjacency matrix view: names in row 0 and column 0 (blanks beyond the node count), the
/// weights among the listed nodes with "---" for Unendlich, everything else empty.
Gitter MatrixAnsicht(const TGraph &graph);
/// The adjacency list view: node i's name in row 0 of column i, its entries below it as name and
/// weight ("B1"). The grid has as many rows as the longest list needs, at least 11.
Gitter ListenAnsicht(const TGraph &graph);

/// "Öffnen...": reads the file into a fresh graph and returns the lines that show it.
Editierpuffer Oeffnen(const std::string &dateiname);
/// "Speichern...": builds the graph from the lists, then writes it (nothing is written when the
/// lists hold an error).
void Speichern(const Editierpuffer &puffer, const std::string &dateiname);

} // namespace befehle
