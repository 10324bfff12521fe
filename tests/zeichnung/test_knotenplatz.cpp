#include "Pruefung.h"
#include "Zufallsgraph.h"

#include "zeichnung/Anordnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace zeichnung;
using namespace pruefung;

namespace {

double Kreuzprodukt(Punkt a, Punkt b, Punkt c)
{
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

/// Crossings of the straight lines between the node centres of the drawn arcs, counted here from
/// the node places alone: two lines without a common node whose ends lie on both sides of the other.
int GezaehlteKreuzungen(const std::vector<Punkt> &platz, const std::set<std::pair<int, int>> &paare)
{
    const std::vector<std::pair<int, int>> liste(paare.begin(), paare.end());
    int anzahl = 0;
    for (std::size_t e = 0; e < liste.size(); ++e)
        for (std::size_t f = e + 1; f < liste.size(); ++f) {
            const auto [a, b] = liste[e];
            const auto [c, d] = liste[f];
            if (a == c || a == d || b == c || b == d)
                continue;
            const Punkt pa = platz[static_cast<std::size_t>(a - 1)],
                        pb = platz[static_cast<std::size_t>(b - 1)];
            const Punkt pc = platz[static_cast<std::size_t>(c - 1)],
                        pd = platz[static_cast<std::size_t>(d - 1)];
            if (Kreuzprodukt(pa, pb, pc) * Kreuzprodukt(pa, pb, pd) < 0
                && Kreuzprodukt(pc, pd, pa) * Kreuzprodukt(pc, pd, pb) < 0)
                ++anzahl;
        }
    return anzahl;
}

std::vector<Punkt> Plaetze(const Bild &bild)
{
    std::vector<Punkt> platz;
    for (const auto &k : bild.Knoten)
        platz.push_back(k.Mitte);
    return platz;
}

std::vector<Punkt> Kreis(int n)
{
    std::vector<Punkt> platz;
    for (int i = 0; i < n; ++i)
        platz.push_back({ std::cos(-std::numbers::pi / 2 + 2 * std::numbers::pi * i / n),
            std::sin(-std::numbers::pi / 2 + 2 * std::numbers::pi * i / n) });
    return platz;
}

/// A graph of nodes A.. whose edges `paare` carry weights 1, 2, ... in random line order.
TGraph AusPaaren(int n, const std::set<std::pair<int, int>> &paare, Zufallsgraph &zufall)
{
    TGraph g;
    g.KnotenAnzahl = n;
    for (int i = 1; i <= n; ++i)
        g.Knoten[i] = static_cast<char>('A' + i - 1);
    std::vector<std::pair<int, int>> liste(paare.begin(), paare.end());
    zufall.Mische(liste);
    for (const auto &[i, j] : liste) {
        ++g.KantenAnzahl;
        g.Kanten[g.KantenAnzahl] = TKante { g.Knoten[i], g.Knoten[j], g.KantenAnzahl };
    }
    return g;
}

/// A random planar graph on n nodes (Zufallsgraph::PlanarePaare).
std::set<std::pair<int, int>> PlanarePaare(int n, Zufallsgraph &zufall)
{
    const std::vector<std::pair<int, int>> paare = zufall.PlanarePaare(n);
    return { paare.begin(), paare.end() };
}

} // namespace

// Fresh placements of random planar graphs of up to 10 nodes: at least 95 % without a crossing.
TEST(Knotenplatz, PlanareGraphenOhneKreuzung)
{
    Zufallsgraph zufall(20240611);
    constexpr int Faelle = 400;
    int ohne = 0;
    for (int fall = 0; fall < Faelle; ++fall) {
        const int n = 3 + fall % 8;
        const auto paare = PlanarePaare(n, zufall);
        const Bild bild = BaueBild(AusPaaren(n, paare, zufall), 600, 600);
        ohne += GezaehlteKreuzungen(Plaetze(bild), paare) == 0 ? 1 : 0;
    }
    EXPECT_GE(ohne, Faelle * 95 / 100) << ohne << " von " << Faelle;
}

// On random graphs of any kind the fresh placement never has more crossings than the circle.
TEST(Knotenplatz, NieMehrKreuzungenAlsDerKreis)
{
    Zufallsgraph zufall(7);
    for (int fall = 0; fall < 300; ++fall) {
        const int n = 2 + fall % 9;
        const double dichte = zufall.Wert(0.1, 0.9);
        std::set<std::pair<int, int>> paare;
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (zufall.Mit(dichte))
                    paare.insert({ i, j });
        const Bild bild = BaueBild(AusPaaren(n, paare, zufall), 600, 600);
        EXPECT_LE(GezaehlteKreuzungen(Plaetze(bild), paare), GezaehlteKreuzungen(Kreis(n), paare)) << fall;
    }
}

// Every weight box of a random planar graph with one line per pair stays off the nodes and the
// other boxes; all but a few in a hundred also off every other arc's line (dense graphs leave some
// labels no free place on their own short edge), and a few pixels away from it, so that a box in
// the corner of a crossing does not read as the other line's.
TEST(Knotenplatz, GewichteFreiVonLinienKnotenUndGewichten)
{
    Zufallsgraph zufall(11);
    int geprueft = 0;
    int aufLinie = 0;
    int nahAnLinie = 0;
    for (int fall = 0; fall < 200; ++fall) {
        const int n = 3 + fall % 8;
        const auto paare = PlanarePaare(n, zufall);
        const Bild bild = BaueBild(AusPaaren(n, paare, zufall), 600, 600);
        for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
            const Rechteck &feld = bild.Boegen[b].GewichtFeld;
            for (const auto &k : bild.Knoten)
                EXPECT_FALSE(TrifftKreis(feld, k.Mitte, k.Radius)) << fall;
            for (std::size_t c = 0; c < bild.Boegen.size(); ++c) {
                if (c == b)
                    continue;
                EXPECT_FALSE(Ueberlappen(feld, bild.Boegen[c].GewichtFeld, 0)) << fall;
                bool trifft = false;
                bool nah = false;
                for (int s = 0; s <= 200 && !trifft; ++s) {
                    const Punkt p = AufKurve(bild.Boegen[c].Bezierkurve, s / 200.0);
                    trifft = p.X > feld.Links && p.X < feld.Rechts() && p.Y > feld.Oben && p.Y < feld.Unten();
                    nah = nah
                        || (p.X > feld.Links - 3 && p.X < feld.Rechts() + 3 && p.Y > feld.Oben - 3
                            && p.Y < feld.Unten() + 3);
                }
                aufLinie += trifft ? 1 : 0;
                nahAnLinie += nah ? 1 : 0;
            }
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 1000);
    EXPECT_LE(aufLinie * 25, geprueft) << aufLinie << " von " << geprueft;
    EXPECT_LE(nahAnLinie * 25, geprueft) << nahAnLinie << " von " << geprueft;
}

// The default graph is drawn without a crossing.
TEST(Knotenplatz, StandardgraphOhneKreuzung)
{
    const Bild bild = BaueBild(Standardgraph(), 600, 600);
    std::set<std::pair<int, int>> paare;
    for (const auto &b : bild.Boegen)
        paare.insert({ b.I, b.J });
    EXPECT_EQ(GezaehlteKreuzungen(Plaetze(bild), paare), 0);
}
