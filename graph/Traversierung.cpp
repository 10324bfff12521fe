#include "graph/U_Graph.h"
// Placeholder.
void TGraph::Tiefensuche(TKantenfolge &Weg) const { Weg.Anzahl = 0; }
void TGraph::TiefensucheMitStack(TKantenfolge &Weg) const { Weg.Anzahl = 0; }
void TGraph::BreitensucheMitQueue(TKantenfolge &Weg) const { Weg.Anzahl = 0; }
