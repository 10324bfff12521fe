#pragma once

// Exercise graphs to order: a graph with a given number of nodes, edge lines and weights that has
// a property the exercise asks about. The graph depends on the wish and the seed alone, so that a
// worksheet can be made again on any machine.

#include "graph/U_Graph.h"

#include <cstdint>
#include <vector>

/// The property that the exercise graph has. Every property but Keine includes that the graph is
/// connected: the traversal from node 1 reaches every node.
enum class TEigenschaft {
    Keine, ///< any graph with these counts
    Zusammenhaengend,
    Eulersch, ///< an Euler circuit exists (ExistiertEulerkreis) and passes every node
    NichtEulersch, ///< no Euler circuit exists
    Hamiltonsch, ///< Hamiltonkreis finds a circuit
    NichtHamiltonsch, ///< Hamiltonkreis finds none
};

/// What the exercise graph is to be. Ranges include both bounds.
struct TAufgabenwunsch
{
    int Knoten = 6; ///< 2..MaxKnoten; the names are A, B, C, ... in order
    int KantenVon = 5; ///< the number of edge lines, loops and parallel lines included
    int KantenBis = 12;
    std::int32_t GewichtVon = 1; ///< the weights, MinGewicht..MaxGewicht
    std::int32_t GewichtBis = 9;
    TEigenschaft Art = TEigenschaft::Keine;
    bool Schleifen = false; ///< loops allowed, at most one a node unless parallel lines are too
    bool Parallel = false; ///< several lines between the same two nodes allowed
    /// Exactly one lightest round trip (a tour and its reverse are one): Rundreise's answer is
    /// the only one. Implies a Hamilton circuit.
    bool Eindeutig = false;
};

inline constexpr std::int32_t MinGewicht = 1;
inline constexpr std::int32_t MaxGewicht = 999;

/// The edge range that a wish gets when none is given: n - 1 to 2n lines, at most as many as
/// there are pairs of nodes (and loops) when parallel lines are not allowed.
void SetzeStandardKanten(TAufgabenwunsch &wunsch);

/// The exercise graph for `wunsch` and `seed`. Every count lies in its range, and the property
/// holds as the program's own operations see it (the traversal, ExistiertEulerkreis,
/// Hamiltonkreis, Rundreise). Edge lines are sorted by their names, each written with the earlier
/// name first. Throws EingabeFehler, naming the reason, for a wish out of bounds or one that no
/// graph fulfils.
TGraph ErzeugeAufgabe(const TAufgabenwunsch &wunsch, std::uint64_t seed);

/// The numbers of edge lines, 0..MaxKanten, for which a graph with the wish's nodes, property,
/// loops and parallel lines exists (the wish's edge range is not read). Expects the nodes in range.
std::vector<int> MoeglicheKantenzahlen(const TAufgabenwunsch &wunsch);

/// The number of distinct lightest round trips through all nodes, a tour and its reverse counted
/// once, with the neighbours and weights that Rundreise uses; 0 without a round trip.
std::int64_t AnzahlLeichtesterRundreisen(const TGraph &graph);
