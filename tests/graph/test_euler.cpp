#include "GraphBau.h"

#include "Zufallsgraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct EulerFall
{
    const char *Name;
    std::string_view Knoten;
    std::initializer_list<std::string_view> Kanten;
    bool Existiert;
    const char *Weg;
};

// The reference rows, the rows whose edges are joined but whose nodes are not all used, and the
// rows that fail one of the two conditions.
const EulerFall EulerFaelle[] = {
    { "Standardgraph", "ABCDEF",
        { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" }, true,
        "AE EF FD DA AC CE EB BC CB BA" },
    { "ZweiDrehungen", "ABCDE", { "BD,1", "DE,2", "EB,3", "AB,4", "BC,5", "CA,6" }, true,
        "BA AC CB BE ED DB" },
    { "EineDrehung", "ABCDE", { "CD,1", "DE,2", "EC,3", "AB,4", "BC,5", "CA,6" }, true, "CB BA AC CE ED DC" },
    { "ParalleleKanten", "AB", { "AB,1", "AB,2" }, true, "AB BA" },
    { "Schlinge", "A", { "AA,1" }, true, "AA" },
    { "SchlingeImDreieck", "ABC", { "AA,1", "AB,1", "BC,2", "CA,3" }, true, "AC CB BA AA" },
    { "OhneKanten", "ABC", {}, true, "" },
    { "LeererGraph", "", {}, true, "" },
    { "ErsterKnotenOhneKante", "ABCD", { "BC,1", "CD,2", "DB,3" }, true, "BD DC CB" },
    { "OhneKnotenliste", "", { "AB,1", "BA,2" }, true, "AB BA" },
    { "LeererNameAlsEnde", "", { " A,1", "A ,2" }, true, " A A " },
    { "KantenAusserhalbDerListe", "A", { "BC,1", "CB,2" }, true, "BC CB" },
    { "SchlingeAusserhalbDerListe", "AB", { "CC,1" }, true, "CC" },
    { "UngeraderGrad", "AB", { "AB,1" }, false, "" },
    { "UngeraderGradNebenSchlinge", "AB", { "AA,1", "AB,1" }, false, "" },
    { "UngeraderGradAusserhalbDerListe", "AB", { "AB,1", "BC,1", "CA,1", "CX,1" }, false, "" },
    { "ZweiDreiecke", "ABCDEF", { "AB,1", "BC,1", "CA,1", "DE,1", "EF,1", "FD,1" }, false, "" },
    { "ZweiSchlingen", "AB", { "AA,1", "BB,1" }, false, "" },
    { "DreieckUndFremdeSchlinge", "ABC", { "AB,1", "BC,1", "CA,1", "XX,1" }, false, "" },
};

/// The walk's start: the first node, or the first edge's Von when no edge meets that node.
char ErwarteterStart(const TGraph &g)
{
    for (int k = 1; k <= g.KantenAnzahl; ++k)
        if (g.Kanten[k].Von == g.Knoten[1] || g.Kanten[k].Nach == g.Knoten[1])
            return g.Knoten[1];
    return g.Kanten[1].Von;
}

/// Independent reference: even degrees (a loop counting two) and all edges joined.
bool IstEulersch(const TGraph &g)
{
    std::map<char, int> grad;
    for (int k = 1; k <= g.KantenAnzahl; ++k) {
        ++grad[g.Kanten[k].Von];
        ++grad[g.Kanten[k].Nach];
    }
    for (const auto &[name, anzahl] : grad)
        if (anzahl % 2 != 0)
            return false;
    if (g.KantenAnzahl == 0)
        return true;
    std::vector<bool> erreicht(static_cast<std::size_t>(g.KantenAnzahl) + 1, false);
    erreicht[1] = true;
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (int a = 1; a <= g.KantenAnzahl; ++a) {
            if (!erreicht[static_cast<std::size_t>(a)])
                continue;
            for (int b = 1; b <= g.KantenAnzahl; ++b) {
                const TKante &x = g.Kanten[a];
                const TKante &y = g.Kanten[b];
                if (!erreicht[static_cast<std::size_t>(b)]
                    && (x.Von == y.Von || x.Von == y.Nach || x.Nach == y.Von || x.Nach == y.Nach)) {
                    erreicht[static_cast<std::size_t>(b)] = true;
                    weiter = true;
                }
            }
        }
    }
    return std::all_of(erreicht.begin() + 1, erreicht.end(), [](bool e) { return e; });
}

std::pair<char, char> Ungerichtet(char a, char b)
{
    return a < b ? std::pair { a, b } : std::pair { b, a };
}

/// The walk is a closed trail that uses every edge exactly once and took its first step from the
/// expected start over the highest-numbered edge there (rotations move entries but keep them).
testing::AssertionResult IstEulerkreis(const TGraph &g, const TKantenfolge &weg)
{
    if (weg.Anzahl != g.KantenAnzahl)
        return testing::AssertionFailure()
            << weg.Anzahl << " entries for " << g.KantenAnzahl << " edges: " << Eintraege(weg);
    for (int k = 1; k <= weg.Anzahl; ++k) {
        const int naechster = k % weg.Anzahl + 1;
        if (weg.Kanten[k].Nach != weg.Kanten[naechster].Von)
            return testing::AssertionFailure()
                << "not a closed trail at entry " << k << ": " << Eintraege(weg);
    }
    std::multiset<std::pair<char, char>> kanten, eintraege;
    for (int k = 1; k <= g.KantenAnzahl; ++k) {
        kanten.insert(Ungerichtet(g.Kanten[k].Von, g.Kanten[k].Nach));
        eintraege.insert(Ungerichtet(weg.Kanten[k].Von, weg.Kanten[k].Nach));
    }
    if (kanten != eintraege)
        return testing::AssertionFailure() << "entries are not the edges: " << Eintraege(weg);

    const char start = ErwarteterStart(g);
    int hoechste = 0;
    for (int k = 1; k <= g.KantenAnzahl; ++k)
        if (g.Kanten[k].Von == start || g.Kanten[k].Nach == start)
            hoechste = k;
    const TKante &kante = g.Kanten[hoechste];
    const char ziel = kante.Nach != start ? kante.Nach : kante.Von;
    for (int k = 1; k <= weg.Anzahl; ++k)
        if (weg.Kanten[k].Von == start && weg.Kanten[k].Nach == ziel)
            return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no first step " << start << ziel << ": " << Eintraege(weg);
}

/// The edges of a random closed walk over `namen` (loops and parallel edges arise by chance), in
/// shuffled order and direction, with a node list of one of three kinds.
TGraph ZufallsEulergraph(Zufallsgraph &zufall, const std::string &namen)
{
    std::vector<Zufallsgraph::Linie> kanten = zufall.Zug(namen, zufall.Zahl(1, MaxKanten), true);
    zufall.MischeUndWende(kanten);
    TGraph g;
    switch (zufall.Zahl(0, 2)) {
    case 0: // the names used, in random order
        g = zufall.Knotenliste(namen, static_cast<int>(namen.size()), Zufallsgraph::Namen::Gemischt);
        break;
    case 1: // a first node without edges
        g = zufall.Knotenliste(
            "Z" + namen, static_cast<int>(namen.size()) + 1, Zufallsgraph::Namen::DerReihe);
        break;
    default: // no node list at all
        break;
    }
    for (const auto &[von, nach] : kanten)
        Zufallsgraph::Dazu(g, von, nach, 1);
    return g;
}

} // namespace

// The existence test and the walk give the listed answer and entries for each row.
TEST(Eulerkreis, Tabelle)
{
    for (const EulerFall &fall : EulerFaelle) {
        SCOPED_TRACE(fall.Name);
        const TGraph g = BaueGraph(fall.Knoten, fall.Kanten);
        EXPECT_EQ(g.ExistiertEulerkreis(), fall.Existiert);
        TKantenfolge weg;
        weg.Anzahl = 99;
        g.FindeEulerkreis(weg);
        EXPECT_EQ(Eintraege(weg), fall.Weg);
    }
}

// On random closed walks (loops, parallel edges, blank names, isolated first node, no node list)
// the walk is an Euler circuit taken from the expected start.
TEST(Eulerkreis, ZufaelligeGeschlosseneZuege)
{
    Zufallsgraph zufall(20240611);
    const std::string alphabete[] = { "A", "AB", "ABC", "ABCDE", "ABCDEFGH", " AB", "ABCDEFGHI" };
    for (int runde = 0; runde < 600; ++runde) {
        const std::string &namen = alphabete[static_cast<std::size_t>(runde) % std::size(alphabete)];
        const TGraph g = ZufallsEulergraph(zufall, namen);
        SCOPED_TRACE(testing::Message() << "Runde " << runde << ", " << g.KantenAnzahl << " Kanten");
        ASSERT_TRUE(g.ExistiertEulerkreis());
        TKantenfolge weg;
        g.FindeEulerkreis(weg);
        ASSERT_TRUE(IstEulerkreis(g, weg));
    }
}

// On random edge sets the existence test matches an independent check, and the walk is either an
// Euler circuit or empty; it always returns.
TEST(Eulerkreis, ZufaelligeKantenmengen)
{
    Zufallsgraph zufall(77);
    const std::string namen = "ABCDEF";
    int eulersch = 0;
    for (int runde = 0; runde < 3000; ++runde) {
        const int m = zufall.Zahl(0, runde % 3 == 0 ? 30 : 8);
        TGraph g = BaueGraph("ABCD", {});
        for (int k = 1; k <= m; ++k) {
            const char von = zufall.Name(namen);
            Zufallsgraph::Dazu(g, von, zufall.Name(namen), 1);
        }
        SCOPED_TRACE(testing::Message() << "Runde " << runde);
        const bool erwartet = IstEulersch(g);
        eulersch += erwartet && m > 0;
        ASSERT_EQ(g.ExistiertEulerkreis(), erwartet);
        TKantenfolge weg;
        g.FindeEulerkreis(weg);
        if (erwartet && m > 0)
            ASSERT_TRUE(IstEulerkreis(g, weg));
        else
            ASSERT_EQ(weg.Anzahl, 0) << Eintraege(weg);
    }
    EXPECT_GT(eulersch, 50); // both outcomes were exercised
}
