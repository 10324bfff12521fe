/*
 * Places the nodes of a tree around a central root, each one unit away from its parent. A
 * breadth-first walk fixes the parents and an order in which parents precede their children. Leaf
 * counts are gathered along that order backwards, then wedges and positions are handed out along
 * it forwards. The net must be connected, hold at least one node and have its distances filled in.
 */
#include "zeichnung/Radialbaum.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace zeichnung::frisch {

Plaetze Radial(const Netz &netz)
{
    int wurzel = 0;
    double kleinste = std::numeric_limits<double>::infinity();
    for (int v = 0; v < netz.N; ++v) {
        double weiteste = 0;
        for (int u = 0; u < netz.N; ++u)
            weiteste = std::max(weiteste, netz.Abstand[Z(v)][Z(u)]);
        // The strict comparison keeps the lowest number on a tie: in a path 0-1-2-3 nodes 1 and 2
        // both have a farthest distance of 2, and 1 becomes the root.
        if (weiteste < kleinste) {
            kleinste = weiteste;
            wurzel = v;
        }
    }
    std::vector<int> vater(Z(netz.N), -1), ordnung { wurzel };
    std::vector<bool> gesehen(Z(netz.N), false);
    gesehen[Z(wurzel)] = true;
    for (std::size_t k = 0; k < ordnung.size(); ++k)
        for (int w : netz.Nachbarn[Z(ordnung[k])])
            if (!gesehen[Z(w)]) {
                gesehen[Z(w)] = true;
                vater[Z(w)] = ordnung[k];
                ordnung.push_back(w);
            }
    std::vector<double> blaetter(Z(netz.N), 0);
    for (auto v = ordnung.rbegin(); v != ordnung.rend(); ++v) {
        if (blaetter[Z(*v)] == 0)
            blaetter[Z(*v)] = 1;
        if (vater[Z(*v)] >= 0)
            blaetter[Z(vater[Z(*v)])] += blaetter[Z(*v)];
    }
    // Leaves counted once: a node with children counts only their leaves.
    for (auto v = ordnung.rbegin(); v != ordnung.rend(); ++v) {
        double summe = 0;
        for (int w : netz.Nachbarn[Z(*v)])
            if (vater[Z(w)] == *v)
                summe += blaetter[Z(w)];
        if (summe > 0)
            blaetter[Z(*v)] = summe;
    }
    Plaetze p(Z(netz.N));
    std::vector<std::pair<double, double>> keil(Z(netz.N), { 0, 2 * std::numbers::pi });
    for (int v : ordnung) {
        double von = keil[Z(v)].first;
        const double breite = keil[Z(v)].second - keil[Z(v)].first;
        for (int w : netz.Nachbarn[Z(v)]) {
            if (vater[Z(w)] != v)
                continue;
            // With a full circle and 4 leaves at v, a child holding 1 leaf gets pi / 2; if it
            // comes first, it lies in direction pi / 4.
            const double anteil = breite * blaetter[Z(w)] / blaetter[Z(v)];
            keil[Z(w)] = { von, von + anteil };
            const double mitte = von + anteil / 2;
            p[Z(w)] = p[Z(v)] + Punkt { std::cos(mitte), std::sin(mitte) };
            von += anteil;
        }
    }
    return p;
}

} // namespace zeichnung::frisch
