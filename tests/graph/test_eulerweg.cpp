// The Euler path: exact entries for the start and choice rules, loops, parallel lines, pieces and
// empty graphs; and on many generated graphs a trail that uses every edge line once between the
// odd nodes whenever an independent check says there is one.

#include "GraphBau.h"

#include "Zufallsgraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct EulerwegFall
{
    const char *Name;
    std::string_view Knoten;
    std::initializer_list<std::string_view> Kanten;
    const char *Weg;
};

const EulerwegFall EulerwegFaelle[] = {
    // A and B have degree 3: one subtour from A takes every line, the highest at each node.
    { "HausVomNikolaus", "ABCDE", { "AB,1", "AC,1", "AD,1", "BC,1", "BD,1", "CD,1", "CE,1", "DE,1" },
        "AD DE EC CD DB BC CA AB" },
    // Even degrees: a closed trail from the first node, here the same as the Euler circuit.
    { "Standardgraph", "ABCDEF",
        { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" },
        "AE EF FD DA AC CE EB BC CB BA" },
    // Stuck at A after AC CB BA; the subtour BE ED DB from B is merged after the second entry.
    { "ZweiTeiltouren", "ABCDE", { "BD,1", "DE,2", "EB,3", "AB,4", "BC,5", "CA,6" }, "AC CB BE ED DB BA" },
    // Stuck at D at once; the triangle from A goes in front.
    { "OffenMitDreieck", "ABCD", { "AB,1", "AC,1", "AD,1", "BC,1" }, "AC CB BA AD" },
    // The odd node first in the node list starts, whatever the edge lines say.
    { "StartNachKnotenliste", "CBA", { "AB,1", "BC,1" }, "CB BA" },
    // Only one odd name is listed: it starts.
    { "EinUngeraderInDerListe", "AB", { "XA,1" }, "AX" },
    // Neither odd name is listed: the first odd one in edge-line order starts.
    { "UngeradeAusserhalbDerListe", "A", { "YX,1", "XZ,1", "ZX,1" }, "YX XZ ZX" },
    { "OhneKnotenliste", "", { "BA,1", "BC,1" }, "AB BC" },
    // A loop counts two: A has degree 3, B 1; the loop is a subtour merged at A.
    { "Schlinge", "AB", { "AA,1", "AB,1" }, "AA AB" },
    { "NurSchlinge", "A", { "AA,5" }, "AA" },
    // Three parallel lines: the highest is walked first.
    { "ParalleleKanten", "AB", { "AB,1", "AB,2", "AB,3" }, "AB BA AB" },
    // The first node has no edge: the even walk begins at the first end of line 1.
    { "ErsterKnotenOhneKante", "ABCD", { "BC,1", "CD,2", "DB,3" }, "BD DC CB" },
    // The weights play no part, not even those that are no edge for the matrix algorithms.
    { "GewichteEgal", "AB", { "AB,0", "AB,-4", "AB,1073741823" }, "AB BA AB" },
    { "VierUngerade", "ABCD", { "AB,1", "CD,1" }, "" },
    { "Sternmitte", "ABCD", { "AB,1", "AC,1", "AD,1" }, "" },
    { "ZweiTeileGerade", "ABCDEF", { "AB,1", "BC,1", "CA,1", "DE,1", "EF,1", "FD,1" }, "" },
    { "ZweiTeileZweiUngerade", "ABCD", { "AB,1", "CC,1" }, "" },
    { "OhneKanten", "ABC", {}, "" },
    { "LeererGraph", "", {}, "" },
};

/// Degrees by name, a loop counting two.
std::map<char, int> Grade(const TGraph &g)
{
    std::map<char, int> grad;
    for (int k = 1; k <= g.KantenAnzahl; ++k) {
        ++grad[g.Kanten[k].Von];
        ++grad[g.Kanten[k].Nach];
    }
    return grad;
}

/// Independent check: all edge lines hang together (by repeated growth of the names reached).
bool Zusammenhaengend(const TGraph &g)
{
    if (g.KantenAnzahl == 0)
        return true;
    std::set<char> erreicht { g.Kanten[1].Von, g.Kanten[1].Nach };
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (int k = 1; k <= g.KantenAnzahl; ++k) {
            const bool von = erreicht.count(g.Kanten[k].Von) > 0;
            const bool nach = erreicht.count(g.Kanten[k].Nach) > 0;
            if (von != nach) {
                erreicht.insert(g.Kanten[k].Von);
                erreicht.insert(g.Kanten[k].Nach);
                weiter = true;
            }
        }
    }
    for (int k = 1; k <= g.KantenAnzahl; ++k)
        if (erreicht.count(g.Kanten[k].Von) == 0)
            return false;
    return true;
}

/// The names of odd degree.
std::vector<char> Ungerade(const TGraph &g)
{
    std::vector<char> ungerade;
    for (const auto &[name, grad] : Grade(g))
        if (grad % 2 != 0)
            ungerade.push_back(name);
    return ungerade;
}

/// Where the path must begin: the odd node first in the node list, else the first odd end in
/// edge-line order; with even degrees the first node when an edge meets it, else line 1's first end.
char ErwarteterStart(const TGraph &g)
{
    const std::vector<char> ungerade = Ungerade(g);
    const auto istUngerade
        = [&](char c) { return std::find(ungerade.begin(), ungerade.end(), c) != ungerade.end(); };
    if (!ungerade.empty()) {
        for (int i = 1; i <= g.KnotenAnzahl; ++i)
            if (istUngerade(g.Knoten[i]))
                return g.Knoten[i];
        for (int k = 1; k <= g.KantenAnzahl; ++k)
            for (char c : { g.Kanten[k].Von, g.Kanten[k].Nach })
                if (istUngerade(c))
                    return c;
    }
    for (int k = 1; k <= g.KantenAnzahl; ++k)
        if (g.Kanten[k].Von == g.Knoten[1] || g.Kanten[k].Nach == g.Knoten[1])
            return g.Knoten[1];
    return g.Kanten[1].Von;
}

std::pair<char, char> Ungerichtet(char a, char b)
{
    return a < b ? std::pair { a, b } : std::pair { b, a };
}

/// The entries form a trail from the expected start that uses every edge line exactly once and
/// ends at the other odd node (at the start when every degree is even), with the lines' weights.
testing::AssertionResult IstEulerweg(const TGraph &g, const TKantenfolge &weg)
{
    if (weg.Anzahl != g.KantenAnzahl)
        return testing::AssertionFailure()
            << weg.Anzahl << " entries for " << g.KantenAnzahl << " edges: " << Eintraege(weg);
    for (int k = 1; k < weg.Anzahl; ++k)
        if (weg.Kanten[k].Nach != weg.Kanten[k + 1].Von)
            return testing::AssertionFailure() << "no trail at entry " << k << ": " << Eintraege(weg);
    const char start = ErwarteterStart(g);
    if (weg.Kanten[1].Von != start)
        return testing::AssertionFailure() << "begins at " << weg.Kanten[1].Von << ", not " << start;
    const std::vector<char> ungerade = Ungerade(g);
    const char ziel = ungerade.empty() ? start : (ungerade[0] == start ? ungerade[1] : ungerade[0]);
    if (weg.Kanten[weg.Anzahl].Nach != ziel)
        return testing::AssertionFailure() << "ends at " << weg.Kanten[weg.Anzahl].Nach << ", not " << ziel;
    std::multiset<std::tuple<char, char, std::int32_t>> kanten, eintraege;
    for (int k = 1; k <= g.KantenAnzahl; ++k) {
        const auto [a, b] = Ungerichtet(g.Kanten[k].Von, g.Kanten[k].Nach);
        kanten.insert({ a, b, g.Kanten[k].Gewicht });
        const auto [c, d] = Ungerichtet(weg.Kanten[k].Von, weg.Kanten[k].Nach);
        eintraege.insert({ c, d, weg.Kanten[k].Gewicht });
    }
    if (kanten != eintraege)
        return testing::AssertionFailure() << "entries are not the edge lines: " << Eintraege(weg);
    return testing::AssertionSuccess();
}

/// A random open or closed walk over `namen` as edge lines in shuffled order and direction, now
/// and then with a line apart or an extra line; the node list in random order, with a first node
/// without edges, or empty.
TGraph ZufallsGraph(Zufallsgraph &zufall, const std::string &namen)
{
    std::vector<Zufallsgraph::Linie> kanten = zufall.Zug(namen, zufall.Zahl(1, MaxKanten - 1), zufall.Je(2));
    switch (zufall.Zahl(0, 5)) {
    case 0:
        kanten.emplace_back(zufall.Name(namen), zufall.Name(namen));
        break;
    case 1:
        kanten.emplace_back('x', 'y'); // apart from the rest
        break;
    default:
        break;
    }
    zufall.MischeUndWende(kanten);
    TGraph g;
    switch (zufall.Zahl(0, 2)) {
    case 0:
        g = zufall.Knotenliste(namen, static_cast<int>(namen.size()), Zufallsgraph::Namen::Gemischt);
        break;
    case 1:
        g = zufall.Knotenliste(
            "Z" + namen, static_cast<int>(namen.size()) + 1, Zufallsgraph::Namen::DerReihe);
        break;
    default:
        break;
    }
    for (const auto &[von, nach] : kanten)
        Zufallsgraph::Dazu(g, von, nach, zufall.Zahl(0, 19));
    return g;
}

} // namespace

// Each row gives the listed entries (empty when there is no Euler path or no edge).
TEST(Eulerweg, Tabelle)
{
    for (const EulerwegFall &fall : EulerwegFaelle) {
        SCOPED_TRACE(fall.Name);
        const TGraph g = BaueGraph(fall.Knoten, fall.Kanten);
        TKantenfolge weg;
        weg.Anzahl = 99;
        g.FindeEulerweg(weg);
        EXPECT_EQ(Eintraege(weg), fall.Weg);
        if (weg.Anzahl > 0) {
            EXPECT_TRUE(IstEulerweg(g, weg));
        }
    }
}

// On generated walks (loops, parallel lines, blank names, names outside the node list, a line apart,
// an extra line) the result is an Euler path exactly when the independent check says there is one.
TEST(Eulerweg, ZufaelligeZuege)
{
    Zufallsgraph zufall(15);
    const std::string alphabete[] = { "A", "AB", "ABC", "ABCDE", "ABCDEFGH", " AB", "ABCDEFGHI" };
    int offen = 0, geschlossen = 0, keiner = 0;
    for (int runde = 0; runde < 1500; ++runde) {
        const std::string &namen = alphabete[static_cast<std::size_t>(runde) % std::size(alphabete)];
        const TGraph g = ZufallsGraph(zufall, namen);
        SCOPED_TRACE(testing::Message() << "Runde " << runde << ", " << g.KantenAnzahl << " Kanten");
        const std::size_t ungerade = Ungerade(g).size();
        const bool erwartet = Zusammenhaengend(g) && (ungerade == 0 || ungerade == 2);
        TKantenfolge weg;
        g.FindeEulerweg(weg);
        if (erwartet) {
            ASSERT_TRUE(IstEulerweg(g, weg));
            (ungerade == 0 ? geschlossen : offen) += 1;
        } else {
            ASSERT_EQ(weg.Anzahl, 0) << Eintraege(weg);
            ++keiner;
        }
    }
    // Every outcome was met often.
    EXPECT_GT(offen, 300);
    EXPECT_GT(geschlossen, 100);
    EXPECT_GT(keiner, 100);
}
