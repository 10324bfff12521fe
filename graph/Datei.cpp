#include "graph/U_Graph.h"
// Placeholder.
void TGraph::LadeAusDatei(const std::string &) {}
void TGraph::LadeAusText(std::string_view) {}
void TGraph::SpeichereInDatei(const std::string &) const {}
std::string TGraph::AlsText() const { return {}; }
