#pragma once

// The lines written over a drawing that is saved as a picture or printed, so that the picture
// tells what it shows.

#include "befehle/Befehl.h"

#include <string>
#include <vector>

namespace befehle {

/// The command with its start node ("Dijkstra ab B"), or, when no command has handed a run
/// (`mitLauf` false), "Graph mit 6 Knoten und 10 Kanten"; then, for a run with steps, the panel's
/// line of step `schritt` (Schrittzeile).
std::vector<std::string> Bildkopf(const TGraph &graph, const Befehlslauf &lauf, bool mitLauf, int schritt);

} // namespace befehle
