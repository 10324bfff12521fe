#pragma once

// What the oracles of the fuzz checks share: the graph under test with what they work out from
// its fields alone, and the checks of an edge sequence and its text. Each oracle
// (orakel/<Operation>.cpp) states the rule of one operation on its own, without the code under
// test, and compares both the graph record's result and the command layer's text with it.

#include "graph/U_Graph.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzpruefung {

/// The box text of the row named `cliName` of the command table, run on the graph.
std::string Ergebnistext(std::string_view cliName, const TGraph &graph, const std::string &starttext = "1");

inline constexpr std::int64_t KeinWeg = std::numeric_limits<std::int64_t>::max();

/// The graph under test with what the checks work out from its fields alone.
struct Bild
{
    explicit Bild(const TGraph &graph);

    static std::size_t Platz(char c) { return static_cast<unsigned char>(c); }

    /// The neighbour test of the searches: a weight strictly between 0 and Unendlich.
    bool Nachbar(int k, int j) const
    {
        return Nachbarschaft[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
    }

    /// The weight of the last edge between the two names, or nothing when no edge joins them.
    std::optional<std::int32_t> Namensgewicht(char a, char b) const
    {
        std::optional<std::int32_t> gewicht;
        for (int k = 1; k <= KantenAnzahl; ++k)
            if (G.Kanten[k].Verbindet(a, b))
                gewicht = G.Kanten[k].Gewicht;
        return gewicht;
    }

    /// The neighbour test, by names: two listed nodes with these names are neighbours.
    bool Namensnachbarn(char a, char b) const
    {
        const auto w = Namensgewicht(a, b);
        return w && IstNachbargewicht(*w);
    }

    bool Gelistet(char c) const { return Vorkommen[Platz(c)] > 0; }

    /// The node number of a name, when the names are all different.
    int Nummer(char c) const
    {
        for (int i = 1; i <= N; ++i)
            if (G.Knoten[i] == c)
                return i;
        return 0;
    }

    const TGraph &G;
    const int N;
    const int KantenAnzahl;
    TAdjazenzmatrix M;
    std::array<std::array<bool, MaxKnoten + 1>, MaxKnoten + 1> Nachbarschaft {};
    std::array<int, 256> Vorkommen;
    bool NamenVerschieden;
};

/// A result record as the caller leaves it: not initialised, here filled with a value that no
/// operation may leave behind.
TKantenfolge Ungesetzt();

/// The entry of a result from node number `von` to node number `nach`, without its weight.
TKante Eintrag(const Bild &b, int von, int nach);

/// Same number of entries with the same names in order; weights are not compared.
bool GleicheEintraege(const TKantenfolge &a, const TKantenfolge &b);
bool GleicheEintraege(const TKantenfolge &a, const std::vector<TKante> &b);

/// The command layer's text of a result: every entry as its two names, each followed by `trenner`.
void PruefeFolgentext(const std::string &text, std::string_view trenner, const TKantenfolge &weg);

// The oracles, one per operation.

/// The weight matrix and the adjacency lists, as the record and as grids.
void PruefeMatrixAnsicht(const Bild &b);
void PruefeListenAnsicht(const Bild &b);

/// Whether an Euler circuit exists, and the circuit found.
void PruefeEuler(const Bild &b);

/// The three traversals.
void PruefeTraversierungen(const Bild &b);

/// The Hamilton circuit and the round trip.
void PruefeKreise(const Bild &b);

/// Dijkstra from every node, and its text for each of `starttexte`.
void PruefeDijkstra(const Bild &b, const std::vector<std::string> &starttexte);

/// Every operation with an observer gives its result unchanged; every command's trace reads as
/// text.
void PruefeAblaeufe(const Bild &b, const std::vector<std::string> &starttexte);

} // namespace fuzzpruefung
