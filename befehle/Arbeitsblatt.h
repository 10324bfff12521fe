#pragma once

// The texts of a worksheet and its answer key for one command on a graph, without any widget
// toolkit; the sheet's layout (blatt/) places them with the drawing. All texts are UTF-8.

#include "befehle/Befehl.h"
#include "befehle/Gitter.h"

#include <optional>
#include <string>
#include <vector>

namespace befehle {

/// What the two pages of a worksheet say.
struct Arbeitsblatt
{
    /// Page 1: the task in German ("Bestimme mit dem Algorithmus von Dijkstra die kürzesten Wege ab A.").
    std::string aufgabe;
    /// Page 1: the edge list as the list shows it, one line per edge ("AB,1").
    std::vector<std::string> kanten;
    /// Page 2: the run, whose result the marked drawing shows.
    Befehlslauf lauf;
    /// Page 2: the result as the box shows it; empty for the views, which have `gitter`.
    std::string ergebnis;
    std::optional<Gitter> gitter;
    /// Page 2: "Gesamtgewicht: 37" for a circuit found, empty where there is no total weight.
    std::string gesamtgewicht;
    /// Page 2, Dijkstra: the final table, a header row ("Knoten", "Distanz", "Vorgänger", "Fertig")
    /// and one row per node.
    std::vector<std::vector<std::string>> tabelle;
    /// Page 2, the traversals: the trace lines with the container states, one line per step.
    std::vector<std::string> zustaende;
};

/// The heading of the answer key.
inline constexpr std::string_view Loesungstitel = "Lösung";

/// The worksheet of `befehl` on `graph`, Dijkstra from the start node typed as `starttext`
/// (errors as FuehreAus throws them, before anything is built).
Arbeitsblatt ArbeitsblattVon(const Befehl &befehl, const TGraph &graph, const std::string &starttext = "1");

} // namespace befehle
