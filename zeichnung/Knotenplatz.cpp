/*
 * Places nodes on the unit circle and counts the pairs of straight lines that cross. Two tests
 * decide a pair: strict signs find a proper crossing, and a closeness test finds an end that lies
 * on the other line, where a sign can be zero. Node numbers start at 1, places at index 0.
 */
#include "zeichnung/Knotenplatz.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace zeichnung {

namespace {

double Kreuz(Punkt a, Punkt b)
{
    return a.X * b.Y - a.Y * b.X;
}

/// Whether p lies on the segment a-b (closer than a small share of its length).
bool AufStrecke(Punkt p, Punkt a, Punkt b)
{
    const Punkt d = b - a;
    const double l = Laenge(d);
    if (l == 0)
        return false;
    // t is the foot of p along the segment, 0 at a and 1 at b, so the ends themselves do not
    // count. The distance allowed grows with the length: for length 2 it is below 0.002.
    const double t = Skalar(p - a, d) / (l * l);
    return t > 0 && t < 1 && std::abs(Kreuz(d, p - a)) / l < 1e-3 * l;
}

bool Schneiden(Punkt a, Punkt b, Punkt c, Punkt d)
{
    const double d1 = Kreuz(b - a, c - a);
    const double d2 = Kreuz(b - a, d - a);
    const double d3 = Kreuz(d - c, a - c);
    const double d4 = Kreuz(d - c, b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

} // namespace

std::vector<Punkt> Kreisplaetze(int n)
{
    std::vector<Punkt> plaetze;
    for (int i = 0; i < n; ++i) {
        // For n = 4 this gives (0, -1), (1, 0), (0, 1), (-1, 0).
        const double winkel = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / n;
        plaetze.push_back({ std::cos(winkel), std::sin(winkel) });
    }
    return plaetze;
}

int Kreuzungen(const std::vector<Punkt> &plaetze, const std::vector<Knotenpaar> &paare)
{
    auto platz = [&plaetze](int knoten) { return plaetze[static_cast<std::size_t>(knoten - 1)]; };
    int anzahl = 0;
    for (std::size_t e = 0; e < paare.size(); ++e) {
        const auto [a, b] = paare[e];
        for (std::size_t f = e + 1; f < paare.size(); ++f) {
            const auto [c, d] = paare[f];
            if (a == c || a == d || b == c || b == d) {
                // Lines from one node cross only by running along each other.
                const int gemeinsam = (a == c || a == d) ? a : b;
                const int p = gemeinsam == a ? b : a;
                const int q = (c == gemeinsam) ? d : c;
                // Only the far end of the shorter line can lie on the longer one, so both ways
                // round are tried.
                if (AufStrecke(platz(p), platz(gemeinsam), platz(q))
                    || AufStrecke(platz(q), platz(gemeinsam), platz(p)))
                    ++anzahl;
                continue;
            }
            if (Schneiden(platz(a), platz(b), platz(c), platz(d)) || AufStrecke(platz(c), platz(a), platz(b))
                || AufStrecke(platz(d), platz(a), platz(b)) || AufStrecke(platz(a), platz(c), platz(d))
                || AufStrecke(platz(b), platz(c), platz(d)))
                ++anzahl;
        }
    }
    return anzahl;
}

} // namespace zeichnung
