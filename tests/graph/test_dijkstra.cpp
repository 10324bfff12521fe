/*
 * Checks TGraph::Dijkstra in three ways: fixed graphs with known entries, start numbers that must
 * throw, and random graphs judged against an independent reference. Each entry of the resulting
 * TKantenfolge pairs a node (Von) with its predecessor on the way back to the start (Nach),
 * counted from index 1 and in node order. Where several trees are equally short, only the table
 * pins down which one is chosen. The random test instead accepts whichever predecessor satisfies
 * the distances from KuerzesteDistanzen.
 */
#include "GraphBau.h"
#include "graph/Fehler.h"

#include "Zufallsgraph.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

struct DijkstraFall
{
    const char *Name;
    std::string_view Knoten;
    std::initializer_list<std::string_view> Kanten;
    std::int32_t Start;
    // Expected entries as node then predecessor, so "BA FD" means B is reached from A and F from
    // D. The start and unreachable nodes are absent.
    const char *Weg;
};

/// The edges of the window's default graph on the nodes A to F.
const std::initializer_list<std::string_view> Standardkanten
    = { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" };

// Ties keep the predecessor found first: in GleichLangerUmweg, C costs 2 directly and 1 + 1
// through B, and stays with A. In NegativesGewicht, C is settled at 4 and then improves B from 5
// to 4 - 3 = 1, while C itself keeps A. A path must stay below Unendlich: 1073741821 + 1 still
// yields an entry, 1073741822 + 1 does not.
const DijkstraFall DijkstraFaelle[] = {
    { "Standard1", "ABCDEF", Standardkanten, 1, "BA CA DA EA FD" },
    { "Standard2", "ABCDEF", Standardkanten, 2, "AB CA DA EA FD" },
    { "Standard3", "ABCDEF", Standardkanten, 3, "AC BA DA EA FD" },
    { "Standard4", "ABCDEF", Standardkanten, 4, "AD BA CA EA FD" },
    { "Standard5", "ABCDEF", Standardkanten, 5, "AE BA CA DA FE" },
    { "Standard6", "ABCDEF", Standardkanten, 6, "AD BA CA DF EF" },
    { "GleicheDistanzBehaeltErstenVorgaenger", "ABCD", { "AB,1", "AC,1", "BD,1", "CD,1" }, 1, "BA CA DB" },
    { "GleichLangerUmweg", "ABCD", { "AB,1", "BC,1", "AC,2", "CD,1" }, 1, "BA CA DC" },
    { "GewichtNull", "ABC", { "AB,0", "BC,0" }, 1, "BA CB" },
    { "NegativesGewicht", "ABC", { "AB,5", "BC,-3", "AC,4" }, 1, "BC CA" },
    { "EinKnoten", "A", {}, 1, "" },
    { "OhneKnoten", "", {}, 1, "" },
    { "OhneKnotenBeliebigerStart", "", { "AB,1" }, -7, "" },
    { "Unerreichbar", "ABC", { "AB,1" }, 1, "BA" },
    { "UnerreichbarerStartNachbar", "ABC", { "BC,1" }, 1, "" },
    { "KanteMitGewichtUnendlich", "AB", { "AB,1073741823" }, 1, "" },
    { "KanteMitGroesstemGewicht", "AB", { "AB,2147483647" }, 2, "" },
    { "PfadBisKnappUnterUnendlich", "ABC", { "AB,1073741821", "BC,1" }, 1, "BA CB" },
    { "PfadErreichtUnendlich", "ABC", { "AB,1073741822", "BC,1" }, 1, "BA" },
    { "KleinsteGewichte", "ABC", { "AB,-2147483648", "BC,-2147483648" }, 1, "BA CB" },
    { "KleinstesUndGroesstesGewicht", "ABC", { "AB,-2147483648", "BC,2147483647" }, 1, "BA" },
    { "KeinWegUeberFehlendeKante", "ABC", { "AB,-1" }, 1, "BA" },
    { "NegativeDistanzUndGrossesGewicht", "ABC", { "AB,-1000", "BC,1073741822" }, 1, "BA CB" },
    { "SchlingeAmStart", "AB", { "AA,-5", "AB,2" }, 1, "BA" },
    { "DoppelteNamen", "AAB", { "AB,1" }, 3, "AB AB" },
};

/// Shortest distances over the edges below Unendlich (Floyd-Warshall in 64 bits); -1 for none.
std::vector<std::int64_t> KuerzesteDistanzen(const TGraph &g, int start)
{
    const int n = g.KnotenAnzahl;
    TAdjazenzmatrix m;
    g.Adjazenzmatrix(m);
    // Works as a marker only while real distances cannot be negative, so callers must pass graphs
    // with weights of 0 and above.
    const std::int64_t keine = -1;
    std::vector<std::vector<std::int64_t>> d(
        static_cast<std::size_t>(n) + 1, std::vector<std::int64_t>(static_cast<std::size_t>(n) + 1, keine));
    auto zelle = [&d](int i, int j) -> std::int64_t & {
        return d[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    };
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            if (m[i][j] < Unendlich)
                zelle(i, j) = m[i][j];
        // Replaces any loop weight on the diagonal, since staying at a node costs nothing.
        zelle(i, i) = 0;
    }
    // The intermediate node k has to be the outermost loop: after round k each cell holds the
    // shortest path whose inner nodes are numbered at most k.
    for (int k = 1; k <= n; ++k)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (zelle(i, k) != keine && zelle(k, j) != keine
                    && (zelle(i, j) == keine || zelle(i, k) + zelle(k, j) < zelle(i, j)))
                    zelle(i, j) = zelle(i, k) + zelle(k, j);
    // The row may contain sums of Unendlich or more, which the caller has to treat as unreachable.
    return d[static_cast<std::size_t>(start)];
}

} // namespace

// The tree's entries for each row, in node order.
TEST(Dijkstra, Tabelle)
{
    for (const DijkstraFall &fall : DijkstraFaelle) {
        SCOPED_TRACE(fall.Name);
        const TGraph g = BaueGraph(fall.Knoten, fall.Kanten);
        TKantenfolge weg;
        // A stale count shows that Dijkstra resets the sequence itself, even for rows that expect
        // no entries.
        weg.Anzahl = 99;
        g.Dijkstra(fall.Start, weg);
        EXPECT_EQ(Eintraege(weg), fall.Weg);
    }
}

// A start number outside the node list is refused with a message naming the valid range.
TEST(Dijkstra, StartAusserhalbDerKnotenliste)
{
    const TGraph sechs = BaueGraph("ABCDEF", { "AB,1" });
    const TGraph einer = BaueGraph("A", {});
    // The starts cover both sides of the range: 0 and 7 lie directly beside 1 to 6, and the
    // smallest 32-bit value is written as a subtraction because 2147483648 does not fit an int.
    const struct
    {
        const TGraph *Graph;
        std::int32_t Start;
        const char *Meldung;
    } faelle[] = {
        { &sechs, 0, "Der Startknoten muss eine Zahl von 1 bis 6 sein" },
        { &sechs, -1, "Der Startknoten muss eine Zahl von 1 bis 6 sein" },
        { &sechs, 7, "Der Startknoten muss eine Zahl von 1 bis 6 sein" },
        { &sechs, 11, "Der Startknoten muss eine Zahl von 1 bis 6 sein" },
        { &sechs, -2147483647 - 1, "Der Startknoten muss eine Zahl von 1 bis 6 sein" },
        { &einer, 2, "Der Startknoten muss eine Zahl von 1 bis 1 sein" },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Start);
        TKantenfolge weg;
        try {
            fall.Graph->Dijkstra(fall.Start, weg);
            // Reached only if nothing was thrown; the failure is not fatal, so the remaining rows
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const EingabeFehler &fehler) {
            EXPECT_STREQ(fehler.what(), fall.Meldung);
        }
    }
}

// On random graphs with weights of 0 and above, each reachable node gets one entry whose
// predecessor lies on a shortest path, the entries lead back to the start, and no other node
// gets an entry.
TEST(Dijkstra, KuerzesteWegeAufZufallsgraphen)
{
    Zufallsgraph zufall(1234);
    const std::string namen = "ABCDEFGHIJ";
    for (int runde = 0; runde < 1500; ++runde) {
        const int n = zufall.Zahl(1, MaxKnoten);
        TGraph g = zufall.Knotenliste(namen, n, Zufallsgraph::Namen::DerReihe);
        const int m = zufall.Zahl(0, 3 * n - 1);
        for (int k = 0; k < m; ++k) {
            // Even rounds use the small limit 3, which makes zero weights and equal distances
            // common. The listed special weights lie at or next to the Unendlich limit.
            const std::int32_t gewicht
                = zufall.Gewicht(0, runde % 2 == 0 ? 3 : 99, { Unendlich, 2147483647, Unendlich - 1 }, 15);
            // Drawn in its own statement because the evaluation order of function arguments is
            // unspecified, and the two ends could otherwise swap between compilers.
            const char von = zufall.Ende(g, 0);
            Zufallsgraph::Dazu(g, von, zufall.Ende(g, 0), gewicht);
        }
        const int start = zufall.Zahl(1, n);
        SCOPED_TRACE(testing::Message() << "Runde " << runde << ", Start " << start);

        const std::vector<std::int64_t> distanz = KuerzesteDistanzen(g, start);
        TAdjazenzmatrix matrix;
        g.Adjazenzmatrix(matrix);
        TKantenfolge weg;
        g.Dijkstra(start, weg);

        // 0 means no predecessor and remains in place for the start and for nodes without an
        // entry.
        std::vector<int> vorgaenger(static_cast<std::size_t>(n) + 1, 0);
        int eintrag = 0;
        for (int i = 1; i <= n; ++i) {
            const std::int64_t d = distanz[static_cast<std::size_t>(i)];
            if (i == start || d == -1 || d >= Unendlich)
                continue;
            ++eintrag;
            // Must precede the reads of weg.Kanten[eintrag], so that a sequence that is too short
            // fails here.
            ASSERT_LE(eintrag, weg.Anzahl);
            ASSERT_EQ(weg.Kanten[eintrag].Von, g.Knoten[i]);
            // The nodes take their names from namen in order, so position plus 1 is the node
            // number. An unknown name gives npos, which becomes 0 and fails the next check.
            const int p = static_cast<int>(namen.find(weg.Kanten[eintrag].Nach)) + 1;
            ASSERT_GE(p, 1);
            ASSERT_LT(matrix[p][i], Unendlich);
            // The predecessor's distance plus the connecting edge must equal the node's distance
            // exactly, which leaves the choice among ties open.
            ASSERT_EQ(distanz[static_cast<std::size_t>(p)] + matrix[p][i], d) << "node " << i;
            vorgaenger[static_cast<std::size_t>(i)] = p;
        }
        // Rules out surplus entries, as the loop has only looked at the expected ones.
        ASSERT_EQ(weg.Anzahl, eintrag) << Eintraege(weg);
        // The distance check alone would accept two nodes joined by weight 0 that name each other
        // as predecessor. Following the chain exposes this: without a cycle it has at most n - 1
        // steps, so 2 for n = 3.
        for (int i = 1; i <= n; ++i) {
            int schritte = 0;
            for (int k = i; vorgaenger[static_cast<std::size_t>(k)] != 0;
                 k = vorgaenger[static_cast<std::size_t>(k)])
                ASSERT_LT(++schritte, n) << "predecessors form a cycle";
        }
    }
}
