// The traces of the graph operations: on many generated graphs every operation gives the same
// result with and without an observer, and the reported steps agree with that result.

#include "graph/Ablauf.h"
#include "graph/Fehler.h"
#include "graph/GraphBau.h"
#include "graph/U_Graph.h"

#include "Zufallsgraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Schritte = std::vector<TAblaufSchritt>;

/// A result record with the same leftovers for every run, so that whole records can be compared.
TKantenfolge Vorbelegt()
{
    TKantenfolge weg;
    weg.Anzahl = 77;
    weg.Kanten.fill(TKante { '?', '!', -5 });
    return weg;
}

/// The entries 1..Anzahl are the same (names and weights).
testing::AssertionResult GleicheFolge(const TKantenfolge &a, const TKantenfolge &b)
{
    if (a.Anzahl != b.Anzahl)
        return testing::AssertionFailure() << a.Anzahl << " vs " << b.Anzahl << " entries";
    for (int k = 1; k <= a.Anzahl; ++k)
        if (!(a.Kanten[k] == b.Kanten[k]))
            return testing::AssertionFailure()
                << "entry " << k << ": " << Eintraege(a) << " vs " << Eintraege(b);
    return testing::AssertionSuccess();
}

/// Random graphs of every kind the operations meet: 0 to 10 nodes (names sometimes repeated),
/// up to 100 edges with loops, parallel edges, ends outside the node list and weights that are no
/// edge for the searches (0, negative, Unendlich and above); every third graph is a closed walk,
/// so that the Euler walk has work to do.
class Zufallsgraphen
{
public:
    explicit Zufallsgraphen(unsigned saat)
        : m_zufall(saat)
    { }

    TGraph Naechster()
    {
        const std::string namen = m_zufall.Je(6) ? "AABCDEFGHI" : "ABCDEFGHIJ";
        TGraph g = m_zufall.Knotenliste(namen, m_zufall.Zahl(0, MaxKnoten), Zufallsgraph::Namen::DerReihe);
        std::string enden = namen.substr(0, static_cast<std::size_t>(std::max(g.KnotenAnzahl, 1)));
        if (m_zufall.Je(5))
            enden += Zufallsgraph::Fremd; // an end outside the node list

        const int art = m_runde++ % 3;
        const int m = m_zufall.Zahl(0, art == 0 ? MaxKanten : 20);
        const std::vector<Zufallsgraph::Linie> linien
            = art == 2 && m > 0 ? m_zufall.Zug(enden, m, true) : [&] {
                  std::vector<Zufallsgraph::Linie> einzeln;
                  for (int i = 0; i < m; ++i)
                      einzeln.emplace_back(m_zufall.Name(enden), m_zufall.Name(enden));
                  return einzeln;
              }();
        for (const auto &[von, nach] : linien)
            Zufallsgraph::Dazu(g, von, nach,
                m_zufall.Gewicht(1, 20, { 0, -m_zufall.Zahl(1, 9), Unendlich, Unendlich - 1 }, 13));
        return g;
    }

    int Zahl(int von, int bis) { return m_zufall.Zahl(von, bis); }

private:
    Zufallsgraph m_zufall;
    int m_runde = 0;
};

/// Runs an operation with a fresh recording observer and returns its steps.
template <typename Lauf> Schritte Aufgezeichnet(Lauf lauf)
{
    TAblaufAufzeichnung aufzeichnung;
    lauf(&aufzeichnung);
    return aufzeichnung.Schritte;
}

/// The steps as steps of family `S`; a step of another family is a failure.
template <class S> std::vector<S> Als(const Schritte &schritte)
{
    std::vector<S> familie;
    for (const TAblaufSchritt &schritt : schritte) {
        const S *s = std::get_if<S>(&schritt);
        EXPECT_NE(s, nullptr) << "a step of another family";
        if (s)
            familie.push_back(*s);
    }
    return familie;
}

template <class S> std::vector<decltype(S::Art)> Arten(const std::vector<S> &schritte)
{
    std::vector<decltype(S::Art)> arten;
    for (const auto &s : schritte)
        arten.push_back(s.Art);
    return arten;
}

/// The tree edges that a traversal's steps report, as "AB BC".
std::string GefundeneKanten(const TGraph &g, const std::vector<TTraversierungsschritt> &schritte)
{
    std::string text;
    for (const auto &s : schritte) {
        if (s.Art != TTraversierungsart::TiefensucheKante && s.Art != TTraversierungsart::StapelKante
            && s.Art != TTraversierungsart::SchlangeKante)
            continue;
        if (!text.empty())
            text += ' ';
        text += g.Knoten[s.Von];
        text += g.Knoten[s.Nach];
    }
    return text;
}

/// The structure of a traversal's steps: the node sequence changes by one node per step as the
/// container (or recursion) does, and each tree edge leads to a node just marked visited.
void PruefeTraversierung(const TGraph &g, const TKantenfolge &weg, const Schritte &alle,
    TTraversierungsart start, TTraversierungsart kante, TTraversierungsart entnommen, bool schlange)
{
    const auto schritte = Als<TTraversierungsschritt>(alle);
    EXPECT_EQ(GefundeneKanten(g, schritte), Eintraege(weg));
    const auto arten = Arten(schritte);
    EXPECT_EQ(std::count(arten.begin(), arten.end(), start), g.KnotenAnzahl - weg.Anzahl)
        << "one start per tree";
    std::vector<std::int32_t> vorher;
    for (const auto &s : schritte) {
        ASSERT_GE(s.Knoten, 1);
        if (s.Art == start) {
            // The recursion leaves its root without a step of its own.
            EXPECT_LE(vorher.size(), kante == TTraversierungsart::TiefensucheKante ? 1u : 0u);
            EXPECT_EQ(s.Folge, std::vector<std::int32_t> { s.Knoten });
        } else if (s.Art == kante) {
            EXPECT_TRUE(s.Besucht[s.Nach]);
            EXPECT_EQ(s.Knoten, s.Nach);
            auto erwartet = vorher;
            if (schlange)
                erwartet.push_back(s.Nach);
            else if (kante == TTraversierungsart::TiefensucheKante)
                erwartet.push_back(s.Nach); // the path grows at its inner end
            else
                erwartet.insert(erwartet.begin(), s.Nach); // the stack grows at its top
            EXPECT_EQ(s.Folge, erwartet);
            // The node expanded is the one at the open end: the path's end, the top, the front.
            const std::int32_t offen = schlange                 ? vorher.front()
                : kante == TTraversierungsart::TiefensucheKante ? vorher.back()
                                                                : vorher.front();
            EXPECT_EQ(s.Von, offen);
        } else {
            ASSERT_EQ(s.Art, entnommen);
            auto erwartet = vorher;
            if (kante == TTraversierungsart::TiefensucheKante) {
                ASSERT_GE(erwartet.size(), 2u);
                EXPECT_EQ(s.Von, erwartet.back());
                erwartet.pop_back();
                EXPECT_EQ(s.Nach, erwartet.back());
                EXPECT_EQ(s.Knoten, s.Nach);
            } else {
                EXPECT_EQ(s.Knoten, erwartet.front());
                erwartet.erase(erwartet.begin());
            }
            EXPECT_EQ(s.Folge, erwartet);
        }
        vorher = s.Folge;
    }
    if (kante != TTraversierungsart::TiefensucheKante && !schritte.empty()) {
        EXPECT_TRUE(schritte.back().Folge.empty()) << "the container ends empty";
    }
}

/// The steps of the existence test: one per node in node order, then one per other edge end,
/// degrees adding up to twice the edge count; the answer agrees with the result and names why.
void PruefeExistenz(const TGraph &g, bool existiert, const Schritte &alle)
{
    const auto schritte = Als<TEulerkreisschritt>(alle);
    ASSERT_GE(schritte.size(), 2u);
    std::int64_t summe = 0;
    std::set<char> gezaehlt;
    std::vector<char> ungerade;
    std::size_t i = 0;
    for (; schritte[i].Art == TEulerkreisart::EulerGrad; ++i) {
        const auto &s = schritte[i];
        if (i < static_cast<std::size_t>(g.KnotenAnzahl)) {
            EXPECT_EQ(s.Knoten, static_cast<int>(i) + 1);
            EXPECT_EQ(s.Name, g.Knoten[s.Knoten]);
        } else {
            EXPECT_EQ(s.Knoten, 0);
        }
        if (gezaehlt.insert(s.Name).second)
            summe += s.Grad; // a repeated node name has the same degree
        if (s.Grad % 2 != 0 && std::find(ungerade.begin(), ungerade.end(), s.Name) == ungerade.end())
            ungerade.push_back(s.Name);
    }
    EXPECT_EQ(summe, 2 * g.KantenAnzahl);
    ASSERT_EQ(i + 2, schritte.size());
    const auto &zusammenhang = schritte[i];
    const auto &antwort = schritte[i + 1];
    ASSERT_EQ(zusammenhang.Art, TEulerkreisart::EulerZusammenhang);
    ASSERT_EQ(antwort.Art, TEulerkreisart::EulerAntwort);
    EXPECT_EQ(zusammenhang.Zusammen, zusammenhang.Kantenzeilen.empty());
    EXPECT_EQ(antwort.Ja, existiert);
    EXPECT_EQ(antwort.Namen, ungerade);
    EXPECT_EQ(existiert, ungerade.empty() && antwort.Zusammen);
    for (std::int32_t zeile : zusammenhang.Kantenzeilen)
        EXPECT_TRUE(zeile >= 2 && zeile <= g.KantenAnzahl);
}

/// The steps of the walk: each edge line taken once, the unused lines shrinking accordingly, each
/// rotation moving the first entry to the end, and the last walk the result.
void PruefeEulerkreis(const TGraph &g, const TKantenfolge &weg, const Schritte &alle)
{
    const auto schritte = Als<TEulerkreisschritt>(alle);
    ASSERT_FALSE(schritte.empty());
    if (weg.Anzahl == 0) {
        ASSERT_EQ(schritte.size(), 1u);
        EXPECT_EQ(schritte[0].Art, TEulerkreisart::EulerKeinKreis);
        EXPECT_EQ(schritte[0].Ja, g.KantenAnzahl == 0);
        return;
    }
    ASSERT_EQ(schritte[0].Art, TEulerkreisart::EulerStart);
    std::vector<std::int32_t> offen(static_cast<std::size_t>(g.KantenAnzahl));
    std::iota(offen.begin(), offen.end(), 1);
    EXPECT_EQ(schritte[0].Kantenzeilen, offen);
    std::vector<TWegKante> vorher;
    char aktuell = schritte[0].Name;
    for (std::size_t i = 1; i < schritte.size(); ++i) {
        const auto &s = schritte[i];
        auto erwartet = vorher;
        if (s.Art == TEulerkreisart::EulerKante) {
            const TKante &kante = g.Kanten[s.Zeile];
            EXPECT_EQ(s.VonName, aktuell);
            EXPECT_TRUE(kante.Verbindet(s.VonName, s.NachName));
            const auto stelle = std::find(offen.begin(), offen.end(), s.Zeile);
            ASSERT_NE(stelle, offen.end()) << "line " << s.Zeile << " taken twice";
            offen.erase(stelle);
            erwartet.push_back(TWegKante { s.Zeile, s.VonName, s.NachName });
            EXPECT_EQ(s.Name, s.NachName);
        } else {
            ASSERT_EQ(s.Art, TEulerkreisart::EulerDrehung);
            EXPECT_EQ(s.StelleName, aktuell);
            std::rotate(erwartet.begin(), erwartet.begin() + 1, erwartet.end());
            EXPECT_EQ(s.Name, erwartet.back().Nach);
        }
        EXPECT_EQ(s.Weg, erwartet);
        EXPECT_EQ(s.Kantenzeilen, offen);
        vorher = s.Weg;
        aktuell = s.Name;
    }
    EXPECT_TRUE(offen.empty());
    ASSERT_EQ(vorher.size(), static_cast<std::size_t>(weg.Anzahl));
    for (int k = 1; k <= weg.Anzahl; ++k) {
        EXPECT_EQ(vorher[static_cast<std::size_t>(k - 1)].Von, weg.Kanten[k].Von);
        EXPECT_EQ(vorher[static_cast<std::size_t>(k - 1)].Nach, weg.Kanten[k].Nach);
    }
}

bool Nachbarn(const TAdjazenzmatrix &m, std::int32_t a, std::int32_t b)
{
    return m[a][b] > 0 && m[a][b] < Unendlich;
}

/// The steps of the Euler path, replayed: each edge line taken once at the current node and added
/// to the subtour, each subtour stuck where no unused line is left (the first from the start, the
/// later ones closed), the first subtour the path, each later one begun at the first node of the
/// path with an unused line and merged there; the path at the end the result.
void PruefeEulerweg(const TGraph &g, const TKantenfolge &weg, const Schritte &alle)
{
    const auto schritte = Als<TEulerwegschritt>(alle);
    ASSERT_FALSE(schritte.empty());
    if (weg.Anzahl == 0) {
        ASSERT_EQ(schritte.size(), 1u);
        const auto &s = schritte[0];
        EXPECT_EQ(s.Art, TEulerwegart::EulerwegKeiner);
        EXPECT_EQ(s.Ja, g.KantenAnzahl == 0);
        EXPECT_EQ(s.Zusammen, s.Kantenzeilen.empty());
        if (!s.Ja) {
            EXPECT_TRUE(s.Namen.size() > 2 || !s.Zusammen) << "a reason";
            EXPECT_TRUE(s.Namen.empty() || s.Namen.size() > 2);
        }
        return;
    }
    const auto beruehrt = [&g](std::int32_t zeile, char name) {
        return g.Kanten[zeile].Von == name || g.Kanten[zeile].Nach == name;
    };
    ASSERT_EQ(schritte[0].Art, TEulerwegart::EulerwegStart);
    const char start = schritte[0].Name;
    EXPECT_EQ(start, weg.Kanten[1].Von);
    EXPECT_TRUE(schritte[0].Namen.empty() || schritte[0].Namen.size() == 2);
    if (!schritte[0].Namen.empty()) {
        EXPECT_EQ(schritte[0].Namen[0], start);
    }
    std::vector<std::int32_t> offen(static_cast<std::size_t>(g.KantenAnzahl));
    std::iota(offen.begin(), offen.end(), 1);
    std::vector<TWegKante> pfad, teil;
    char aktuell = start;
    std::int64_t teiltouren = 0, stelle = 0;
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        const auto &s = schritte[i];
        SCOPED_TRACE(testing::Message() << "Schritt " << i + 1);
        switch (s.Art) {
        case TEulerwegart::EulerwegStart:
            EXPECT_EQ(i, 0u);
            break;
        case TEulerwegart::EulerwegKante: {
            EXPECT_EQ(s.VonName, aktuell);
            const TKante &kante = g.Kanten[s.Zeile];
            EXPECT_TRUE((kante.Von == s.VonName && kante.Nach == s.NachName)
                || (kante.Nach == s.VonName && kante.Von == s.NachName));
            const auto platz = std::find(offen.begin(), offen.end(), s.Zeile);
            ASSERT_NE(platz, offen.end()) << "line " << s.Zeile << " taken twice";
            offen.erase(platz);
            teil.push_back(TWegKante { s.Zeile, s.VonName, s.NachName });
            EXPECT_EQ(s.Name, s.NachName);
            aktuell = s.Name;
            break;
        }
        case TEulerwegart::EulerwegTeiltour:
            EXPECT_EQ(s.Anzahl, ++teiltouren);
            ASSERT_FALSE(teil.empty());
            EXPECT_EQ(s.Name, aktuell);
            for (std::int32_t zeile : offen)
                EXPECT_FALSE(beruehrt(zeile, aktuell)) << "stuck with line " << zeile << " unused";
            if (teiltouren == 1) {
                EXPECT_EQ(teil.front().Von, start);
                pfad = teil;
            } else {
                EXPECT_EQ(teil.front().Von, teil.back().Nach) << "a closed subtour";
            }
            break;
        case TEulerwegart::EulerwegWeiter: {
            ASSERT_GE(teiltouren, 1);
            teil.clear();
            stelle = s.Anzahl;
            ASSERT_LE(stelle, static_cast<std::int64_t>(pfad.size()));
            // The nodes of the path in order: the start, then each entry's end.
            const auto knoten = [&pfad](std::int64_t k) {
                return k == 0 ? pfad.front().Von : pfad[static_cast<std::size_t>(k - 1)].Nach;
            };
            EXPECT_EQ(s.Name, knoten(stelle));
            const auto hatOffene = [&](char name) {
                return std::any_of(
                    offen.begin(), offen.end(), [&](std::int32_t z) { return beruehrt(z, name); });
            };
            EXPECT_TRUE(hatOffene(s.Name));
            for (std::int64_t k = 0; k < stelle; ++k)
                EXPECT_FALSE(hatOffene(knoten(k))) << "an earlier node of the path has an unused line";
            aktuell = s.Name;
            break;
        }
        case TEulerwegart::EulerwegEinfuegen:
            EXPECT_EQ(s.Anzahl, stelle);
            EXPECT_EQ(s.Name, teil.front().Von);
            pfad.insert(pfad.begin() + static_cast<std::ptrdiff_t>(stelle), teil.begin(), teil.end());
            break;
        default:
            FAIL() << "unexpected step";
        }
        EXPECT_EQ(s.Weg, pfad);
        EXPECT_EQ(s.Teiltour, teil);
        EXPECT_EQ(s.Kantenzeilen, offen);
    }
    EXPECT_TRUE(offen.empty());
    const TEulerwegart letzte = schritte.back().Art;
    EXPECT_TRUE(
        letzte == (teiltouren == 1 ? TEulerwegart::EulerwegTeiltour : TEulerwegart::EulerwegEinfuegen));
    ASSERT_EQ(pfad.size(), static_cast<std::size_t>(weg.Anzahl));
    for (int k = 1; k <= weg.Anzahl; ++k) {
        EXPECT_EQ(pfad[static_cast<std::size_t>(k - 1)].Von, weg.Kanten[k].Von);
        EXPECT_EQ(pfad[static_cast<std::size_t>(k - 1)].Nach, weg.Kanten[k].Nach);
    }
}

/// The matrix edges (i, j), i < j, of the neighbour test in the order of the spanning trees.
std::vector<TMatrixKante> Kantenliste(const TGraph &g)
{
    TAdjazenzmatrix m;
    g.Adjazenzmatrix(m);
    std::vector<TMatrixKante> liste;
    for (int i = 1; i <= g.KnotenAnzahl; ++i)
        for (int j = i + 1; j <= g.KnotenAnzahl; ++j)
            if (Nachbarn(m, i, j))
                liste.push_back(TMatrixKante { i, j, m[i][j] });
    std::stable_sort(liste.begin(), liste.end(),
        [](const TMatrixKante &a, const TMatrixKante &b) { return a.Gewicht < b.Gewicht; });
    return liste;
}

/// Kruskal's steps: the sorted list, then its edges in order, each taken exactly when its ends lay
/// in different components before, with the components after it (each named by its smallest node
/// number); the edges taken are the result; the end counts the pieces and the edges left.
void PruefeKruskal(const TGraph &g, const TSpannbaum &baum, const Schritte &alle)
{
    const auto schritte = Als<TSpannbaumschritt>(alle);
    const int n = g.KnotenAnzahl;
    if (n == 0) {
        EXPECT_TRUE(schritte.empty());
        return;
    }
    ASSERT_GE(schritte.size(), 2u);
    ASSERT_EQ(schritte.front().Art, TSpannbaumart::KruskalSortiert);
    const std::vector<TMatrixKante> liste = Kantenliste(g);
    EXPECT_EQ(schritte.front().Kandidaten, liste);
    std::vector<std::int32_t> komponente(static_cast<std::size_t>(n) + 1);
    std::iota(komponente.begin(), komponente.end(), 0);
    const auto vergleiche = [&](const TSpannbaumschritt &s) {
        for (int k = 1; k <= n; ++k)
            EXPECT_EQ(s.Komponente[k], komponente[static_cast<std::size_t>(k)]) << "node " << k;
    };
    vergleiche(schritte.front());
    TKantenfolge genommen;
    genommen.Anzahl = 0;
    std::int64_t gewicht = 0;
    for (std::size_t i = 1; i + 1 < schritte.size(); ++i) {
        const auto &s = schritte[i];
        SCOPED_TRACE(testing::Message() << "Schritt " << i + 1);
        ASSERT_EQ(s.Art, TSpannbaumart::KruskalKante);
        ASSERT_EQ(s.Anzahl, static_cast<std::int64_t>(i));
        const TMatrixKante &kante = liste[i - 1];
        EXPECT_EQ(s.Von, kante.Von);
        EXPECT_EQ(s.Nach, kante.Nach);
        EXPECT_EQ(s.Gewicht, kante.Gewicht);
        EXPECT_EQ(s.Kandidaten,
            std::vector<TMatrixKante>(liste.begin() + static_cast<std::ptrdiff_t>(i), liste.end()))
            << "the edges of the list still to come";
        const std::int32_t a = komponente[static_cast<std::size_t>(s.Von)];
        const std::int32_t b = komponente[static_cast<std::size_t>(s.Nach)];
        EXPECT_EQ(s.Ja, a != b);
        if (a != b) {
            for (auto &c : komponente)
                if (c == a || c == b)
                    c = std::min(a, b);
            genommen.Kanten[++genommen.Anzahl] = TKante { g.Knoten[s.Von], g.Knoten[s.Nach], s.Gewicht };
            gewicht += s.Gewicht;
        }
        vergleiche(s);
        EXPECT_EQ(s.Kosten, gewicht);
    }
    const auto &ende = schritte.back();
    ASSERT_EQ(ende.Art, TSpannbaumart::KruskalEnde);
    EXPECT_EQ(ende.Anzahl, baum.Teile);
    EXPECT_EQ(ende.Ja, baum.Teile == 1);
    EXPECT_EQ(ende.Kosten, baum.Gewicht);
    EXPECT_EQ(ende.Uebersprungen + static_cast<std::int64_t>(schritte.size()) - 2,
        static_cast<std::int64_t>(liste.size()));
    EXPECT_EQ(static_cast<std::int64_t>(ende.Kandidaten.size()), ende.Uebersprungen);
    EXPECT_EQ(Eintraege(genommen), Eintraege(baum.Weg));
    EXPECT_EQ(gewicht, baum.Gewicht);
}

/// Prim's steps: the tree from node 1, each step taking the first candidate of the step before and
/// adding its outer end, the candidates always every edge from the tree out in the order of
/// choice; the edges taken are the result; the end when no candidate is left.
void PruefePrim(const TGraph &g, const TSpannbaum &baum, const Schritte &alle)
{
    const auto schritte = Als<TSpannbaumschritt>(alle);
    const int n = g.KnotenAnzahl;
    if (n == 0) {
        EXPECT_TRUE(schritte.empty());
        return;
    }
    TAdjazenzmatrix m;
    g.Adjazenzmatrix(m);
    ASSERT_GE(schritte.size(), 2u);
    ASSERT_EQ(schritte.front().Art, TSpannbaumart::PrimStart);
    std::vector<std::int32_t> folge { 1 };
    TKantenfolge genommen;
    genommen.Anzahl = 0;
    std::int64_t gewicht = 0;
    std::vector<TMatrixKante> vorher;
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        const auto &s = schritte[i];
        SCOPED_TRACE(testing::Message() << "Schritt " << i + 1);
        if (i > 0 && i + 1 < schritte.size()) {
            ASSERT_EQ(s.Art, TSpannbaumart::PrimKante);
            ASSERT_FALSE(vorher.empty());
            EXPECT_EQ(s.Von, vorher.front().Von);
            EXPECT_EQ(s.Nach, vorher.front().Nach);
            EXPECT_EQ(s.Gewicht, vorher.front().Gewicht);
            EXPECT_EQ(s.Knoten, s.Nach);
            folge.push_back(s.Nach);
            genommen.Kanten[++genommen.Anzahl] = TKante { g.Knoten[s.Von], g.Knoten[s.Nach], s.Gewicht };
            gewicht += s.Gewicht;
        }
        EXPECT_EQ(s.Folge, folge);
        EXPECT_EQ(s.Kosten, gewicht);
        // Every edge from the tree out, lightest first, ties by the lower pair of numbers.
        std::vector<TMatrixKante> erwartet;
        for (const TMatrixKante &k : Kantenliste(g)) {
            const bool a = std::find(folge.begin(), folge.end(), k.Von) != folge.end();
            const bool b = std::find(folge.begin(), folge.end(), k.Nach) != folge.end();
            if (a != b)
                erwartet.push_back(a ? k : TMatrixKante { k.Nach, k.Von, k.Gewicht });
        }
        EXPECT_EQ(s.Kandidaten, erwartet);
        vorher = s.Kandidaten;
    }
    const auto &ende = schritte.back();
    ASSERT_EQ(ende.Art, TSpannbaumart::PrimEnde);
    EXPECT_TRUE(ende.Kandidaten.empty());
    EXPECT_EQ(ende.Ja, static_cast<int>(folge.size()) == n);
    EXPECT_EQ(ende.Anzahl, baum.Teile);
    EXPECT_EQ(Eintraege(genommen), Eintraege(baum.Weg));
    EXPECT_EQ(gewicht, baum.Gewicht);
}

/// The circuit of a step, as the result would name its entries: "AB BC CA".
std::string KreisEintraege(const TGraph &g, const std::vector<std::int32_t> &folge)
{
    std::string text;
    for (std::size_t i = 1; i < folge.size(); ++i) {
        if (i > 1)
            text += ' ';
        text += g.Knoten[folge[i - 1]];
        text += g.Knoten[folge[i]];
    }
    return text;
}

std::int64_t FolgenGewicht(const TAdjazenzmatrix &m, const std::vector<std::int32_t> &folge)
{
    std::int64_t summe = 0;
    for (std::size_t i = 1; i < folge.size(); ++i)
        summe += m[folge[i - 1]][folge[i]];
    return summe;
}

/// The steps of a circuit search, replayed on a path of their own: a start at node 1, each
/// extension to an unvisited neighbour of the path's end, each step back from it, each skipped
/// branch (round trip only) leaving the path as it is, each circuit closing a path through every
/// node (at most one for Hamilton, lighter and lighter ones for the round trip); the last of them
/// the result, then the closing step with the counts. After the first KreisSucheVolleSchritte
/// steps only circuits follow.
void PruefeKreissuche(const TGraph &g, const TKantenfolge &weg, const Schritte &alle, TKreissucheart kreis)
{
    const auto schritte = Als<TKreissucheschritt>(alle);
    ASSERT_FALSE(schritte.empty());
    const auto &ende = schritte.back();
    ASSERT_EQ(ende.Art, TKreissucheart::KreisSucheEnde);
    EXPECT_EQ(ende.Ja, weg.Anzahl > 0);
    EXPECT_EQ(ende.Anzahl > 0, g.KnotenAnzahl > 0) << "paths examined";
    const int n = g.KnotenAnzahl;
    if (n == 0) {
        EXPECT_EQ(schritte.size(), 1u);
        return;
    }
    TAdjazenzmatrix m;
    g.Adjazenzmatrix(m);
    const auto aufPfad = [](const std::vector<std::int32_t> &pfad, std::int32_t k) {
        return std::find(pfad.begin(), pfad.end(), k) != pfad.end();
    };
    std::vector<std::int32_t> pfad;
    std::vector<bool> weiter; // per node of the path: the search went on from it
    std::int64_t beste = KeinWert;
    std::int64_t vor = 0, zurueck = 0, sackgassen = 0, ausgelassen = 0, kreise = 0;
    std::size_t letzterKreis = 0;
    const std::size_t voll = static_cast<std::size_t>(KreisSucheVolleSchritte);
    for (std::size_t i = 0; i + 1 < schritte.size(); ++i) {
        const auto &s = schritte[i];
        SCOPED_TRACE(testing::Message() << "Schritt " << i + 1);
        if (s.Art == kreis) {
            ASSERT_EQ(s.Folge.size(), static_cast<std::size_t>(n) + 1);
            EXPECT_EQ(s.Folge.front(), 1);
            EXPECT_EQ(s.Folge.back(), 1);
            for (std::size_t j = 1; j < s.Folge.size(); ++j)
                EXPECT_TRUE(Nachbarn(m, s.Folge[j - 1], s.Folge[j]));
            EXPECT_EQ(
                std::set<std::int32_t>(s.Folge.begin(), s.Folge.end()).size(), static_cast<std::size_t>(n));
            EXPECT_EQ(s.Von, s.Folge[s.Folge.size() - 2]);
            EXPECT_EQ(s.Nach, 1);
            EXPECT_EQ(s.Kosten, FolgenGewicht(m, s.Folge));
            if (i < voll) {
                auto geschlossen = pfad;
                geschlossen.push_back(1);
                EXPECT_EQ(s.Folge, geschlossen) << "the circuit closes the path";
                weiter.back() = true;
            }
            if (kreis == TKreissucheart::RundreiseBesser) {
                EXPECT_EQ(s.BesteKosten, beste);
                EXPECT_LT(s.Kosten, beste);
                beste = s.Kosten;
            }
            ++kreise;
            letzterKreis = i;
            continue;
        }
        ASSERT_LT(i, voll) << "after the steps in full only circuits";
        switch (s.Art) {
        case TKreissucheart::KreisSucheStart:
            EXPECT_EQ(i, 0u);
            pfad = { 1 };
            weiter = { false };
            break;
        case TKreissucheart::KreisSucheVor:
            ASSERT_FALSE(pfad.empty());
            EXPECT_EQ(s.Von, pfad.back());
            EXPECT_FALSE(aufPfad(pfad, s.Nach));
            EXPECT_TRUE(Nachbarn(m, s.Von, s.Nach));
            EXPECT_EQ(s.Knoten, s.Nach);
            pfad.push_back(s.Nach);
            weiter.back() = true;
            weiter.push_back(false);
            ++vor;
            break;
        case TKreissucheart::KreisSucheAusgelassen:
            EXPECT_EQ(kreis, TKreissucheart::RundreiseBesser) << "only the round trip skips";
            ASSERT_FALSE(pfad.empty());
            EXPECT_EQ(s.Von, pfad.back());
            EXPECT_FALSE(aufPfad(pfad, s.Nach));
            EXPECT_TRUE(Nachbarn(m, s.Von, s.Nach));
            EXPECT_EQ(s.BesteKosten, beste);
            EXPECT_GE(s.Rest, m[s.Von][s.Nach]);
            EXPECT_GE(s.Kosten + s.Rest, s.BesteKosten);
            weiter.back() = true;
            ++ausgelassen;
            break;
        case TKreissucheart::KreisSucheZurueck:
            ASSERT_GE(pfad.size(), 2u);
            EXPECT_EQ(s.Von, pfad.back());
            pfad.pop_back();
            EXPECT_EQ(s.Nach, pfad.back());
            EXPECT_EQ(s.Knoten, s.Nach);
            EXPECT_EQ(s.Ja, !weiter.back()) << "a dead end exactly when the search went nowhere from it";
            weiter.pop_back();
            sackgassen += s.Ja;
            ++zurueck;
            break;
        default:
            FAIL() << "unexpected step";
        }
        EXPECT_EQ(s.Folge, pfad);
        EXPECT_EQ(s.Kosten, FolgenGewicht(m, s.Folge));
    }
    // Every step is reported or counted as not shown: the start, one extension and one step back
    // per node entered (none back from the path of Hamilton's circuit, where the search ends),
    // the branches skipped and the circuits.
    const std::size_t gezeigt = schritte.size() - 1;
    const std::int64_t ohneRueckweg = kreis == TKreissucheart::HamiltonKreis && weg.Anzahl > 0 ? n - 1 : 0;
    EXPECT_EQ(static_cast<std::int64_t>(gezeigt) + ende.NichtGezeigt,
        1 + 2 * (ende.Anzahl - 1) - ohneRueckweg + ende.Uebersprungen + kreise);
    if (ende.NichtGezeigt == 0) {
        // Every step was reported: the counts are those of the steps.
        EXPECT_EQ(ende.Anzahl, vor + 1);
        EXPECT_EQ(zurueck, vor - ohneRueckweg);
        EXPECT_EQ(ende.Sackgassen, sackgassen);
        EXPECT_EQ(ende.Uebersprungen, ausgelassen);
    } else {
        EXPECT_GE(gezeigt, voll);
    }
    if (kreis == TKreissucheart::HamiltonKreis) {
        EXPECT_LE(kreise, 1);
        if (kreise == 1) {
            EXPECT_EQ(letzterKreis + 2, schritte.size()) << "the search ends at its circuit";
        }
    }
    EXPECT_EQ(kreise > 0, weg.Anzahl > 0);
    if (weg.Anzahl > 0) {
        EXPECT_EQ(KreisEintraege(g, schritte[letzterKreis].Folge), Eintraege(weg));
        EXPECT_EQ(ende.Folge, schritte[letzterKreis].Folge);
        EXPECT_EQ(ende.Kosten, schritte[letzterKreis].Kosten);
    }
}

/// One step per settled node, each settling a node not settled before, then at most one step for
/// the pass that finds none; the last table gives the result's entries.
void PruefeDijkstra(const TGraph &g, std::int32_t start, const TKantenfolge &weg, const Schritte &alle)
{
    const auto schritte = Als<TDijkstraschritt>(alle);
    const int n = g.KnotenAnzahl;
    ASSERT_FALSE(schritte.empty());
    ASSERT_LE(schritte.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(schritte[0].Knoten, start);
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        const auto &s = schritte[i];
        EXPECT_EQ(s.Anzahl, static_cast<std::int64_t>(i) + 1);
        int fertig = 0;
        for (int j = 1; j <= n; ++j)
            fertig += s.Fertig[j];
        if (s.Art == TDijkstraart::DijkstraDurchgang) {
            EXPECT_EQ(fertig, static_cast<int>(i) + 1);
            EXPECT_TRUE(s.Fertig[s.Knoten]);
            if (i > 0) {
                EXPECT_FALSE(schritte[i - 1].Fertig[s.Knoten]);
            }
        } else {
            ASSERT_EQ(s.Art, TDijkstraart::DijkstraEnde);
            EXPECT_EQ(i + 1, schritte.size()) << "the pass without a node comes last";
            EXPECT_EQ(fertig, static_cast<int>(i));
            for (int j = 1; j <= n; ++j) {
                if (!s.Fertig[j]) {
                    EXPECT_EQ(s.Distanz[j], Unendlich);
                }
            }
        }
    }
    const auto &tabelle = schritte.back();
    TKantenfolge ausTabelle;
    ausTabelle.Anzahl = 0;
    for (int i = 1; i <= n; ++i)
        if (i != start && tabelle.Vorgaenger[i] != -1)
            ausTabelle.Kanten[++ausTabelle.Anzahl]
                = TKante { g.Knoten[i], g.Knoten[tabelle.Vorgaenger[i]], 0 };
    EXPECT_EQ(Eintraege(ausTabelle), Eintraege(weg));
}

} // namespace

// On many generated graphs every operation gives the same result with an observer as without one,
// and its steps agree with that result.
TEST(Ablauf, GleichesErgebnisMitUndOhneBeobachter)
{
    Zufallsgraphen graphen(4711);
    int eulerwege = 0, drehungen = 0, kreise = 0, unerreichbar = 0, eulerEinfuegen = 0,
        kruskalUebersprungen = 0;
    for (int runde = 0; runde < 800; ++runde) {
        const TGraph g = graphen.Naechster();
        SCOPED_TRACE(testing::Message()
            << "Runde " << runde << ": " << g.KnotenAnzahl << " Knoten, " << g.KantenAnzahl << " Kanten");

        const bool existiert = g.ExistiertEulerkreis();
        bool existiertMit = !existiert;
        const Schritte pruefung
            = Aufgezeichnet([&](TAblaufBeobachter *b) { existiertMit = g.ExistiertEulerkreis(b); });
        ASSERT_EQ(existiertMit, existiert);
        PruefeExistenz(g, existiert, pruefung);

        struct Operation
        {
            const char *Name;
            void (TGraph::*ohne)(TKantenfolge &) const;
            void (TGraph::*mit)(TKantenfolge &, TAblaufBeobachter *) const;
        };
        const Operation operationen[] = {
            { "FindeEulerkreis", &TGraph::FindeEulerkreis, &TGraph::FindeEulerkreis },
            { "FindeEulerweg", &TGraph::FindeEulerweg, &TGraph::FindeEulerweg },
            { "Tiefensuche", &TGraph::Tiefensuche, &TGraph::Tiefensuche },
            { "TiefensucheMitStack", &TGraph::TiefensucheMitStack, &TGraph::TiefensucheMitStack },
            { "BreitensucheMitQueue", &TGraph::BreitensucheMitQueue, &TGraph::BreitensucheMitQueue },
            { "Hamiltonkreis", &TGraph::Hamiltonkreis, &TGraph::Hamiltonkreis },
            { "Rundreise", &TGraph::Rundreise, &TGraph::Rundreise },
        };
        for (const Operation &op : operationen) {
            SCOPED_TRACE(op.Name);
            TKantenfolge ohne = Vorbelegt();
            (g.*op.ohne)(ohne);
            TKantenfolge mit = Vorbelegt();
            const Schritte schritte = Aufgezeichnet([&](TAblaufBeobachter *b) { (g.*op.mit)(mit, b); });
            ASSERT_TRUE(GleicheFolge(mit, ohne));

            const std::string name = op.Name;
            if (name == "FindeEulerkreis") {
                PruefeEulerkreis(g, mit, schritte);
                eulerwege += mit.Anzahl > 0;
                const auto arten = Arten(Als<TEulerkreisschritt>(schritte));
                drehungen += std::count(arten.begin(), arten.end(), TEulerkreisart::EulerDrehung) > 0;
            } else if (name == "FindeEulerweg") {
                PruefeEulerweg(g, mit, schritte);
                const auto arten = Arten(Als<TEulerwegschritt>(schritte));
                eulerEinfuegen += std::count(arten.begin(), arten.end(), TEulerwegart::EulerwegEinfuegen) > 0;
            } else if (name == "Tiefensuche") {
                PruefeTraversierung(g, mit, schritte, TTraversierungsart::TiefensucheStart,
                    TTraversierungsart::TiefensucheKante, TTraversierungsart::TiefensucheZurueck, false);
            } else if (name == "TiefensucheMitStack") {
                PruefeTraversierung(g, mit, schritte, TTraversierungsart::StapelStart,
                    TTraversierungsart::StapelKante, TTraversierungsart::StapelEntnommen, false);
            } else if (name == "BreitensucheMitQueue") {
                PruefeTraversierung(g, mit, schritte, TTraversierungsart::SchlangeStart,
                    TTraversierungsart::SchlangeKante, TTraversierungsart::SchlangeEntnommen, true);
            } else if (name == "Hamiltonkreis") {
                PruefeKreissuche(g, mit, schritte, TKreissucheart::HamiltonKreis);
                kreise += mit.Anzahl > 0;
            } else {
                PruefeKreissuche(g, mit, schritte, TKreissucheart::RundreiseBesser);
            }
        }

        struct Spannbaum
        {
            const char *Name;
            void (TGraph::*ohne)(TSpannbaum &) const;
            void (TGraph::*mit)(TSpannbaum &, TAblaufBeobachter *) const;
        };
        const Spannbaum spannbaeume[] = {
            { "KruskalSpannbaum", &TGraph::KruskalSpannbaum, &TGraph::KruskalSpannbaum },
            { "PrimSpannbaum", &TGraph::PrimSpannbaum, &TGraph::PrimSpannbaum },
        };
        for (const Spannbaum &op : spannbaeume) {
            SCOPED_TRACE(op.Name);
            TSpannbaum ohne;
            ohne.Weg = Vorbelegt();
            (g.*op.ohne)(ohne);
            TSpannbaum mit;
            mit.Weg = Vorbelegt();
            const Schritte schritte = Aufgezeichnet([&](TAblaufBeobachter *b) { (g.*op.mit)(mit, b); });
            ASSERT_TRUE(GleicheFolge(mit.Weg, ohne.Weg));
            ASSERT_EQ(mit.Gewicht, ohne.Gewicht);
            ASSERT_EQ(mit.Teile, ohne.Teile);
            ASSERT_EQ(mit.Teil, ohne.Teil);
            if (std::string(op.Name) == "KruskalSpannbaum") {
                PruefeKruskal(g, mit, schritte);
                kruskalUebersprungen += std::any_of(
                    schritte.begin(), schritte.end(), [](const TAblaufSchritt &s) {
                        return IstArt(s, TSpannbaumart::KruskalKante) && !std::get<TSpannbaumschritt>(s).Ja;
                    });
            } else {
                PruefePrim(g, mit, schritte);
            }
        }

        // From the first node, the last one and one between.
        const std::int32_t starts[] = { 1, graphen.Zahl(1, std::max(g.KnotenAnzahl, 1)), g.KnotenAnzahl };
        for (std::int32_t start : starts) {
            if (g.KnotenAnzahl == 0)
                break;
            SCOPED_TRACE(testing::Message() << "Dijkstra ab " << start);
            TKantenfolge ohne = Vorbelegt();
            g.Dijkstra(start, ohne);
            TKantenfolge mit = Vorbelegt();
            const Schritte schritte = Aufgezeichnet([&](TAblaufBeobachter *b) { g.Dijkstra(start, mit, b); });
            ASSERT_TRUE(GleicheFolge(mit, ohne));
            PruefeDijkstra(g, start, mit, schritte);
            unerreichbar += !schritte.empty() && IstArt(schritte.back(), TDijkstraart::DijkstraEnde);
        }
    }
    // Every kind of step was met.
    EXPECT_GT(eulerwege, 100);
    EXPECT_GT(drehungen, 20);
    EXPECT_GT(kreise, 50);
    EXPECT_GT(unerreichbar, 100);
    EXPECT_GT(eulerEinfuegen, 50);
    EXPECT_GT(kruskalUebersprungen, 100);
}

// Operations on an empty graph report what they can: the test's answer, the walks' reasons, the
// search's end; the traversals, Dijkstra and the spanning trees have no step.
TEST(Ablauf, LeererGraph)
{
    const TGraph g;
    TKantenfolge weg;
    EXPECT_EQ(Arten(Als<TEulerkreisschritt>(
                  Aufgezeichnet([&](TAblaufBeobachter *b) { g.ExistiertEulerkreis(b); }))),
        (std::vector { TEulerkreisart::EulerZusammenhang, TEulerkreisart::EulerAntwort }));
    EXPECT_EQ(Arten(Als<TEulerkreisschritt>(
                  Aufgezeichnet([&](TAblaufBeobachter *b) { g.FindeEulerkreis(weg, b); }))),
        std::vector { TEulerkreisart::EulerKeinKreis });
    EXPECT_EQ(
        Arten(Als<TKreissucheschritt>(Aufgezeichnet([&](TAblaufBeobachter *b) { g.Rundreise(weg, b); }))),
        std::vector { TKreissucheart::KreisSucheEnde });
    EXPECT_EQ(
        Arten(Als<TEulerwegschritt>(Aufgezeichnet([&](TAblaufBeobachter *b) { g.FindeEulerweg(weg, b); }))),
        std::vector { TEulerwegart::EulerwegKeiner });
    EXPECT_TRUE(Aufgezeichnet([&](TAblaufBeobachter *b) { g.Tiefensuche(weg, b); }).empty());
    EXPECT_TRUE(Aufgezeichnet([&](TAblaufBeobachter *b) { g.Dijkstra(1, weg, b); }).empty());
    TSpannbaum baum;
    EXPECT_TRUE(Aufgezeichnet([&](TAblaufBeobachter *b) { g.KruskalSpannbaum(baum, b); }).empty());
    EXPECT_TRUE(Aufgezeichnet([&](TAblaufBeobachter *b) { g.PrimSpannbaum(baum, b); }).empty());
}

// A long search reports its first steps in full, then only its circuits, and counts the rest: a
// clique B..I between A and J, where A meets I and J and J meets B, so that every circuit runs
// A J B ... I A and Hamilton's descending search first tries many paths that end elsewhere; beyond
// the steps in full it skips them.
TEST(Ablauf, LangeSucheGekuerzt)
{
    TGraph g;
    for (char c = 'A'; c <= 'J'; ++c)
        g.Knoten[++g.KnotenAnzahl] = c;
    auto kante = [&g](char a, char b, std::int32_t w) { g.Kanten[++g.KantenAnzahl] = TKante { a, b, w }; };
    kante('A', 'J', 1);
    kante('A', 'I', 1);
    kante('J', 'B', 1);
    for (char a = 'B'; a <= 'I'; ++a)
        for (char b = static_cast<char>(a + 1); b <= 'I'; ++b)
            kante(a, b, (a * b) % 9 + 1);

    for (bool hamilton : { true, false }) {
        SCOPED_TRACE(hamilton ? "Hamiltonkreis" : "Rundreise");
        TKantenfolge ohne, mit;
        const Schritte schritte = Aufgezeichnet([&](TAblaufBeobachter *b) {
            if (hamilton) {
                g.Hamiltonkreis(ohne);
                g.Hamiltonkreis(mit, b);
            } else {
                g.Rundreise(ohne);
                g.Rundreise(mit, b);
            }
        });
        ASSERT_TRUE(GleicheFolge(mit, ohne));
        ASSERT_GT(mit.Anzahl, 0);
        const auto &ende = std::get<TKreissucheschritt>(schritte.back());
        EXPECT_GT(ende.NichtGezeigt, 0);
        if (hamilton) {
            // Beyond the steps in full the hopeless branches are skipped, so that the search goes
            // straight to its circuit.
            EXPECT_GT(ende.Uebersprungen, 0);
            EXPECT_LE(ende.Anzahl, KreisSucheVolleSchritte + MaxKnoten);
        }
        const TKreissucheart kreis
            = hamilton ? TKreissucheart::HamiltonKreis : TKreissucheart::RundreiseBesser;
        // Circuits were found after the steps in full, and only they follow.
        ASSERT_GT(schritte.size(), static_cast<std::size_t>(KreisSucheVolleSchritte) + 1);
        for (std::size_t i = static_cast<std::size_t>(KreisSucheVolleSchritte); i + 1 < schritte.size(); ++i)
            EXPECT_TRUE(IstArt(schritte[i], kreis));
        PruefeKreissuche(g, mit, schritte, kreis);
    }
}

// A start outside the node list fails before any step is reported.
TEST(Ablauf, FalscherStartOhneSchritt)
{
    const TGraph g = BaueGraph("AB", { "AB,1" });
    TAblaufAufzeichnung aufzeichnung;
    TKantenfolge weg;
    EXPECT_THROW(g.Dijkstra(3, weg, &aufzeichnung), EingabeFehler);
    EXPECT_TRUE(aufzeichnung.Schritte.empty());
}
