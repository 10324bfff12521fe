#include "graph/U_Graph.h"
// Placeholder.
void TGraph::Hamiltonkreis(TKantenfolge &Weg) const { Weg.Anzahl = 0; }
void TGraph::Rundreise(TKantenfolge &Weg) const { Weg.Anzahl = 0; }
