#include "graph/U_Graph.h"
// Placeholder.
void TGraph::Dijkstra(std::int32_t, TKantenfolge &Weg) const { Weg.Anzahl = 0; }
