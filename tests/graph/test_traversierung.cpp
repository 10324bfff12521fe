#include "graph/GraphBau.h"
#include "graph/U_Graph.h"

#include "Zufallsgraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using Traversierung = void (TGraph::*)(TKantenfolge &) const;

struct Verfahren
{
    const char *Name;
    Traversierung Lauf;
    bool Breitensuche;
};

const std::array<Verfahren, 3> AlleVerfahren = { {
    { "Tiefensuche", &TGraph::Tiefensuche, false },
    { "TiefensucheMitStack", &TGraph::TiefensucheMitStack, false },
    { "BreitensucheMitQueue", &TGraph::BreitensucheMitQueue, true },
} };

/// Runs one traversal on a result record that holds leftovers of an earlier use.
TKantenfolge Lauf(const TGraph &g, Traversierung lauf)
{
    TKantenfolge weg;
    weg.Anzahl = 77;
    weg.Kanten[1] = TKante { '?', '?', -1 };
    (g.*lauf)(weg);
    return weg;
}

bool IstNachbar(const TAdjazenzmatrix &m, int k, int j)
{
    return IstNachbargewicht(m[k][j]);
}

/// Number of trees of the spanning forest: components of nodes 1..n under the neighbour test.
int AnzahlKomponenten(const TGraph &g, const TAdjazenzmatrix &m)
{
    const int n = g.KnotenAnzahl;
    std::vector<int> wurzel(static_cast<std::size_t>(n + 1));
    std::iota(wurzel.begin(), wurzel.end(), 0);
    auto finde = [&](int x) {
        while (wurzel[static_cast<std::size_t>(x)] != x)
            x = wurzel[static_cast<std::size_t>(x)];
        return x;
    };
    int komponenten = n;
    for (int k = 1; k <= n; ++k) {
        for (int j = 1; j <= n; ++j) {
            if (IstNachbar(m, k, j) && finde(k) != finde(j)) {
                wurzel[static_cast<std::size_t>(finde(k))] = finde(j);
                --komponenten;
            }
        }
    }
    return komponenten;
}

/// Checks that `weg` is a spanning forest found tree by tree: one entry per node beyond the tree
/// roots, each from a node already reached to a neighbour newly reached, never a loop, and each
/// tree started at the lowest node not yet reached that has a neighbour at all. For the
/// breadth-first search also: nodes expanded in the order reached, their new neighbours ascending.
/// Node names must be unique.
void PruefeWald(const TGraph &g, const TKantenfolge &weg, bool breitensuche)
{
    const int n = g.KnotenAnzahl;
    TAdjazenzmatrix m;
    g.Adjazenzmatrix(m);
    EXPECT_EQ(weg.Anzahl, n - AnzahlKomponenten(g, m));

    auto nummer = [&](char name) {
        for (int i = 1; i <= n; ++i)
            if (g.Knoten[i] == name)
                return i;
        ADD_FAILURE() << "no node named " << name;
        return 1;
    };
    std::vector<bool> erreicht(static_cast<std::size_t>(n + 1), false);
    std::vector<int> reihenfolge; // nodes in the order reached
    auto erreiche = [&](int k) {
        erreicht[static_cast<std::size_t>(k)] = true;
        reihenfolge.push_back(k);
    };
    auto rang = [&](int k) {
        return static_cast<int>(std::find(reihenfolge.begin(), reihenfolge.end(), k) - reihenfolge.begin());
    };
    int letzterVon = 0;
    int letzterNach = 0;
    for (int t = 1; t <= weg.Anzahl; ++t) {
        SCOPED_TRACE("Eintrag " + std::to_string(t));
        const int von = nummer(weg.Kanten[t].Von);
        const int nach = nummer(weg.Kanten[t].Nach);
        EXPECT_NE(von, nach);
        if (!erreicht[static_cast<std::size_t>(von)]) {
            for (int w = 1; w < von; ++w) {
                if (erreicht[static_cast<std::size_t>(w)])
                    continue;
                for (int j = 1; j <= n; ++j) {
                    EXPECT_TRUE(j == w || !IstNachbar(m, w, j))
                        << "tree started at " << von << " before node " << w;
                }
            }
            erreiche(von);
        }
        EXPECT_FALSE(erreicht[static_cast<std::size_t>(nach)]) << "reached twice: " << nach;
        EXPECT_TRUE(IstNachbar(m, von, nach));
        EXPECT_EQ(weg.Kanten[t].Gewicht, m[von][nach]);
        if (breitensuche && t > 1) {
            EXPECT_LE(rang(letzterVon), rang(von));
            if (von == letzterVon) {
                EXPECT_LT(letzterNach, nach);
            }
        }
        erreiche(nach);
        letzterVon = von;
        letzterNach = nach;
    }
}

/// A random graph: up to 10 nodes (names drawn from `namen`, so a short alphabet gives duplicate
/// names), up to 30 edges with loops, parallel edges, unknown end names and weights on and across
/// the bounds of the neighbour test.
TGraph ZufallsGraph(Zufallsgraph &zufall, const std::string &namen, bool eindeutig)
{
    const int vorrat = static_cast<int>(namen.size());
    TGraph g = zufall.Knotenliste(namen, zufall.Zahl(0, eindeutig ? std::min(MaxKnoten, vorrat) : MaxKnoten),
        eindeutig ? Zufallsgraph::Namen::Gemischt : Zufallsgraph::Namen::Gezogen);
    const int m = zufall.Zahl(0, 30);
    for (int k = 0; k < m; ++k) {
        const char von = zufall.Ende(g, 10);
        const char nach = zufall.Je(6) ? von : zufall.Ende(g, 10);
        Zufallsgraph::Dazu(g, von, nach,
            zufall.Gewicht(1, 20,
                { std::numeric_limits<std::int32_t>::min(), -7, -1, 0, 1, 2, 5, Unendlich - 1, Unendlich,
                    std::numeric_limits<std::int32_t>::max() },
                3));
    }
    return g;
}

std::string Beschreibung(const TGraph &g)
{
    std::string text = "Knoten \"";
    for (int i = 1; i <= g.KnotenAnzahl; ++i)
        text += g.Knoten[i];
    text += "\" Kanten";
    for (int k = 1; k <= g.KantenAnzahl; ++k) {
        const TKante &kante = g.Kanten[k];
        text += std::string(" ") + kante.Von + kante.Nach + "," + std::to_string(kante.Gewicht);
    }
    return text;
}

} // namespace

// The exact tree edges of all three traversals for small graphs, including the empty results.
TEST(Traversierung, BekannteGraphen)
{
    struct Fall
    {
        const char *Name;
        TGraph Graph;
        const char *Tiefe;
        const char *Breite;
    };
    const std::vector<Fall> faelle = {
        { "Standardgraph",
            BaueGraph("ABCDEF",
                { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" }),
            "AB BC CE EF FD", "AB AC AD AE DF" },
        { "Zwei Aeste", BaueGraph("ABCDE", { "AB,1", "AC,1", "BD,1", "CE,1" }), "AB BD AC CE",
            "AB AC BD CE" },
        { "Zwei Komponenten", BaueGraph("ABCD", { "AB,1", "CD,1" }), "AB CD", "AB CD" },
        { "Neustart am kleinsten unerreichten Knoten", BaueGraph("ABCDE", { "DE,1", "BC,1", "CE,1" }),
            "BC CE ED", "BC CE ED" },
        { "Gewicht 0", BaueGraph("AB", { "AB,0" }), "", "" },
        { "Negatives Gewicht", BaueGraph("AB", { "AB,-4" }), "", "" },
        { "Gewicht Unendlich", BaueGraph("AB", { "AB,1073741823" }), "", "" },
        { "Gewicht knapp unter Unendlich", BaueGraph("AB", { "AB,1073741822" }), "AB", "AB" },
        { "Die letzte parallele Kante entscheidet", BaueGraph("AB", { "AB,5", "AB,0" }), "", "" },
        { "Die letzte parallele Kante entscheidet auch umgekehrt", BaueGraph("AB", { "AB,0", "BA,5" }), "AB",
            "AB" },
        { "Schleifen", BaueGraph("AB", { "AA,1", "AB,2", "BB,3" }), "AB", "AB" },
        { "Unbekannte Namen", BaueGraph("AB", { "AX,1", "XB,1" }), "", "" },
        { "Doppelter Name", BaueGraph("AAB", { "AB,1" }), "AB BA", "AB BA" },
        { "Ohne Kanten", BaueGraph("ABC", {}), "", "" },
        { "Ein Knoten", BaueGraph("A", { "AA,1" }), "", "" },
        { "Keine Knoten", BaueGraph("", { "AB,1" }), "", "" },
    };
    for (const Fall &fall : faelle) {
        for (const Verfahren &v : AlleVerfahren) {
            SCOPED_TRACE(std::string(fall.Name) + ", " + v.Name);
            const char *erwartet = v.Breitensuche ? fall.Breite : fall.Tiefe;
            EXPECT_EQ(Eintraege(Lauf(fall.Graph, v.Lauf)), erwartet);
        }
    }
}

// On random graphs the two depth-first searches agree exactly, and every result is a spanning
// forest found tree by tree (at most KnotenAnzahl - 1 entries, no loops, each Nach newly reached).
TEST(Traversierung, ZufallsGraphen)
{
    Zufallsgraph zufall(20240611);
    for (int runde = 0; runde < 3000; ++runde) {
        const bool eindeutig = runde % 2 == 0;
        const TGraph g = ZufallsGraph(zufall, eindeutig ? "ABCDEFGHIJ" : "ABC", eindeutig);
        SCOPED_TRACE(Beschreibung(g));

        const TKantenfolge rekursiv = Lauf(g, &TGraph::Tiefensuche);
        const TKantenfolge stapel = Lauf(g, &TGraph::TiefensucheMitStack);
        ASSERT_EQ(rekursiv.Anzahl, stapel.Anzahl);
        for (int t = 1; t <= rekursiv.Anzahl; ++t)
            ASSERT_EQ(rekursiv.Kanten[t], stapel.Kanten[t]) << "Eintrag " << t;

        for (const Verfahren &v : AlleVerfahren) {
            SCOPED_TRACE(v.Name);
            const TKantenfolge weg = Lauf(g, v.Lauf);
            EXPECT_LE(weg.Anzahl, std::max(0, g.KnotenAnzahl - 1));
            if (eindeutig) {
                PruefeWald(g, weg, v.Breitensuche);
            } else {
                TAdjazenzmatrix m;
                g.Adjazenzmatrix(m);
                EXPECT_EQ(weg.Anzahl, g.KnotenAnzahl - AnzahlKomponenten(g, m));
            }
            if (HasFailure())
                return;
        }
    }
}
