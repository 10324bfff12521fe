#pragma once

// What the panel "Ablauf" shows for one trace step, as plain data: the heading, the step line, and
// each row of boxes with its caption and its values (the path, stack or queue, the nodes visited,
// the edge lines not yet used, the components, the candidates, the result), the line of weights
// and Dijkstra's table with the column of the node just settled. The drawing window lays it out;
// any other front end can show the same. All texts are UTF-8.

#include "befehle/Befehl.h"
#include "befehle/Schrittwerte.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace befehle {

/// One box of a row: a node, an edge line, a piece or an edge with its weight.
struct Tafelkasten
{
    std::string Text; ///< "A", "AB", "{A, B}", "AB 1"
    bool Aktuell = false; ///< ringed: the node the step is at, or the next choice
    std::string Hinweis; ///< the tool tip, empty for none: "Zeile 3"

    friend bool operator==(const Tafelkasten &, const Tafelkasten &) = default;
};

/// A row of boxes under its caption; `leer` stands in the row when it has no box.
struct Tafelreihe
{
    std::string Titel;
    std::vector<Tafelkasten> Kaesten;
    std::string Leer;

    friend bool operator==(const Tafelreihe &, const Tafelreihe &) = default;
};

/// Dijkstra's table after a pass: one column per node, the rows of DijkstraSpalten.
struct Tafeltabelle
{
    std::vector<std::string> Knoten; ///< the column heads, the names in node order
    std::vector<std::array<std::string, 3>> Spalten; ///< per node: distance, predecessor, final
    int Markiert = 0; ///< the node (1-based column) the pass settled, standing out; 0 for none

    friend bool operator==(const Tafeltabelle &, const Tafeltabelle &) = default;
};

/// The panel for one step. The rows that the step does not use are missing.
struct Ablauftafel
{
    /// The command's title (Ablaufueberschrift); empty when no command has handed a run.
    std::string Ueberschrift;
    /// "Schritt 3 von 10: " and the step's text, or why there is none (Schrittzeile, KeinAblauf).
    std::string Schrittzeile;
    /// The line that the trace of the step reads in `--ablauf` and on the clipboard ("Schritt 3: ...");
    /// empty before the first step.
    std::string Ablaufzeile;
    /// The run has steps to copy.
    bool Kopierbar = false;
    /// The first row, in the colours of the node marks: the container, the node, the tree, the path.
    std::optional<Tafelreihe> Behaelter;
    /// The second row, grey: the nodes visited, the subtour.
    std::optional<Tafelreihe> Mitte;
    /// The third row, grey: edge lines and edges still to come.
    std::optional<Tafelreihe> Unten;
    /// A line of values under the rows: the degree, the weight so far, the costs, the path merged.
    std::optional<std::string> Werte;
    std::optional<Tafeltabelle> Tabelle;

    friend bool operator==(const Ablauftafel &, const Ablauftafel &) = default;
};

/// The panel for step `schritt` (0: before the first) of `lauf` on `graph`. Without `mitLauf` no
/// command has handed a run for the graph shown: the heading is empty and the panel says
/// KeinAblauf; so it does for a run whose result is a grid.
Ablauftafel Tafel(const TGraph &graph, const Befehlslauf &lauf, bool mitLauf, int schritt);

} // namespace befehle
