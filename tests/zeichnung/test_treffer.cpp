#include "zeichnung/Treffer.h"

#include "graph/U_Graph.h"
#include "zeichnung/Anordnung.h"

#include <gtest/gtest.h>

using namespace zeichnung;

namespace {

TGraph graph(std::string_view knoten, std::initializer_list<TKante> kanten)
{
    TGraph g;
    for (char c : knoten)
        g.Knoten[++g.KnotenAnzahl] = c;
    for (const TKante &k : kanten)
        g.Kanten[++g.KantenAnzahl] = k;
    return g;
}

// A point on an arc hits it, a point beside it only within the distance, a point far off none.
TEST(Treffer, BogenBeiEinemPunkt)
{
    const Bild bild = BaueBild(graph("AB", { { 'A', 'B', 1 } }), 400, 300);
    ASSERT_EQ(bild.Boegen.size(), 1u);
    const Kurve &k = bild.Boegen[0].Bezierkurve;
    const Punkt mitte = PunktAuf(k, 0.5);
    EXPECT_EQ(BogenBei(bild, mitte, 6), 0);
    const Punkt quer = Einheit(Senkrecht(k[3] - k[0]), { 1, 0 });
    EXPECT_EQ(BogenBei(bild, mitte + 5 * quer, 6), 0);
    EXPECT_EQ(BogenBei(bild, mitte + 5 * quer, 4), -1);
    EXPECT_EQ(BogenBei(bild, { 0, 0 }, 6), -1);
    // Past the ends of the curve the distance is to its end point.
    const Punkt hinter = k[3] + 5 * Einheit(k[3] - k[0], { 1, 0 });
    EXPECT_EQ(BogenBei(bild, hinter, 4), -1);
}

// Of parallel arcs and loops the nearest is hit: the middle of each bent arc is its own.
TEST(Treffer, ParalleleBoegenUndSchlingen)
{
    const Bild bild = BaueBild(
        graph("AB", { { 'A', 'B', 1 }, { 'A', 'B', 2 }, { 'A', 'B', 3 }, { 'A', 'A', 4 } }), 400, 300);
    ASSERT_EQ(bild.Boegen.size(), 4u);
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(BogenBei(bild, PunktAuf(bild.Boegen[static_cast<std::size_t>(b)].Bezierkurve, 0.5), 6), b)
            << b;
}

// Where two arcs cross, the one drawn last is hit.
TEST(Treffer, KreuzungTrifftDenLetzten)
{
    Bild bild;
    bild.Boegen.resize(2);
    bild.Boegen[0].Bezierkurve = Quadratisch({ 0, 0 }, { 50, 50 }, { 100, 100 });
    bild.Boegen[1].Bezierkurve = Quadratisch({ 0, 100 }, { 50, 50 }, { 100, 0 });
    EXPECT_EQ(BogenBei(bild, { 50, 50 }, 6), 1);
    EXPECT_EQ(BogenBei(bild, { 25, 25 }, 6), 0);
}

} // namespace
