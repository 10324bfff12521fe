#pragma once

// What the drawing shows at the nodes and in the heading of the panel "Ablauf" for the trace step
// shown, read from the run's trace alone: the distance of each node Dijkstra has settled, the nodes
// of odd degree that the Euler test has told, the nodes a traversal has visited, and the total
// weight of the circuit that Hamilton and TSP found; and the panel's line for the step shown.

#include "befehle/Befehl.h"

#include <string>
#include <string_view>
#include <vector>

namespace befehle {

/// What one node shows besides its name.
struct Knotenhinweis
{
    bool Markiert = false; ///< its mark stands out (visited, odd degree)
    std::string Text; ///< written beside the node (UTF-8), empty for none: "7", "Grad 3"

    friend bool operator==(const Knotenhinweis &, const Knotenhinweis &) = default;
};

/// Per node 1..knotenAnzahl (at index k - 1) what trace steps 1..`schritt` of `lauf` tell about it:
/// Dijkstra: each node final in the last pass shown, with its distance; the Euler test: each node
/// of odd degree told so far, marked, with "Grad g"; the traversals: each node visited at the step
/// shown, marked. Nothing for the other commands and at step 0.
std::vector<Knotenhinweis> Knotenhinweise(const Befehlslauf &lauf, int knotenAnzahl, int schritt);

/// The heading of the panel: the command's title, for Hamilton and TSP with the total weight of
/// the circuit found ("TSP – Gesamtgewicht 37"); empty for no command.
std::string Ablaufueberschrift(const Befehlslauf &lauf);

/// What the panel says when it shows no trace: no command yet, or a grid.
inline constexpr std::string_view KeinAblauf = "Kein Ablauf.";

/// Where the stepping stands: "Schritt 3 von 10"; empty for a run without steps.
std::string Schrittstand(int schritt, int anzahl);

/// The panel's line for step `schritt` of `lauf` (0: before the first): "Schritt 3 von 10: " and
/// the step's text, "Schritt 0 von 10: Vor dem ersten Schritt.", or "Der Ablauf hat keine
/// Schritte." for a run without steps.
std::string Schrittzeile(const TGraph &graph, const Befehlslauf &lauf, int schritt);

} // namespace befehle
