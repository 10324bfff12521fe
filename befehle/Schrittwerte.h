#pragma once

// The wording of the values that a trace step carries, in one place for everything that shows a
// step: the trace lines (befehle/Ablauf.h, also what the clipboard gets and what graphen-cli
// prints) and the panel of the drawing window, which lays the same values out as boxes and
// tables. All texts are UTF-8.

#include "graph/Ablauf.h"
#include "graph/U_Graph.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace befehle {

/// The UTF-8 name of node number `nummer` (1..KnotenAnzahl).
std::string Knotenname(const TGraph &graph, int nummer);

/// An empty container and an empty set of nodes or edge lines.
inline constexpr std::string_view Leer = "leer";
inline constexpr std::string_view Keine = "keine";

/// The result of a circuit search that found none.
inline constexpr std::string_view KeinKreis = "kein Kreis";

/// The captions of the visited nodes and of the edge lines an Euler circuit has not yet used.
inline constexpr std::string_view BesuchtTitel = "Besucht";
inline constexpr std::string_view UnbenutztTitel = "Noch unbenutzt";

/// The path of the recursive depth-first search as its trace line names it.
inline constexpr std::string_view PfadTitel = "Pfad";

/// The caption of the container that a step of a traversal shows, with the end that comes first:
/// "Pfad (außen zuerst)", "Stapel (oben zuerst)", "Schlange (vorne zuerst)".
std::string Behaeltertitel(TTraversierungsart art);

/// The columns of Dijkstra's table, in order: "Distanz", "Vorgänger", "Fertig".
inline constexpr std::array<std::string_view, 3> DijkstraSpalten { "Distanz", "Vorgänger", "Fertig" };

/// A distance: "∞" for Unendlich, otherwise the number.
std::string DistanzText(std::int64_t distanz);

/// A predecessor: "–" for none (-1), otherwise the name of node number `vorgaenger`.
std::string VorgaengerText(const TGraph &graph, std::int32_t vorgaenger);

/// Whether a node is final: "ja" or "nein".
std::string_view FertigText(bool fertig);

/// The weight of a circuit: "keine" for KeinWert, otherwise the number.
std::string KostenText(std::int64_t kosten);

/// The pieces of the nodes 1..KnotenAnzahl, each as "{A, B}": nodes with the same label in `teil`
/// form one piece; pieces in the order of their first node, nodes in node order.
std::vector<std::string> TeilTexte(const TGraph &graph, const TFeld<std::int32_t, MaxKnoten> &teil);

/// The pieces joined: "{A, B}, {C}".
std::string TeileText(const TGraph &graph, const TFeld<std::int32_t, MaxKnoten> &teil);

/// An edge between two node numbers with its weight: "AB 1".
std::string MatrixkanteText(const TGraph &graph, const TMatrixKante &kante);

} // namespace befehle
