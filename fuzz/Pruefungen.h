#pragma once

// The properties that the fuzz targets check on everything the command layer and the graph
// record give back: the graph record itself, the lines of a list, and every command of the menu
// through the oracles in orakel/.

#include "befehle/Editierpuffer.h"
#include "graph/U_Graph.h"

#include <string>
#include <string_view>
#include <vector>

namespace fuzzpruefung {

/// Counts within capacity and the constructor's defaults in every slot beyond them.
void PruefeGraph(const TGraph &graph);

/// Same counts and the same contents in every slot.
bool GleicheGraphen(const TGraph &a, const TGraph &b);

/// The lines of a list's text: none holds a line break, and joined again they give the text with
/// every line break written as "\n" and a final one dropped.
void PruefeZeilen(std::string_view text, const befehle::Zeilen &zeilen);

/// Runs every command of the menu on the graph through the command layer and every operation of
/// the graph record directly, and checks each result; also each operation with a recording
/// observer (same result) and the trace text of each command. `starttexte` are the texts typed
/// into the Dijkstra box; every node number is tried on the record directly as well.
void PruefeAlleBefehle(const TGraph &graph, const std::vector<std::string> &starttexte);

} // namespace fuzzpruefung
