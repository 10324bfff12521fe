#include "graph/U_Graph.h"
// Placeholder.
bool TGraph::ExistiertEulerkreis() const { return true; }
void TGraph::FindeEulerkreis(TKantenfolge &Weg) const { Weg.Anzahl = 0; }
