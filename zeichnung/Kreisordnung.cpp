/*
 * Searches for a circular node order with few crossings and turns an order into places. The search
 * works on slots alone, without coordinates, through an inverse table from node to slot. An order
 * must hold each node from 0 to n - 1 exactly once, since it is used to index both the places and
 * that table.
 */
#include "zeichnung/Kreisordnung.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace zeichnung::frisch {

namespace {

/// The crossings of chords on a circle, from the order alone: two chords without a common node
/// cross when exactly one end of the one lies between the ends of the other.
int KreisKreuzungen(const Netz &netz, const std::vector<int> &stelle)
{
    int anzahl = 0;
    for (std::size_t e = 0; e < netz.Linien.size(); ++e) {
        int a = stelle[Z(netz.Linien[e].first)], b = stelle[Z(netz.Linien[e].second)];
        if (a > b)
            std::swap(a, b);
        for (std::size_t f = e + 1; f < netz.Linien.size(); ++f) {
            const int c = stelle[Z(netz.Linien[f].first)], d = stelle[Z(netz.Linien[f].second)];
            if (c == a || c == b || d == a || d == b)
                continue;
            // With a = 0 and b = 2, slots 1 and 3 differ in lying between them and cross; slots 3
            // and 4 both lie outside and do not.
            if ((a < c && c < b) != (a < d && d < b))
                ++anzahl;
        }
    }
    return anzahl;
}

} // namespace

Plaetze Kreis(const std::vector<int> &ordnung)
{
    const std::size_t n = ordnung.size();
    Plaetze p(n);
    for (std::size_t k = 0; k < n; ++k) {
        const double winkel
            = -std::numbers::pi / 2 + 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
        p[Z(ordnung[k])] = { std::cos(winkel), std::sin(winkel) };
    }
    return p;
}

std::vector<int> Kreisordnung(const Netz &netz, std::vector<int> ordnung)
{
    const int n = netz.N;
    std::vector<int> stelle(Z(n));
    auto stellen = [&](const std::vector<int> &o) {
        for (int k = 0; k < n; ++k)
            stelle[Z(o[Z(k)])] = k;
    };
    stellen(ordnung);
    int bester = KreisKreuzungen(netz, stelle);
    for (int runde = 0; runde < 6 && bester > 0; ++runde) {
        bool besser = false;
        for (int von = 0; von < n && bester > 0; ++von)
            for (int nach = 0; nach < n; ++nach) {
                if (nach == von)
                    continue;
                // Since v is taken out first, `nach` is its slot in the finished order: moving
                // slot 0 to 2 turns 0, 1, 2, 3 into 1, 2, 0, 3.
                std::vector<int> neu = ordnung;
                const int v = neu[Z(von)];
                neu.erase(neu.begin() + von);
                neu.insert(neu.begin() + nach, v);
                // Every slot is rewritten before each count, so nothing of a rejected trial
                // remains in the table.
                stellen(neu);
                const int k = KreisKreuzungen(netz, stelle);
                if (k < bester) {
                    bester = k;
                    ordnung = std::move(neu);
                    besser = true;
                    // The first slot that lowers the count is taken, and the search goes on from
                    // the changed order at the next `von`.
                    break;
                }
            }
        if (!besser)
            break;
    }
    return ordnung;
}

std::vector<int> Tiefenordnung(const Netz &netz)
{
    std::vector<int> ordnung;
    std::vector<bool> gesehen(Z(netz.N), false);
    for (int s = 0; s < netz.N; ++s) {
        if (gesehen[Z(s)])
            continue;
        std::vector<int> stapel { s };
        while (!stapel.empty()) {
            const int v = stapel.back();
            stapel.pop_back();
            // A node can be stacked by several neighbours before it is reached; only its first pop
            // counts.
            if (gesehen[Z(v)])
                continue;
            gesehen[Z(v)] = true;
            ordnung.push_back(v);
            // Pushed in reverse, so that the first neighbour listed is popped first.
            for (auto w = netz.Nachbarn[Z(v)].rbegin(); w != netz.Nachbarn[Z(v)].rend(); ++w)
                if (!gesehen[Z(*w)])
                    stapel.push_back(*w);
        }
    }
    return ordnung;
}

} // namespace zeichnung::frisch
