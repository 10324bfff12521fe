#pragma once

// Writing an answer by clicking edges in the drawing: each click adds one entry.

#include "befehle/Befehl.h"
#include "graph/U_Graph.h"

#include <string>
#include <string_view>

namespace befehle {

/// The answer `antwort` (UTF-8) to `befehl` with one more entry for the edge between the names `a`
/// and `b`. The entry runs in the walking direction: it starts at whichever of its two names the
/// answer's readable entries name last, the later name of an entry first (so after "AB, BC" the edge
/// C–E gives "CE" and then A–D gives "AD"); when the answer names neither, at the search's first
/// node (for Dijkstra its start, `starttext` read as the command reads it, else node 1) if that is
/// one of them, else at `a`. Dijkstra's entries are written node then predecessor, so there the
/// entry is turned round. The entry follows the text after the box's separator ("-", ", " for the
/// searches), which is put in first when the text does not end with a separator already. An answer
/// to "Prüfe Existenz" takes no edges and is returned unchanged.
std::string MitKante(Befehlsart befehl, const TGraph &graph, std::string_view antwort, char a, char b,
    const std::string &starttext = "1");

} // namespace befehle
