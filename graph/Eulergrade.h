#pragma once

// What the Euler operations find out about the edges before they walk: degrees and pieces by
// name, not by node number, since an edge whose ends are no listed node still belongs to a trail.

#include "graph/U_Graph.h"

#include <array>
#include <cstdint>
#include <vector>

/// The degrees and the pieces of a graph's edges.
struct TEulergrade
{
    /// The degree of each name by character value (a loop adds two, one per end).
    std::array<std::int32_t, 256> Grad {};
    /// The names of odd degree, each once: the node list's in node order, then the other edge
    /// ends in the order the edge lines name them.
    std::vector<char> Ungerade;
    /// Whether all edges hang together (true without edges).
    bool Zusammen = true;
    /// The edge lines (ascending) apart from the piece of edge line 1.
    std::vector<std::int32_t> Getrennt;

    std::int32_t GradVon(char name) const { return Grad[static_cast<unsigned char>(name)]; }
};

/// Counts degrees and pieces of the edges 1..KantenAnzahl.
TEulergrade Eulergrade(const TGraph &graph);

/// Where the walk of an Euler circuit begins: the first node, or the first end of edge line 1
/// when no edge meets that node (an isolated first node, or an empty node list whose blank slot
/// no edge names).
char Eulerkreisstart(const TGraph &graph);

/// The number of the first node of this name, 0 when the node list has none.
std::int32_t Knotennummer(const TGraph &graph, char name);
