#pragma once

// What the checks of the single commands share: the finding of a check and a few texts. Used only
// inside the command layer: by befehle/Antwortpruefung.cpp, the checks it calls, and the command
// table, whose rows name their rules.

#include "befehle/Antwort.h"
#include "befehle/Befehl.h"
#include "graph/U_Graph.h"
#include "graph/Umwandlung.h"

#include <cstdint>
#include <string>
#include <vector>

namespace befehle::pruefung {

/// What the check of one command found.
struct Befund
{
    /// The entry (1-based) that breaks a rule, 0 when the answer is wrong as a whole or correct.
    std::int32_t Eintrag = 0;
    /// Why the answer is wrong: one or more sentences; empty when it is correct.
    std::string Grund;
    /// For a correct answer: one more sentence (another correct answer exists), or empty.
    std::string Zusatz;

    bool Richtig() const { return Grund.empty(); }
};

/// The finding that entry `eintrag` (1-based) breaks a rule.
Befund FalschBei(std::size_t eintrag, std::string grund);
/// The finding that the answer as a whole is wrong.
Befund FalschImGanzen(std::string grund);

/// What a check fixed about one entry (see GepruefterEintrag); 0 for what it did not fix.
struct Zuordnung
{
    std::int32_t Kante = 0;
    std::int32_t VonKnoten = 0;
    std::int32_t NachKnoten = 0;
};

/// The entries that a check works on: every one readable and of the command's form, every name
/// one that the command accepts. The check fills `zuordnung`, which has one slot per entry.
struct Pruefling
{
    const TGraph &Graph;
    const std::vector<Antworteintrag> &Eintraege;
    std::vector<Zuordnung> &Zuordnungen;
};

/// "D, F": the names in order, joined by ", ".
std::string Namensliste(const std::vector<char> &namen);
/// The numbers of the nodes named `name`, ascending.
std::vector<std::int32_t> NummernVon(const TGraph &graph, char name);
/// The number of the first node named `name`, 0 when there is none.
std::int32_t ErsteNummer(const TGraph &graph, char name);

/// Why two nodes with matrix weight `gewicht` between them are no neighbours: no edge (Unendlich),
/// or an edge whose weight does not count. `von` equal to `nach` speaks of a loop.
std::string KeinNachbarGrund(const TGraph &graph, char von, char nach, std::int32_t gewicht);

/// Whether two closed walks, given by the node names of their steps' starts, are the same circuit:
/// one is a rotation of the other or of the other reversed.
bool GleicherKreis(const std::vector<char> &a, const std::vector<char> &b);

/// The names of the steps' starts of entries that form a walk (Von of each entry).
std::vector<char> Startnamen(const std::vector<Antworteintrag> &eintraege);
std::vector<char> Startnamen(const TKantenfolge &weg);

/// Finde Eulerkreis (`geschlossen` true) and Finde Eulerweg (false).
Befund PruefeEuler(bool geschlossen, const Pruefling &pruefling, const TKantenfolge &programm);
/// The three searches: the recursive depth-first search, the one with a stack, the breadth-first
/// search with a queue.
enum class Suchart { Rekursiv, Stapel, Schlange };

/// The three searches. `programm` is the program's own result.
Befund PruefeSuche(
    Suchart art, bool jedeReihenfolge, const Pruefling &pruefling, const TKantenfolge &programm);
/// Hamilton (`rundreise` false) and TSP (`rundreise` true).
Befund PruefeKreis(bool rundreise, const Pruefling &pruefling, const TKantenfolge &programm);
/// Dijkstra from node number `start` (1..KnotenAnzahl); `distanz` holds the program's distances
/// (Unendlich for a node it does not reach), `programm` its tree.
Befund PruefeDijkstra(std::int32_t start, const std::vector<std::int64_t> &distanz,
    const Pruefling &pruefling, const TKantenfolge &programm);

/// Kruskal (`nurTeilVonEins` false: a spanning forest of every piece) and Prim (true: the tree of
/// node 1's piece). `gewicht` is the weight that the answer states after its entries.
Befund PruefeSpannbaum(bool nurTeilVonEins, const Pruefling &pruefling, const TKantenfolge &programm,
    const Gewichtsangabe &gewicht);
/// What the rule of a command (Befehl::Pruefe) gets: the entries, the program's result, the start
/// node number, the program's distances (Dijkstra; Unendlich for a node not reached), the weight
/// the answer states after its entries (spanning trees) and whether any order of the search counts.
struct Pruefaufruf
{
    const Pruefling &Pruefgut;
    const TKantenfolge &Programm;
    std::int32_t Start;
    const std::vector<std::int64_t> &Distanz;
    const Gewichtsangabe &Gewicht;
    bool JedeReihenfolge;
};

/// Why the weight that an answer states is wrong when its edges weigh `summe`; empty when the
/// answer states none or the right one.
std::string GewichtGrund(const Gewichtsangabe &gewicht, std::int64_t summe);

} // namespace befehle::pruefung
