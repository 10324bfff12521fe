// The minimal spanning trees: exact entries for the tie rules, loops, parallel lines, weights
// that are no edge, pieces and empty graphs; and on many generated graphs a forest of the right
// size whose weight equals that of an independent algorithm, Kruskal and Prim agreeing.

#include "GraphBau.h"

#include "Zufallsgraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct SpannbaumFall
{
    const char *Name;
    std::string_view Knoten;
    std::initializer_list<std::string_view> Kanten;
    const char *Kruskal;
    const char *Prim;
    std::int64_t Gewicht; ///< Kruskal's
    std::int64_t PrimGewicht;
    std::int32_t Teile;
};

const SpannbaumFall SpannbaumFaelle[] = {
    { "Standardgraph", "ABCDEF",
        { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" }, "AB AC AD AE DF",
        "AB AC AD AE DF", 19, 19, 1 },
    // Equal weights: Kruskal by node numbers, not by line order; Prim to the lowest numbers.
    { "GleicheGewichte", "ABCD", { "CD,1", "BD,1", "AD,1", "AB,1", "AC,1", "BC,1" }, "AB AC AD", "AB AC AD",
        3, 3, 1 },
    // AD (1, 4) comes before BC (2, 3) for both.
    { "GleichstandNachKnotennummern", "ABCD", { "BC,5", "AD,5", "AB,1" }, "AB AD BC", "AB AD BC", 11, 11, 1 },
    // Prim grows from A: AC, then CD before the lighter-numbered AB of weight 2.
    { "PrimWaechstVonA", "ABCD", { "AB,2", "AC,1", "BD,1", "CD,1" }, "AC BD CD", "AC CD DB", 3, 3, 1 },
    // A circle: the heaviest line is left out; Kruskal has its tree before it comes to it.
    { "Kreis", "ABCD", { "AB,4", "BC,3", "CD,2", "DA,1" }, "AD CD BC", "AD DC CB", 6, 6, 1 },
    // Loops play no part.
    { "Schlingen", "AB", { "AA,1", "AB,7", "BB,1" }, "AB", "AB", 7, 7, 1 },
    // The later parallel line decides, as in the matrix.
    { "ParalleleKanten", "AB", { "AB,1", "AB,9" }, "AB", "AB", 9, 9, 1 },
    { "ParalleleKantenRueckwaerts", "ABC", { "AB,9", "BA,1", "BC,5" }, "AB BC", "AB BC", 6, 6, 1 },
    // Weights of 0 or below and from Unendlich on are no edge.
    { "KeineKanten", "ABC", { "AB,0", "BC,-3", "AC,1073741823" }, "", "", 0, 0, 3 },
    { "GrosseGewichte", "ABCD", { "AB,1073741822", "BC,1073741822", "CD,1073741822" }, "AB BC CD", "AB BC CD",
        3221225466, 3221225466, 1 },
    // Pieces: Kruskal spans each, Prim only node 1's.
    { "ZweiTeile", "ABCDE", { "AB,1", "CD,3", "DE,1", "CE,1" }, "AB CE DE", "AB", 3, 1, 2 },
    { "ErsterKnotenAllein", "ABC", { "BC,2" }, "BC", "", 2, 0, 2 },
    { "OhneKanten", "ABC", {}, "", "", 0, 0, 3 },
    { "EinKnoten", "A", {}, "", "", 0, 0, 1 },
    { "OhneKnoten", "", { "AB,1" }, "", "", 0, 0, 0 },
    // Two nodes of one name: the line AB meets both, the loop AA joins them; the tree needs no loop.
    { "GleicheNamen", "AAB", { "AA,3", "AB,1" }, "AB AB", "AB BA", 2, 2, 1 },
    // Ends outside the node list join nothing.
    { "EndenAusserhalb", "AB", { "AX,1", "XB,1" }, "", "", 0, 0, 2 },
};

/// The edges of the matrix between different node numbers that pass the neighbour test.
struct Kante
{
    int A = 0, B = 0;
    std::int64_t W = 0;
};

std::vector<Kante> Matrixkanten(const TGraph &g)
{
    TAdjazenzmatrix m;
    g.Adjazenzmatrix(m);
    std::vector<Kante> kanten;
    for (int a = 1; a <= g.KnotenAnzahl; ++a)
        for (int b = a + 1; b <= g.KnotenAnzahl; ++b)
            if (m[a][b] > 0 && m[a][b] < Unendlich)
                kanten.push_back({ a, b, m[a][b] });
    return kanten;
}

/// Per node (index 1..n) a piece label by depth-first search over `kanten`; index 0 unused.
std::vector<int> Stuecke(int n, const std::vector<Kante> &kanten)
{
    std::vector<int> stueck(static_cast<std::size_t>(n) + 1, 0);
    int nummer = 0;
    for (int s = 1; s <= n; ++s) {
        if (stueck[static_cast<std::size_t>(s)] != 0)
            continue;
        ++nummer;
        std::vector<int> offen { s };
        stueck[static_cast<std::size_t>(s)] = nummer;
        while (!offen.empty()) {
            const int k = offen.back();
            offen.pop_back();
            for (const Kante &e : kanten) {
                for (auto [von, nach] : { std::pair { e.A, e.B }, std::pair { e.B, e.A } }) {
                    if (von == k && stueck[static_cast<std::size_t>(nach)] == 0) {
                        stueck[static_cast<std::size_t>(nach)] = nummer;
                        offen.push_back(nach);
                    }
                }
            }
        }
    }
    return stueck;
}

int Anzahl(const std::vector<int> &stueck)
{
    return stueck.empty() ? 0 : *std::max_element(stueck.begin(), stueck.end());
}

/// Independent reference: reverse delete. The heaviest edges go first, each removed unless that
/// splits a piece; what stays is a minimal spanning forest.
std::vector<Kante> RueckwaertsLoeschen(int n, std::vector<Kante> kanten)
{
    std::stable_sort(kanten.begin(), kanten.end(), [](const Kante &x, const Kante &y) { return x.W > y.W; });
    const int teile = Anzahl(Stuecke(n, kanten));
    for (std::size_t i = 0; i < kanten.size();) {
        std::vector<Kante> ohne = kanten;
        ohne.erase(ohne.begin() + static_cast<std::ptrdiff_t>(i));
        if (Anzahl(Stuecke(n, ohne)) == teile)
            kanten = ohne;
        else
            ++i;
    }
    return kanten;
}

std::int64_t Summe(const std::vector<Kante> &kanten)
{
    std::int64_t summe = 0;
    for (const Kante &e : kanten)
        summe += e.W;
    return summe;
}

/// The node number of a name in graphs whose names differ.
int Nummer(const TGraph &g, char name)
{
    for (int i = 1; i <= g.KnotenAnzahl; ++i)
        if (g.Knoten[i] == name)
            return i;
    return 0;
}

/// The entries of a result as matrix edges of their nodes; fails on an entry that is no edge of
/// the matrix or does not carry its weight.
testing::AssertionResult AlsKanten(const TGraph &g, const TKantenfolge &weg, std::vector<Kante> &kanten)
{
    TAdjazenzmatrix m;
    g.Adjazenzmatrix(m);
    for (int k = 1; k <= weg.Anzahl; ++k) {
        const int a = Nummer(g, weg.Kanten[k].Von);
        const int b = Nummer(g, weg.Kanten[k].Nach);
        if (a == 0 || b == 0 || a == b || !(m[a][b] > 0 && m[a][b] < Unendlich)
            || m[a][b] != weg.Kanten[k].Gewicht)
            return testing::AssertionFailure() << "entry " << k << " is no edge: " << Eintraege(weg);
        kanten.push_back({ a, b, m[a][b] });
    }
    return testing::AssertionSuccess();
}

/// The unordered pairs of a set of edges.
std::set<std::pair<int, int>> Paare(const std::vector<Kante> &kanten)
{
    std::set<std::pair<int, int>> paare;
    for (const Kante &e : kanten)
        paare.insert({ std::min(e.A, e.B), std::max(e.A, e.B) });
    return paare;
}

/// Random graphs of 0 to 10 nodes with distinct names and up to 100 lines: small weights for
/// many ties, weights that are no edge, loops, parallel lines, ends outside the node list.
TGraph ZufallsGraph(Zufallsgraph &zufall, int runde)
{
    TGraph g = zufall.Knotenliste("ABCDEFGHIJ", zufall.Zahl(0, MaxKnoten), Zufallsgraph::Namen::DerReihe);
    const int m = zufall.Zahl(0, runde % 4 == 0 ? MaxKanten : 3 * std::max(g.KnotenAnzahl, 1));
    const int hoechstes = runde % 3 == 0 ? 3 : 1000;
    for (int k = 0; k < m; ++k) {
        const char von = zufall.Ende(g, 13);
        const char nach = zufall.Ende(g, 13);
        Zufallsgraph::Dazu(g, von, nach, zufall.Gewicht(1, hoechstes, { 0, -1, Unendlich }, 5));
    }
    return g;
}

} // namespace

// Each row gives the listed entries, weights and number of pieces for both algorithms.
TEST(Spannbaum, Tabelle)
{
    for (const SpannbaumFall &fall : SpannbaumFaelle) {
        SCOPED_TRACE(fall.Name);
        const TGraph g = BaueGraph(fall.Knoten, fall.Kanten);
        TSpannbaum kruskal;
        kruskal.Weg.Anzahl = 99;
        kruskal.Gewicht = -1;
        g.KruskalSpannbaum(kruskal);
        EXPECT_EQ(Eintraege(kruskal.Weg), fall.Kruskal);
        EXPECT_EQ(kruskal.Gewicht, fall.Gewicht);
        EXPECT_EQ(kruskal.Teile, fall.Teile);
        TSpannbaum prim;
        prim.Weg.Anzahl = 99;
        prim.Teile = 42;
        g.PrimSpannbaum(prim);
        EXPECT_EQ(Eintraege(prim.Weg), fall.Prim);
        EXPECT_EQ(prim.Gewicht, fall.PrimGewicht);
        EXPECT_EQ(prim.Teile, fall.Teile);
        EXPECT_EQ(prim.Teil, kruskal.Teil);
    }
}

// The pieces are numbered in the order of their first node; every node has its piece.
TEST(Spannbaum, TeileNachErstemKnoten)
{
    const TGraph g = BaueGraph("ABCDEF", { "EF,1", "BD,2", "DF,1" });
    TSpannbaum baum;
    g.KruskalSpannbaum(baum);
    ASSERT_EQ(baum.Teile, 3);
    const std::int32_t erwartet[] = { 1, 2, 3, 2, 2, 2 };
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(baum.Teil[k], erwartet[k - 1]) << "Knoten " << k;
    for (int k = 7; k <= MaxKnoten; ++k)
        EXPECT_EQ(baum.Teil[k], 0);
}

// On generated graphs both results are forests of matrix edges of the right size with the weight
// of an independent algorithm; Kruskal spans every piece, Prim node 1's, with the same edges there.
TEST(Spannbaum, ZufaelligeGraphen)
{
    Zufallsgraph zufall(1915);
    int zusammen = 0, zerfallen = 0;
    for (int runde = 0; runde < 1500; ++runde) {
        const TGraph g = ZufallsGraph(zufall, runde);
        SCOPED_TRACE(testing::Message()
            << "Runde " << runde << ": " << g.KnotenAnzahl << " Knoten, " << g.KantenAnzahl << " Kanten");
        const int n = g.KnotenAnzahl;
        const std::vector<Kante> alle = Matrixkanten(g);
        const std::vector<int> stuecke = Stuecke(n, alle);
        const std::vector<Kante> referenz = RueckwaertsLoeschen(n, alle);

        TSpannbaum kruskal;
        g.KruskalSpannbaum(kruskal);
        std::vector<Kante> kruskalKanten;
        ASSERT_TRUE(AlsKanten(g, kruskal.Weg, kruskalKanten));
        ASSERT_EQ(kruskal.Teile, Anzahl(stuecke));
        ASSERT_EQ(kruskal.Weg.Anzahl, n - kruskal.Teile) << Eintraege(kruskal.Weg);
        EXPECT_EQ(Anzahl(Stuecke(n, kruskalKanten)), kruskal.Teile) << "a forest spanning every piece";
        EXPECT_EQ(kruskal.Gewicht, Summe(kruskalKanten));
        EXPECT_EQ(kruskal.Gewicht, Summe(referenz));
        for (const Kante &e : kruskalKanten)
            EXPECT_LT(e.A, e.B) << "from the lower number to the higher";
        for (int k = 1; k <= n; ++k)
            for (int j = 1; j <= n; ++j)
                EXPECT_EQ(kruskal.Teil[k] == kruskal.Teil[j],
                    stuecke[static_cast<std::size_t>(k)] == stuecke[static_cast<std::size_t>(j)]);

        TSpannbaum prim;
        g.PrimSpannbaum(prim);
        std::vector<Kante> primKanten;
        ASSERT_TRUE(AlsKanten(g, prim.Weg, primKanten));
        EXPECT_EQ(prim.Teile, kruskal.Teile);
        EXPECT_EQ(prim.Teil, kruskal.Teil);
        // Each entry leads from the tree grown so far to a node not yet in it.
        std::set<int> baum;
        if (n > 0)
            baum.insert(1);
        for (const Kante &e : primKanten) {
            EXPECT_EQ(baum.count(e.A), 1u) << Eintraege(prim.Weg);
            EXPECT_TRUE(baum.insert(e.B).second) << Eintraege(prim.Weg);
        }
        std::vector<Kante> imTeilVon1;
        for (const Kante &e : kruskalKanten)
            if (stuecke[static_cast<std::size_t>(e.A)] == 1)
                imTeilVon1.push_back(e);
        EXPECT_EQ(Paare(primKanten), Paare(imTeilVon1)) << "one minimal tree under the tie rule";
        std::int64_t referenzVon1 = 0;
        for (const Kante &e : referenz)
            referenzVon1 += stuecke[static_cast<std::size_t>(e.A)] == 1 ? e.W : 0;
        EXPECT_EQ(prim.Gewicht, referenzVon1);
        if (kruskal.Teile == 1) {
            EXPECT_EQ(prim.Gewicht, kruskal.Gewicht);
            ++zusammen;
        } else {
            zerfallen += kruskal.Teile > 1;
        }
    }
    // Both kinds of graph were met often.
    EXPECT_GT(zusammen, 300);
    EXPECT_GT(zerfallen, 300);
}
