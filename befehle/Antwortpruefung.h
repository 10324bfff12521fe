#pragma once

// The check of a student's answer to a command with a box result: whether it is correct, and if
// not, where it first goes wrong. The answer is read as befehle/Antwort.h describes.
//
// What counts as correct:
//   Prüfe Existenz         "Ja" or "Nein" in any case, or the program's own sentence, matching
//                          the program's answer.
//   Finde Eulerkreis       any closed trail that uses every edge line exactly once, from any
//                          start, in either direction; entries meet edge lines by name, and an
//                          entry XY uses one line between X and Y not used before.
//   Tiefensuche, Tiefensuche mit Stack, Breitensuche mit Queue
//                          by default exactly the program's result. With `jedeReihenfolge`, any
//                          sequence of tree edges that the search gives when every node may try
//                          its neighbours in an order of its own: the open node that the
//                          container offers (the top of the stack, the front of the queue) takes
//                          any unvisited neighbour; a tree grows from node 1, then from each node
//                          not yet reached, in node order. Where two nodes share a name, an entry
//                          may stand for either.
//   Hamilton               any circuit through all nodes from any start, in either direction,
//                          each step between neighbours of the matrix (0 < w < Unendlich).
//   TSP                    such a circuit whose total weight by the matrix is the least there is
//                          (the weight of the program's round trip).
//   Dijkstra               either one entry "node predecessor" for every node the start reaches
//                          except the start, each on a shortest path of the program's distances,
//                          together a tree towards the start; or "X=d" for every node the start
//                          reaches (the start's "=0" optional), each distance exact; "X=∞" for a
//                          node it does not reach.
//   Finde Eulerweg         any trail that uses every edge line exactly once, checked as for the
//                          circuit but without being closed: such a trail runs between the two odd
//                          names, or is closed when every degree is even; either direction.
//   Minimaler Spannbaum (Kruskal), Minimaler Spannbaum (Prim)
//                          any minimal spanning forest (Kruskal) or minimal spanning tree of node
//                          1's piece (Prim), as each command spans, by the matrix's neighbour test
//                          (0 < w < Unendlich): entries in any order and direction, each joining
//                          two neighbours not yet joined, one edge fewer per piece than it has
//                          nodes, the total weight that of the program's. The answer may end as the
//                          box does, "Gewicht: W" (the word in any case, the ":" optional): W must
//                          then be the total weight of the entries; what follows W is not read.
// Where there is no result (no circuit, no tree edge, no reached node, an Euler walk without
// edges), an answer that says so (see SagtKeinErgebnis) is correct.

#include "befehle/Antwort.h"
#include "befehle/Befehl.h"
#include "graph/U_Graph.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace befehle {

/// How the check found one entry of the answer.
enum class Eintragsstand {
    Richtig, ///< the entry keeps every rule so far
    Falsch, ///< the first wrong entry (unreadable or breaking a rule)
    Ungeprueft, ///< an entry after the first wrong one
};

/// One entry of the answer with what the check found about it.
struct GepruefterEintrag
{
    Antworteintrag Eintrag;
    Eintragsstand Stand = Eintragsstand::Ungeprueft;
    /// The edge line that the entry used (Finde Eulerkreis), 0 when the check did not fix one.
    std::int32_t Kante = 0;
    /// The node numbers that the entry's two names stand for (the node of a distance in both), 0
    /// when the check did not fix one.
    std::int32_t VonKnoten = 0;
    std::int32_t NachKnoten = 0;
};

/// The verdict on an answer.
struct Urteil
{
    bool Richtig = false;
    /// "Richtig." (and possibly one more sentence), or "Falsch: " and the reason, which names an
    /// entry as "Eintrag N (text): ..." when one entry breaks a rule. UTF-8.
    std::string Text;
    /// Every entry of the answer as written, in order.
    std::vector<GepruefterEintrag> Eintraege;
    /// The number (1-based) of the first wrong entry; 0 when none is wrong, also when the
    /// answer is wrong as a whole ("Der Kreis ist nicht geschlossen.").
    std::int32_t ErsterFehler = 0;
};

/// Whether answers to the command can be checked: a command with a box result whose answers have
/// rules here (every command but the views, whose result is the grid). A new command is not
/// offered for checking until its rules are added.
bool IstPruefbar(Befehlsart befehl);

/// Whether the check of the command knows `jedeReihenfolge` (the three searches).
bool KenntJedeReihenfolge(Befehlsart befehl);

/// Checks `antwort` (UTF-8) to `befehl` on `graph`. `jedeReihenfolge` lets the three searches
/// take neighbours in any order; `starttext` is Dijkstra's start node as typed, read as the
/// Dijkstra command reads it. Throws what the command throws before it shows a result
/// (KonvertierungsFehler for a start text that is no number, EingabeFehler for a start outside the
/// node list); an answer, however malformed, gives a verdict. Expects IstPruefbar(befehl).
Urteil PruefeAntwort(Befehlsart befehl, const TGraph &graph, std::string_view antwort,
    bool jedeReihenfolge = false, const std::string &starttext = "1");

} // namespace befehle
