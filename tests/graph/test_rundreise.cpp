#include "GraphBau.h"

#include "Zufallsgraph.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

/// The plain enumeration of every simple path from node 1, in ascending neighbour order: the
/// Hamilton circuit is the last circuit met, the round trip the first of the lightest (64-bit
/// costs, every tour counts).
class Vollaufzaehlung
{
public:
    explicit Vollaufzaehlung(const TGraph &g)
        : m_g(g)
        , m_n(g.KnotenAnzahl)
    {
        g.Adjazenzmatrix(m_m);
        m_pfad.Anzahl = 0;
        Hamilton.Anzahl = 0;
        Tsp.Anzahl = 0;
        if (m_n > 0)
            Suche(1);
    }

    TKantenfolge Hamilton;
    TKantenfolge Tsp;

private:
    bool Nachbar(int k, int j) const { return IstNachbargewicht(m_m[k][j]); }

    void Suche(int k)
    {
        m_besucht[static_cast<std::size_t>(k)] = true;
        int anzahl = 0;
        for (int i = 1; i <= m_n; ++i)
            anzahl += m_besucht[static_cast<std::size_t>(i)];
        if (anzahl == m_n) {
            if (Nachbar(k, 1)) {
                TKantenfolge kreis = m_pfad;
                kreis.Kanten[++kreis.Anzahl] = TKante { m_g.Knoten[k], m_g.Knoten[1], 0 };
                Hamilton = kreis;
                if (m_kosten + m_m[k][1] < m_beste) {
                    m_beste = m_kosten + m_m[k][1];
                    Tsp = kreis;
                }
            }
        } else {
            for (int j = 1; j <= m_n; ++j) {
                if (m_besucht[static_cast<std::size_t>(j)] || !Nachbar(k, j))
                    continue;
                m_pfad.Kanten[++m_pfad.Anzahl] = TKante { m_g.Knoten[k], m_g.Knoten[j], 0 };
                m_kosten += m_m[k][j];
                Suche(j);
                m_kosten -= m_m[k][j];
                --m_pfad.Anzahl;
            }
        }
        m_besucht[static_cast<std::size_t>(k)] = false;
    }

    const TGraph &m_g;
    int m_n;
    TAdjazenzmatrix m_m;
    bool m_besucht[MaxKnoten + 1] = {};
    TKantenfolge m_pfad;
    std::int64_t m_kosten = 0;
    std::int64_t m_beste = std::numeric_limits<std::int64_t>::max();
};

struct KreisFall
{
    const char *Name;
    std::string_view Knoten;
    std::initializer_list<std::string_view> Kanten;
    const char *Hamilton;
    const char *Rundreise;
};

const KreisFall KreisFaelle[] = {
    { "Standardgraph", "ABCDEF",
        { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" },
        "AD DF FE EC CB BA", "AB BC CE EF FD DA" },
    { "BilligeDiagonalen", "ABCD", { "AB,5", "BC,5", "CD,5", "DA,5", "AC,1", "BD,1" }, "AD DC CB BA",
        "AB BD DC CA" },
    { "BilligerRand", "ABCD", { "AB,1", "BC,1", "CD,1", "DA,1", "AC,5", "BD,5" }, "AD DC CB BA",
        "AB BC CD DA" },
    { "ZweiKnoten", "AB", { "AB,1" }, "AB BA", "AB BA" },
    { "Schlinge", "A", { "AA,5" }, "AA", "AA" },
    { "GleicheGewichte", "ABC", { "AB,1", "BC,1", "CA,1" }, "AC CB BA", "AB BC CA" },
    { "EinKnotenOhneSchlinge", "A", {}, "", "" },
    { "SchlingeMitGewichtNull", "A", { "AA,0" }, "", "" },
    { "SchlingeMitNegativemGewicht", "A", { "AA,-5" }, "", "" },
    { "Pfad", "ABC", { "AB,1", "BC,1" }, "", "" },
    { "ZweiKomponenten", "ABCD", { "AB,1", "CD,1" }, "", "" },
    { "LeererGraph", "", {}, "", "" },
    { "OhneKnotenMitSchlinge", "", { "  ,5" }, "", "" },
    { "SchlusskanteNull", "ABC", { "AB,1", "BC,1", "CA,0" }, "", "" },
    { "SchlusskanteNegativ", "ABC", { "AB,1", "BC,1", "CA,-1" }, "", "" },
    { "SchlusskanteUnendlich", "ABC", { "AB,1", "BC,1", "CA,1073741823" }, "", "" },
    { "SchlusskanteGroesstesGewicht", "ABC", { "AB,1", "BC,1", "CA,2147483647" }, "", "" },
    { "LetzteParalleleKanteZaehlt", "ABC", { "AB,1", "BC,1", "CA,1", "AC,0" }, "", "" },
    // The tour A-B-C-D-A weighs 4294967288, which 32-bit sums would wrap below the true optimum.
    { "SummenUeber32Bit", "ABCD",
        { "AB,1073741822", "BC,1073741822", "CD,1073741822", "DA,1073741822", "AC,1", "BD,1" }, "AD DC CB BA",
        "AB BD DC CA" },
};

/// A random graph: n nodes (unique or repeated names), edges between them and now and then to a
/// name outside the list, weights mostly small (so that ties abound) and sometimes no edge.
TGraph ZufallsGraph(Zufallsgraph &zufall, int n)
{
    TGraph g = zufall.Je(4) ? zufall.Knotenliste("AABBC", n, Zufallsgraph::Namen::Gezogen)
                            : zufall.Knotenliste("ABCDEFGHIJ", n, Zufallsgraph::Namen::DerReihe);
    const int dichte = zufall.Zahl(1, 100); // percent of the node pairs
    for (int a = 1; a <= n; ++a) {
        for (int b = a; b <= n; ++b) {
            if (zufall.Zahl(0, 99) >= dichte || (a == b && !zufall.Je(4)))
                continue;
            char von = g.Knoten[a];
            char nach = zufall.Je(30) ? Zufallsgraph::Fremd : g.Knoten[b];
            if (zufall.Je(2))
                std::swap(von, nach);
            Zufallsgraph::Dazu(g, von, nach,
                zufall.Gewicht(1, 3, { 0, -1, -2147483647 - 1, Unendlich, 2147483647, Unendlich - 1 }, 12));
        }
    }
    // A few parallel lines, of which the last one decides the weight.
    for (int extra = zufall.Zahl(0, 3); extra > 0 && g.KantenAnzahl > 0 && g.KantenAnzahl < MaxKanten;
         --extra) {
        TKante kopie = g.Kanten[zufall.Zahl(1, g.KantenAnzahl)];
        kopie.Gewicht = zufall.Zahl(1, 3);
        g.Kanten[++g.KantenAnzahl] = kopie;
    }
    return g;
}

/// Node `anzahlVoll` names the first nodes (all joined), the rest are joined to those only.
TGraph KliqueMitUnabhaengigen(int anzahlVoll, int anzahlUnabhaengig)
{
    TGraph g;
    const int n = anzahlVoll + anzahlUnabhaengig;
    for (int i = 1; i <= n; ++i)
        g.Knoten[++g.KnotenAnzahl] = static_cast<char>('A' + i - 1);
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            if (a <= anzahlVoll)
                g.Kanten[++g.KantenAnzahl] = TKante { g.Knoten[a], g.Knoten[b], a + b };
    return g;
}

/// A complete graph with expensive edges and a cheap perfect matching (1-2, 3-4, ...).
TGraph TeureKliqueMitBilligerPaarung(int n)
{
    TGraph g;
    for (int i = 1; i <= n; ++i)
        g.Knoten[++g.KnotenAnzahl] = static_cast<char>('A' + i - 1);
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            g.Kanten[++g.KantenAnzahl]
                = TKante { g.Knoten[a], g.Knoten[b], (a % 2 == 1 && b == a + 1) ? 1 : 1000 + (a * b) % 7 };
    return g;
}

void VergleicheMitVollaufzaehlung(const TGraph &g)
{
    const Vollaufzaehlung erwartet(g);
    TKantenfolge hamilton, rundreise;
    hamilton.Anzahl = 77;
    rundreise.Anzahl = 77;
    g.Hamiltonkreis(hamilton);
    g.Rundreise(rundreise);
    EXPECT_EQ(Eintraege(hamilton), Eintraege(erwartet.Hamilton));
    EXPECT_EQ(Eintraege(rundreise), Eintraege(erwartet.Tsp));
}

} // namespace

// Both searches give the listed circuits, or none, for each row.
TEST(Rundreise, Tabelle)
{
    for (const KreisFall &fall : KreisFaelle) {
        SCOPED_TRACE(fall.Name);
        const TGraph g = BaueGraph(fall.Knoten, fall.Kanten);
        TKantenfolge weg;
        weg.Anzahl = 99;
        g.Hamiltonkreis(weg);
        EXPECT_EQ(Eintraege(weg), fall.Hamilton);
        weg.Anzahl = 99;
        g.Rundreise(weg);
        EXPECT_EQ(Eintraege(weg), fall.Rundreise);
    }
}

// On random graphs of up to nine nodes both searches give exactly the circuits of the full
// enumeration, ties, odd weights, repeated names and parallel edges included.
TEST(Rundreise, WieVollaufzaehlungAufZufallsgraphen)
{
    Zufallsgraph zufall(4711);
    int mitKreis = 0;
    for (int runde = 0; runde < 700; ++runde) {
        const int n = runde < 20 ? 9 : runde % 9;
        const TGraph g = ZufallsGraph(zufall, n);
        SCOPED_TRACE(testing::Message() << "Runde " << runde << ", " << n << " Knoten");
        VergleicheMitVollaufzaehlung(g);
        mitKreis += Vollaufzaehlung(g).Hamilton.Anzahl > 0;
        if (testing::Test::HasFailure())
            return;
    }
    EXPECT_GT(mitKreis, 150); // circuits and their absence were both exercised
}

// Graphs that defeat simple pruning: many paths but no circuit, and a cheap matching among
// expensive edges that fools bounds built from the cheapest edges at each node.
TEST(Rundreise, WieVollaufzaehlungAufSchwierigenGraphen)
{
    {
        SCOPED_TRACE("K4 mit 6 unabhaengigen Knoten");
        VergleicheMitVollaufzaehlung(KliqueMitUnabhaengigen(4, 6));
    }
    {
        SCOPED_TRACE("K5 mit 5 unabhaengigen Knoten");
        VergleicheMitVollaufzaehlung(KliqueMitUnabhaengigen(5, 5));
    }
    {
        SCOPED_TRACE("teure Klique mit billiger Paarung");
        VergleicheMitVollaufzaehlung(TeureKliqueMitBilligerPaarung(9));
    }
}
