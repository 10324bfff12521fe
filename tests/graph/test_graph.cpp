#include "GraphBau.h"
#include "graph/U_Graph.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t U = Unendlich;

// A fresh graph: no nodes or edges, blank names, blank-ended edges of weight Unendlich everywhere.
TEST(Graph, KonstruktorFuelltAlleFaecher)
{
    TGraph g;
    EXPECT_EQ(g.KnotenAnzahl, 0);
    EXPECT_EQ(g.KantenAnzahl, 0);
    for (int i = 1; i <= MaxKnoten; ++i)
        EXPECT_EQ(g.Knoten[i], ' ');
    for (int k = 1; k <= MaxKanten; ++k)
        EXPECT_EQ(g.Kanten[k], (TKante { ' ', ' ', U }));
    EXPECT_EQ(Unendlich, 1073741823);
}

// The default graph's matrix, with 0 on the diagonal and Unendlich elsewhere beyond node 6.
TEST(Graph, MatrixDesStandardgraphen)
{
    const TGraph g = BaueGraph(
        "ABCDEF", { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" });
    const std::int32_t erwartet[6][6] = {
        { 0, 1, 2, 3, 4, U },
        { 1, 0, 6, U, 7, U },
        { 2, 6, 0, U, 8, U },
        { 3, U, U, 0, U, 9 },
        { 4, 7, 8, U, 0, 10 },
        { U, U, U, 9, 10, 0 },
    };
    TAdjazenzmatrix m;
    g.Adjazenzmatrix(m);
    for (int i = 1; i <= MaxKnoten; ++i)
        for (int j = 1; j <= MaxKnoten; ++j) {
            SCOPED_TRACE(testing::Message() << "Zelle " << i << "," << j);
            if (i <= 6 && j <= 6)
                EXPECT_EQ(m[i][j], erwartet[i - 1][j - 1]);
            else
                EXPECT_EQ(m[i][j], i == j ? 0 : U);
        }
}

struct MatrixFall
{
    const char *Name;
    TGraph Graph;
    // expected cells (i, j, value); all other cells among the listed nodes keep the defaults
    std::vector<std::tuple<int, int, std::int32_t>> Zellen;
};

// The matrix rules for edge direction, loops, parallel edges, unknown, duplicate and blank names.
TEST(Graph, MatrixRegeln)
{
    const MatrixFall faelle[] = {
        { "Richtung egal", BaueGraph("AB", { "BA,4" }), { { 1, 2, 4 }, { 2, 1, 4 } } },
        { "Schleife", BaueGraph("A", { "AA,5" }), { { 1, 1, 5 } } },
        { "letzte Parallelkante entscheidet", BaueGraph("BC", { "BC,5", "CB,3" }),
            { { 1, 2, 3 }, { 2, 1, 3 } } },
        { "unbekannter Name", BaueGraph("AB", { "AX,2" }), {} },
        { "doppelter Name", BaueGraph("AAB", { "AB,1" }),
            { { 1, 3, 1 }, { 3, 1, 1 }, { 2, 3, 1 }, { 3, 2, 1 } } },
        { "doppelter Name mit Schleife", BaueGraph("AAB", { "AB,1", "AA,7" }),
            { { 1, 3, 1 }, { 3, 1, 1 }, { 2, 3, 1 }, { 3, 2, 1 }, { 1, 1, 7 }, { 1, 2, 7 }, { 2, 1, 7 },
                { 2, 2, 7 } } },
        { "Gewicht 0 und Unendlich", BaueGraph("ABC", { "AB,0", "BC,1073741823" }),
            { { 1, 2, 0 }, { 2, 1, 0 } } },
    };
    for (const MatrixFall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TAdjazenzmatrix m;
        fall.Graph.Adjazenzmatrix(m);
        for (int i = 1; i <= MaxKnoten; ++i)
            for (int j = 1; j <= MaxKnoten; ++j) {
                std::int32_t wert = i == j ? 0 : U;
                for (auto [zi, zj, zw] : fall.Zellen)
                    if (zi == i && zj == j)
                        wert = zw;
                EXPECT_EQ(m[i][j], wert) << "Zelle " << i << "," << j;
            }
    }
}

// An edge to the blank matches the blank names of the unused slots 4 to 10.
TEST(Graph, MatrixKanteZumLeerzeichenTrifftFreieFaecher)
{
    TGraph g = BaueGraph("ABC", { "A ,5" });
    TAdjazenzmatrix m;
    g.Adjazenzmatrix(m);
    for (int j = 1; j <= MaxKnoten; ++j) {
        EXPECT_EQ(m[1][j], j >= 4 ? 5 : (j == 1 ? 0 : U)) << j;
        EXPECT_EQ(m[j][1], m[1][j]);
    }
    EXPECT_EQ(m[2][3], U);
    EXPECT_EQ(m[4][5], U);
}

// An edge joins its two names in either direction, and a loop joins its name with itself only.
TEST(Graph, KanteVerbindetIhreEnden)
{
    const TKante kante { 'A', 'B', 5 };
    EXPECT_TRUE(kante.Verbindet('A', 'B'));
    EXPECT_TRUE(kante.Verbindet('B', 'A'));
    EXPECT_FALSE(kante.Verbindet('A', 'A'));
    EXPECT_FALSE(kante.Verbindet('A', 'C'));
    EXPECT_FALSE(kante.Verbindet('C', 'B'));
    const TKante schlinge { 'C', 'C', 1 };
    EXPECT_TRUE(schlinge.Verbindet('C', 'C'));
    EXPECT_FALSE(schlinge.Verbindet('C', 'D'));
}

// The edge line keeps the names' bytes and writes the weight in decimal, a negative one with "-".
TEST(Graph, Kantenzeile)
{
    EXPECT_EQ((TKante { 'A', 'B', 7 }).Zeile(), "AB,7");
    EXPECT_EQ((TKante { '\xE4', ' ', -12 }).Zeile(), "\xE4 ,-12");
    EXPECT_EQ((TKante { 'X', 'X', U }).Zeile(), "XX,1073741823");
}

// Only weights strictly between 0 and Unendlich make neighbours.
TEST(Graph, NachbargewichtGrenzen)
{
    EXPECT_TRUE(IstNachbargewicht(1));
    EXPECT_TRUE(IstNachbargewicht(U - 1));
    EXPECT_FALSE(IstNachbargewicht(0));
    EXPECT_FALSE(IstNachbargewicht(-1));
    EXPECT_FALSE(IstNachbargewicht(U));
}

} // namespace
