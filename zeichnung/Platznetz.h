#pragma once

// The graph as the fresh placement sees it (FrischplatzIntern.h lists the parts that use it): nodes
// numbered from 0, each pair of nodes once as a line, and the distances in lines that the stress
// drawings aim at. Also what kind of graph it is, since cycles and trees are drawn their own way.

#include "zeichnung/Geometrie.h"
#include "zeichnung/Knotenplatz.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace zeichnung::frisch {

using Plaetze = std::vector<Punkt>;
/// A line between two nodes, numbered from 0.
using Linie = std::pair<int, int>;
using Matrix = std::vector<std::vector<double>>;

/// An int used as an index: the net numbers its nodes and lines with int.
inline std::size_t Z(int i)
{
    return static_cast<std::size_t>(i);
}

/// The graph as the placement sees it: lines, neighbours and the distances in lines.
struct Netz
{
    int N = 0;
    std::vector<Linie> Linien;
    std::vector<std::vector<int>> Nachbarn;
    std::vector<std::vector<int>> LinienAn; ///< per node the numbers of its lines
    Matrix Abstand; ///< in lines; pairs in different pieces get one more than the longest
    int Durchmesser = 0;
    bool Zusammenhaengend = true;
};

/// The net of `n` nodes joined as `paare` says (numbered from 1), pair k by `linien[k]` lines.
Netz BaueNetz(int n, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien);

/// Whether the graph is one cycle through all its nodes.
bool IstKreis(const Netz &netz);

/// The cycle's nodes in its own order, from node 0 towards its lower-numbered neighbour.
std::vector<int> Kreisfolge(const Netz &netz);

/// Whether the graph is a tree: connected, with one line fewer than nodes.
bool IstBaum(const Netz &netz);

} // namespace zeichnung::frisch
