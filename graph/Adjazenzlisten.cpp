#include "graph/U_Graph.h"
// Placeholder.
void TGraph::Adjazenzlisten(TAdjazenzlisten &) const {}
