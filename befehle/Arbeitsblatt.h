#pragma once

// The texts of a worksheet and its answer key for one command on a graph, without any widget
// toolkit; the sheet's layout (blatt/) places them with the drawing. All texts are UTF-8.

#include "aufgabe/Aufgabe.h"
#include "befehle/Befehl.h"
#include "befehle/Gitter.h"
#include "zeichnung/Bild.h"
#include "zeichnung/Markierung.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace befehle {

/// What the two pages of a worksheet say.
struct Arbeitsblatt
{
    /// Page 1: the task in German ("Bestimme mit dem Algorithmus von Dijkstra die kürzesten Wege ab A.").
    std::string Aufgabe;
    /// Page 1: the edge list as the list shows it, one line per edge ("AB,1").
    std::vector<std::string> Kanten;
    /// Page 1: a table to fill in, its first row the header, the cells to fill empty: Dijkstra's
    /// table with a row per node, the matrix with a row and a column per node, the container of
    /// the three searches with a row per step. Empty for the other commands.
    std::vector<std::vector<std::string>> Vordruck;
    /// Both pages: the fresh drawing of the graph, and on page 2 the marks of the result.
    zeichnung::Bild Bild;
    std::vector<zeichnung::Bogenmarke> Marken;
    /// Page 2: per node (at index k - 1) what stands beside it, Dijkstra's distance; empty texts
    /// or no entries for none.
    std::vector<std::string> Knotentexte;
    /// Page 2: the run, whose result the marked drawing shows.
    Befehlslauf Lauf;
    /// Page 2: the result as the box shows it; empty for the views, which have `gitter`.
    std::string Ergebnis;
    std::optional<Gitter> Ausgabegitter;
    /// Page 2: "Gesamtgewicht: 37" for a circuit found or an Euler walk, empty where there is no
    /// total weight or the result states it already (the spanning trees).
    std::string Gesamtgewicht;
    /// Page 2, Dijkstra: the final table, a header row ("Knoten", "Distanz", "Vorgänger", "Fertig")
    /// and one row per node.
    std::vector<std::vector<std::string>> Tabelle;
    /// Page 2: why each line drawn as covered counts for nothing ("BC,5 zählt nicht: BC,6 steht
    /// später in der Liste."), in the order of the list.
    std::vector<std::string> Ueberdeckt;
    /// Page 2, the traversals: the trace lines with the container states, one line per step.
    std::vector<std::string> Zustaende;
    /// Both pages, in small print: "Seed 17" for a generated graph, so that the sheet can be made
    /// again; empty for a graph of the user's.
    std::string Seedzeile;
};

/// The heading of the answer key.
inline constexpr std::string_view Loesungstitel = "Lösung";

/// The line on page 1 for the pupil's details.
inline constexpr std::string_view Namenszeile
    = "Name: ________________  Klasse: ________  Datum: ____________";

/// The worksheet of `befehl` on `graph`, Dijkstra from the start node typed as `starttext`
/// (errors as FuehreAus throws them, before anything is built).
Arbeitsblatt ArbeitsblattVon(const Befehl &befehl, const TGraph &graph, const std::string &starttext = "1");

/// The most sheets a class set has.
inline constexpr int MaxVarianten = 40;

/// A class set: the worksheets of `befehl` on the exercise graphs of `wunsch` with the seeds
/// `seed`, `seed` + 1, ..., `anzahl` of them, each with its seed line. Throws EingabeFehler, before
/// anything is returned, for an `anzahl` outside 1..MaxVarianten, seeds beyond 2^64 - 1, a wish
/// that no graph fulfils, two seeds that give the same graph, and what ArbeitsblattVon throws.
std::vector<Arbeitsblatt> Klassensatz(const Befehl &befehl, const TAufgabenwunsch &wunsch, std::uint64_t seed,
    int anzahl, const std::string &starttext = "1");

/// The number of sheets of a class set read from its text; throws EingabeFehler for anything but
/// a whole number from 1 to MaxVarianten.
int LiesVarianten(std::string_view text);

} // namespace befehle
