/*
 * Builds a net from numbered node pairs, with neighbour lists, a diameter in lines and target
 * distances, and recognises circles and trees in it. Breadth-first search gives the diameter and
 * whether the net is connected; a separate pass over the line lengths gives the distances. The
 * circle and tree tests read the connectedness found there, and the walk around a circle needs a
 * net that passes the circle test.
 */
#include "zeichnung/Platznetz.h"

#include <algorithm>
#include <limits>

namespace zeichnung::frisch {

namespace {

/// How long a pair's line should be: parallel lines take room beside each other, and their labels
/// along them. Only a little longer: the labels find room by themselves, and long bundles beside
/// short single lines make the drawing uneven.
double Ziellaenge(int linien)
{
    // One line gives 1.0, two give 1.05, and from four on it stays at 1.15.
    return std::min(1.0 + 0.05 * (linien - 1), 1.15);
}

} // namespace

Netz BaueNetz(int n, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien)
{
    Netz netz;
    netz.N = n;
    netz.Nachbarn.resize(Z(n));
    netz.LinienAn.resize(Z(n));
    for (const auto &[i, j] : paare) {
        // Pairs count nodes from 1, the net from 0.
        const int a = i - 1, b = j - 1;
        netz.LinienAn[Z(a)].push_back(static_cast<int>(netz.Linien.size()));
        netz.LinienAn[Z(b)].push_back(static_cast<int>(netz.Linien.size()));
        netz.Linien.emplace_back(a, b);
        netz.Nachbarn[Z(a)].push_back(b);
        netz.Nachbarn[Z(b)].push_back(a);
    }
    for (auto &v : netz.Nachbarn)
        std::sort(v.begin(), v.end());
    constexpr int Fern = std::numeric_limits<int>::max();
    std::vector<std::vector<int>> d(Z(n), std::vector<int>(Z(n), Fern));
    for (int s = 0; s < n; ++s) {
        std::vector<int> schlange { s };
        d[Z(s)][Z(s)] = 0;
        for (std::size_t k = 0; k < schlange.size(); ++k) {
            const int v = schlange[k];
            for (int w : netz.Nachbarn[Z(v)])
                if (d[Z(s)][Z(w)] == Fern) {
                    d[Z(s)][Z(w)] = d[Z(s)][Z(v)] + 1;
                    schlange.push_back(w);
                }
        }
    }
    for (const auto &zeile : d)
        for (int x : zeile) {
            // Unreached pairs are left out, so a graph in several pieces gets the largest diameter
            // within one piece.
            if (x != Fern)
                netz.Durchmesser = std::max(netz.Durchmesser, x);
            netz.Zusammenhaengend = netz.Zusammenhaengend && x != Fern;
        }
    // The target distances: shortest paths over the pairs' lengths.
    constexpr double Unerreicht = std::numeric_limits<double>::infinity();
    netz.Abstand.assign(Z(n), std::vector<double>(Z(n), Unerreicht));
    for (int a = 0; a < n; ++a)
        netz.Abstand[Z(a)][Z(a)] = 0;
    for (std::size_t k = 0; k < paare.size(); ++k) {
        const auto [a, b] = netz.Linien[k];
        const double l = Ziellaenge(k < linien.size() ? linien[k] : 1);
        netz.Abstand[Z(a)][Z(b)] = std::min(netz.Abstand[Z(a)][Z(b)], l);
        netz.Abstand[Z(b)][Z(a)] = netz.Abstand[Z(a)][Z(b)];
    }
    // Floyd-Warshall: the node passed through, c, must be the outermost loop, or some shorter
    // paths are missed.
    for (int c = 0; c < n; ++c)
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                netz.Abstand[Z(a)][Z(b)]
                    = std::min(netz.Abstand[Z(a)][Z(b)], netz.Abstand[Z(a)][Z(c)] + netz.Abstand[Z(c)][Z(b)]);
    // Pairs in different pieces get a finite distance, one more than the longest found: two
    // separate lines of length 1 put their nodes 2 apart.
    double weiteste = 0;
    for (const auto &zeile : netz.Abstand)
        for (double x : zeile)
            if (x != Unerreicht)
                weiteste = std::max(weiteste, x);
    for (auto &zeile : netz.Abstand)
        for (double &x : zeile)
            if (x == Unerreicht)
                x = weiteste + 1;
    return netz;
}

bool IstKreis(const Netz &netz)
{
    if (netz.N < 3 || static_cast<int>(netz.Linien.size()) != netz.N)
        return false;
    for (const auto &v : netz.Nachbarn)
        if (v.size() != 2)
            return false;
    // Two separate triangles also have six nodes, six lines and two neighbours per node; only this
    // rules them out.
    return netz.Zusammenhaengend;
}

std::vector<int> Kreisfolge(const Netz &netz)
{
    std::vector<int> folge { 0 };
    // No node is -1, so the walk leaves node 0 for its smaller neighbour and then never turns
    // back: a square joined in number order gives 0, 1, 2, 3.
    int vorher = -1, v = 0;
    while (static_cast<int>(folge.size()) < netz.N) {
        const int weiter = netz.Nachbarn[Z(v)][0] != vorher ? netz.Nachbarn[Z(v)][0] : netz.Nachbarn[Z(v)][1];
        vorher = v;
        v = weiter;
        folge.push_back(v);
    }
    return folge;
}

bool IstBaum(const Netz &netz)
{
    return static_cast<int>(netz.Linien.size()) == netz.N - 1 && netz.Zusammenhaengend;
}

} // namespace zeichnung::frisch
