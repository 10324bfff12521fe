#pragma once

// A command of the menus and of graphen-cli: one row of the command table (befehle/Befehlstabelle.h)
// and what one run of it yields.

#include "befehle/Gitter.h"
#include "graph/Ablauf.h"
#include "graph/U_Graph.h"
#include "zeichnung/Markierung.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace befehle {

/// The commands that run on a graph.
enum class Befehlsart {
    ExistenzEulerkreis,
    FindeEulerkreis,
    Adjazenzmatrix,
    Adjazenzliste,
    Tiefensuche,
    TiefensucheMitStack,
    BreitensucheMitQueue,
    Hamilton,
    TSP,
    Dijkstra,
    FindeEulerweg,
    Kruskal,
    Prim,
};

/// The kind of algorithm a command runs, for what the commands of one kind share: how an answer
/// is written and read, the extras of the worksheet, the total weight in the panel's heading.
enum class Familie {
    Ansicht, ///< the views: a grid, no trace
    Eulertest, ///< whether an Euler circuit exists: the answer is yes or no
    Eulerkreis, ///< an Euler circuit: entries by name, the walk's total weight
    Eulerweg, ///< an Euler path, as the circuit
    Traversierung, ///< the searches: tree edges, in an order the search allows
    Kreissuche, ///< Hamilton circuit and round trip: a circuit with its total weight
    Dijkstra, ///< shortest paths: distances or predecessors, the table of the last pass
    Spannbaum, ///< minimum spanning trees: tree edges, a stated weight after them
};

/// What the worksheet leaves blank for the pupil to fill in.
enum class Blattvordruck {
    Keiner,
    Tabelle, ///< Dijkstra's table: per node its distance, predecessor and whether it is final
    Matrix, ///< the adjacency matrix: a row and a column per node
    Zustaende, ///< a line per trace step for the container and the nodes visited
};

namespace pruefung {
struct Befund;
struct Pruefaufruf;
} // namespace pruefung

/// What the window shows of a run: a message box with the text, or the grid SG_Matrix.
enum class Ergebnisart { Text, Gitter };

struct Befehl;

/// One run of a command on a graph, with its trace: everything that the box or the grid, the
/// drawing and graphen-cli show of it, computed once.
struct Befehlslauf
{
    /// The row of the command that ran; null for "no command yet".
    const Befehl *Kommando = nullptr;
    /// The start node number (read from the start text for a command that asks for one, else 1).
    std::int32_t Start = 1;
    /// The box text (Ergebnisart::Text).
    std::string Text;
    /// The grid (Ergebnisart::Gitter).
    Gitter Ausgabegitter;
    /// The edge sequence of the result; Anzahl 0 for the commands without one.
    TKantenfolge Weg;
    /// The trace, in the order the operation reported it; empty for the views.
    std::vector<TAblaufSchritt> Schritte;
    /// Per entry of `weg`, what the trace tells of its edge line and nodes (see zeichnung::Markiere);
    /// empty when it tells nothing.
    std::vector<zeichnung::Angabe> Angaben;
    /// Per entry of `weg` (entry k at k - 1): the number of the trace step that finds it,
    /// 1..schritte.size(), or 0 when there are no steps.
    std::vector<int> Fund;
};

/// How the drawing reads the result and the trace of a command whose result is an edge sequence.
struct Spurlesung
{
    /// How the entries run along the arcs.
    zeichnung::Lesart Deutung;
    /// Per entry: what the trace tells of its edge line and nodes.
    std::vector<zeichnung::Angabe> (*angaben)(const TGraph &graph, const Befehlslauf &lauf);
    /// Per entry: the step that finds it (needs the angaben).
    std::vector<int> (*funde)(const Befehlslauf &lauf);
};

/// One row of the command table.
struct Befehl
{
    Befehlsart Art;
    /// The command's name for graphen-cli ("tiefensuche-stack").
    std::string_view CliName;
    /// The objectName of the menu that holds the item ("MI_Traversierung").
    std::string_view Menue;
    /// The menu item's caption (UTF-8) and objectName.
    std::string_view Titel;
    std::string_view Objektname;
    Ergebnisart Ergebnis;
    /// The window clears the grid before it builds the graph, so that an error shows no earlier view.
    bool GitterZuerstLeeren;
    /// The command asks for a start node (the text is read with LiesStart: a number, or a name).
    bool MitStart;
    /// Runs the operation on `graph`, reporting to `beobachter` (may be null), and fills the result
    /// of `lauf`: `weg` and `text`, or `gitter`.
    void (*Operation)(
        const TGraph &graph, std::int32_t start, TAblaufBeobachter *beobachter, Befehlslauf &lauf);
    /// How the drawing reads the result; null when it marks nothing (the views, the Euler test).
    const Spurlesung *Lesung;
    /// The task on the worksheet (UTF-8); "{start}" stands for the name of the start node.
    std::string_view Aufgabe;
    befehle::Familie Familie;
    /// The rule an answer's readable entries are checked by against the program's result; null
    /// where answers are not checked by entries (the views, and the Euler test's yes or no).
    pruefung::Befund (*Pruefe)(const pruefung::Pruefaufruf &aufruf);
    /// The start of the box text that says there is no result (empty where the box stays empty
    /// then), and why an answer that says so is wrong when there is one.
    std::string_view KeinErgebnis;
    std::string_view EsGibtEins;
    /// The worksheet's blank form, and for Zustaende the caption of the container noted.
    Blattvordruck Vordruck;
    std::string_view Notiert;
    /// What an answer looks like, shown in the empty answer field (UTF-8); empty where answers
    /// are not checked.
    std::string_view AntwortBeispiel;
};

/// One top-level menu that holds commands of the table.
struct Menue
{
    std::string_view Objektname;
    std::string_view Titel;
};

} // namespace befehle
