#pragma once

#include "befehle/Editierpuffer.h"
#include "befehle/Gitter.h"
#include "graph/U_Graph.h"
#include "zeichnung/Geometrie.h"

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

/// A graph file opened with the places at which its nodes were drawn when it was saved.
struct GeoeffneteDatei
{
    Editierpuffer Puffer;
    /// One place per node line, in pixels of the drawing; empty when the file carries none.
    std::vector<zeichnung::Punkt> Orte;
};
/// "Öffnen..." with the places of the nodes that the file carries after its last edge line
/// (datei/Knotenorte.h).
GeoeffneteDatei OeffnenMitOrten(const std::string &dateiname);
/// "Speichern..." with one place per node line after the last edge line; without places, or
/// without one for each node, exactly what Speichern writes.
void Speichern(
    const Editierpuffer &puffer, const std::string &dateiname, const std::vector<zeichnung::Punkt> &orte);

} // namespace befehle
