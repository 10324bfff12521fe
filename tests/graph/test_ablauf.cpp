// The traces of the graph operations: on many generated graphs every operation gives the same
// result with and without an observer, and the reported steps agree with that result.

#include "graph/Ablauf.h"
#include "graph/Fehler.h"
#include "graph/GraphBau.h"
#include "graph/U_Graph.h"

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
        TGraph g;
        const int n = Zahl(0, MaxKnoten);
        const std::string namen = Zahl(0, 5) == 0 ? "AABCDEFGHI" : "ABCDEFGHIJ";
        for (int i = 0; i < n; ++i)
            g.Knoten[++g.KnotenAnzahl] = namen[static_cast<std::size_t>(i)];
        std::string enden = namen.substr(0, static_cast<std::size_t>(std::max(n, 1)));
        if (Zahl(0, 4) == 0)
            enden += 'X'; // an end outside the node list

        const int art = m_runde++ % 3;
        const int m = Zahl(0, art == 0 ? MaxKanten : 20);
        if (art == 2 && m > 0) {
            std::vector<char> zug;
            for (int i = 0; i < m; ++i)
                zug.push_back(Ende(enden));
            for (std::size_t i = 0; i < zug.size(); ++i)
                g.Kanten[++g.KantenAnzahl] = TKante { zug[i], zug[(i + 1) % zug.size()], Gewicht() };
        } else {
            for (int i = 0; i < m; ++i)
                g.Kanten[++g.KantenAnzahl] = TKante { Ende(enden), Ende(enden), Gewicht() };
        }
        return g;
    }

    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(m_zufall); }

private:
    char Ende(const std::string &enden)
    {
        return enden[static_cast<std::size_t>(Zahl(0, static_cast<int>(enden.size()) - 1))];
    }

    std::int32_t Gewicht()
    {
        switch (Zahl(0, 12)) {
        case 0:
            return 0;
        case 1:
            return -Zahl(1, 9);
        case 2:
            return Unendlich;
        case 3:
            return Unendlich - 1;
        default:
            return Zahl(1, 20);
        }
    }

    std::mt19937 m_zufall;
    int m_runde = 0;
};

/// Runs an operation with a fresh recording observer and returns its steps.
template <typename Lauf> Schritte Aufgezeichnet(Lauf lauf)
{
    TAblaufAufzeichnung aufzeichnung;
    lauf(&aufzeichnung);
    return aufzeichnung.Schritte;
}

std::vector<TSchrittArt> Arten(const Schritte &schritte)
{
    std::vector<TSchrittArt> arten;
    for (const auto &s : schritte)
        arten.push_back(s.Art);
    return arten;
}

/// The tree edges that a traversal's steps report, as "AB BC".
std::string GefundeneKanten(const TGraph &g, const Schritte &schritte)
{
    std::string text;
    for (const auto &s : schritte) {
        if (s.Art != TSchrittArt::TiefensucheKante && s.Art != TSchrittArt::StapelKante
            && s.Art != TSchrittArt::SchlangeKante)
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
void PruefeTraversierung(const TGraph &g, const TKantenfolge &weg, const Schritte &schritte,
    TSchrittArt start, TSchrittArt kante, TSchrittArt entnommen, bool schlange)
{
    EXPECT_EQ(GefundeneKanten(g, schritte), Eintraege(weg));
    const auto arten = Arten(schritte);
    EXPECT_EQ(std::count(arten.begin(), arten.end(), start), g.KnotenAnzahl - weg.Anzahl)
        << "one start per tree";
    std::vector<std::int32_t> vorher;
    for (const auto &s : schritte) {
        ASSERT_GE(s.Knoten, 1);
        if (s.Art == start) {
            // The recursion leaves its root without a step of its own.
            EXPECT_LE(vorher.size(), kante == TSchrittArt::TiefensucheKante ? 1u : 0u);
            EXPECT_EQ(s.Folge, std::vector<std::int32_t> { s.Knoten });
        } else if (s.Art == kante) {
            EXPECT_TRUE(s.Besucht[s.Nach]);
            EXPECT_EQ(s.Knoten, s.Nach);
            auto erwartet = vorher;
            if (schlange)
                erwartet.push_back(s.Nach);
            else if (kante == TSchrittArt::TiefensucheKante)
                erwartet.push_back(s.Nach); // the path grows at its inner end
            else
                erwartet.insert(erwartet.begin(), s.Nach); // the stack grows at its top
            EXPECT_EQ(s.Folge, erwartet);
            // The node expanded is the one at the open end: the path's end, the top, the front.
            const std::int32_t offen = schlange          ? vorher.front()
                : kante == TSchrittArt::TiefensucheKante ? vorher.back()
                                                         : vorher.front();
            EXPECT_EQ(s.Von, offen);
        } else {
            ASSERT_EQ(s.Art, entnommen);
            auto erwartet = vorher;
            if (kante == TSchrittArt::TiefensucheKante) {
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
    if (kante != TSchrittArt::TiefensucheKante && !schritte.empty()) {
        EXPECT_TRUE(schritte.back().Folge.empty()) << "the container ends empty";
    }
}

/// The steps of the existence test: one per node in node order, then one per other edge end,
/// degrees adding up to twice the edge count; the answer agrees with the result and names why.
void PruefeExistenz(const TGraph &g, bool existiert, const Schritte &schritte)
{
    ASSERT_GE(schritte.size(), 2u);
    std::int64_t summe = 0;
    std::set<char> gezaehlt;
    std::vector<char> ungerade;
    std::size_t i = 0;
    for (; schritte[i].Art == TSchrittArt::EulerGrad; ++i) {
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
    ASSERT_EQ(zusammenhang.Art, TSchrittArt::EulerZusammenhang);
    ASSERT_EQ(antwort.Art, TSchrittArt::EulerAntwort);
    EXPECT_EQ(zusammenhang.Zusammen, zusammenhang.Kantenzeilen.empty());
    EXPECT_EQ(antwort.Ja, existiert);
    EXPECT_EQ(antwort.Namen, ungerade);
    EXPECT_EQ(existiert, ungerade.empty() && antwort.Zusammen);
    for (std::int32_t zeile : zusammenhang.Kantenzeilen)
        EXPECT_TRUE(zeile >= 2 && zeile <= g.KantenAnzahl);
}

/// The steps of the walk: each edge line taken once, the unused lines shrinking accordingly, each
/// rotation moving the first entry to the end, and the last walk the result.
void PruefeEulerweg(const TGraph &g, const TKantenfolge &weg, const Schritte &schritte)
{
    ASSERT_FALSE(schritte.empty());
    if (weg.Anzahl == 0) {
        ASSERT_EQ(schritte.size(), 1u);
        EXPECT_EQ(schritte[0].Art, TSchrittArt::EulerKeinKreis);
        EXPECT_EQ(schritte[0].Ja, g.KantenAnzahl == 0);
        return;
    }
    ASSERT_EQ(schritte[0].Art, TSchrittArt::EulerStart);
    std::vector<std::int32_t> offen(static_cast<std::size_t>(g.KantenAnzahl));
    std::iota(offen.begin(), offen.end(), 1);
    EXPECT_EQ(schritte[0].Kantenzeilen, offen);
    std::vector<TWegKante> vorher;
    char aktuell = schritte[0].Name;
    for (std::size_t i = 1; i < schritte.size(); ++i) {
        const auto &s = schritte[i];
        auto erwartet = vorher;
        if (s.Art == TSchrittArt::EulerKante) {
            const TKante &kante = g.Kanten[s.Zeile];
            EXPECT_EQ(s.VonName, aktuell);
            EXPECT_TRUE(kante.Verbindet(s.VonName, s.NachName));
            const auto stelle = std::find(offen.begin(), offen.end(), s.Zeile);
            ASSERT_NE(stelle, offen.end()) << "line " << s.Zeile << " taken twice";
            offen.erase(stelle);
            erwartet.push_back(TWegKante { s.Zeile, s.VonName, s.NachName });
            EXPECT_EQ(s.Name, s.NachName);
        } else {
            ASSERT_EQ(s.Art, TSchrittArt::EulerDrehung);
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

/// The steps of a circuit search: circuit steps (at most one for Hamilton, lighter and lighter
/// ones for the round trip, each naming the best before), the last of them the result, then the
/// closing step.
void PruefeKreissuche(const TGraph &g, const TKantenfolge &weg, const Schritte &schritte, TSchrittArt kreis)
{
    ASSERT_FALSE(schritte.empty());
    const auto &ende = schritte.back();
    ASSERT_EQ(ende.Art, TSchrittArt::KreisSucheEnde);
    EXPECT_EQ(ende.Ja, weg.Anzahl > 0);
    EXPECT_EQ(ende.Anzahl > 0, g.KnotenAnzahl > 0) << "paths examined";
    std::int64_t beste = TAblaufSchritt::KeinWert;
    for (std::size_t i = 0; i + 1 < schritte.size(); ++i) {
        const auto &s = schritte[i];
        ASSERT_EQ(s.Art, kreis);
        ASSERT_EQ(s.Folge.size(), static_cast<std::size_t>(g.KnotenAnzahl) + 1);
        EXPECT_EQ(s.Folge.front(), 1);
        EXPECT_EQ(s.Folge.back(), 1);
        EXPECT_EQ(s.Von, s.Folge[s.Folge.size() - 2]);
        EXPECT_EQ(s.Nach, 1);
        if (kreis == TSchrittArt::RundreiseBesser) {
            EXPECT_EQ(s.BesteKosten, beste);
            EXPECT_LT(s.Kosten, beste);
            beste = s.Kosten;
        }
    }
    if (kreis == TSchrittArt::HamiltonKreis) {
        EXPECT_LE(schritte.size(), 2u);
    }
    EXPECT_EQ(schritte.size() > 1, weg.Anzahl > 0);
    if (weg.Anzahl > 0) {
        EXPECT_EQ(KreisEintraege(g, schritte[schritte.size() - 2].Folge), Eintraege(weg));
        EXPECT_EQ(ende.Folge, schritte[schritte.size() - 2].Folge);
        EXPECT_EQ(ende.Kosten, schritte[schritte.size() - 2].Kosten);
    }
}

/// One step per settled node, each settling a node not settled before, then at most one step for
/// the pass that finds none; the last table gives the result's entries.
void PruefeDijkstra(const TGraph &g, std::int32_t start, const TKantenfolge &weg, const Schritte &schritte)
{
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
        if (s.Art == TSchrittArt::DijkstraDurchgang) {
            EXPECT_EQ(fertig, static_cast<int>(i) + 1);
            EXPECT_TRUE(s.Fertig[s.Knoten]);
            if (i > 0) {
                EXPECT_FALSE(schritte[i - 1].Fertig[s.Knoten]);
            }
        } else {
            ASSERT_EQ(s.Art, TSchrittArt::DijkstraEnde);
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
    int eulerwege = 0, drehungen = 0, kreise = 0, unerreichbar = 0;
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
            const char *name;
            void (TGraph::*ohne)(TKantenfolge &) const;
            void (TGraph::*mit)(TKantenfolge &, TAblaufBeobachter *) const;
        };
        const Operation operationen[] = {
            { "FindeEulerkreis", &TGraph::FindeEulerkreis, &TGraph::FindeEulerkreis },
            { "Tiefensuche", &TGraph::Tiefensuche, &TGraph::Tiefensuche },
            { "TiefensucheMitStack", &TGraph::TiefensucheMitStack, &TGraph::TiefensucheMitStack },
            { "BreitensucheMitQueue", &TGraph::BreitensucheMitQueue, &TGraph::BreitensucheMitQueue },
            { "Hamiltonkreis", &TGraph::Hamiltonkreis, &TGraph::Hamiltonkreis },
            { "Rundreise", &TGraph::Rundreise, &TGraph::Rundreise },
        };
        for (const Operation &op : operationen) {
            SCOPED_TRACE(op.name);
            TKantenfolge ohne = Vorbelegt();
            (g.*op.ohne)(ohne);
            TKantenfolge mit = Vorbelegt();
            const Schritte schritte = Aufgezeichnet([&](TAblaufBeobachter *b) { (g.*op.mit)(mit, b); });
            ASSERT_TRUE(GleicheFolge(mit, ohne));

            const std::string name = op.name;
            if (name == "FindeEulerkreis") {
                PruefeEulerweg(g, mit, schritte);
                eulerwege += mit.Anzahl > 0;
                const auto arten = Arten(schritte);
                drehungen += std::count(arten.begin(), arten.end(), TSchrittArt::EulerDrehung) > 0;
            } else if (name == "Tiefensuche") {
                PruefeTraversierung(g, mit, schritte, TSchrittArt::TiefensucheStart,
                    TSchrittArt::TiefensucheKante, TSchrittArt::TiefensucheZurueck, false);
            } else if (name == "TiefensucheMitStack") {
                PruefeTraversierung(g, mit, schritte, TSchrittArt::StapelStart, TSchrittArt::StapelKante,
                    TSchrittArt::StapelEntnommen, false);
            } else if (name == "BreitensucheMitQueue") {
                PruefeTraversierung(g, mit, schritte, TSchrittArt::SchlangeStart, TSchrittArt::SchlangeKante,
                    TSchrittArt::SchlangeEntnommen, true);
            } else if (name == "Hamiltonkreis") {
                PruefeKreissuche(g, mit, schritte, TSchrittArt::HamiltonKreis);
                kreise += mit.Anzahl > 0;
            } else {
                PruefeKreissuche(g, mit, schritte, TSchrittArt::RundreiseBesser);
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
            unerreichbar += !schritte.empty() && schritte.back().Art == TSchrittArt::DijkstraEnde;
        }
    }
    // Every kind of step was met.
    EXPECT_GT(eulerwege, 100);
    EXPECT_GT(drehungen, 20);
    EXPECT_GT(kreise, 50);
    EXPECT_GT(unerreichbar, 100);
}

// Operations on an empty graph report what they can: the test's answer, the walk's reason, the
// search's end; the traversals and Dijkstra have no step.
TEST(Ablauf, LeererGraph)
{
    const TGraph g;
    TKantenfolge weg;
    EXPECT_EQ(Arten(Aufgezeichnet([&](TAblaufBeobachter *b) { g.ExistiertEulerkreis(b); })),
        (std::vector { TSchrittArt::EulerZusammenhang, TSchrittArt::EulerAntwort }));
    EXPECT_EQ(Arten(Aufgezeichnet([&](TAblaufBeobachter *b) { g.FindeEulerkreis(weg, b); })),
        std::vector { TSchrittArt::EulerKeinKreis });
    EXPECT_EQ(Arten(Aufgezeichnet([&](TAblaufBeobachter *b) { g.Rundreise(weg, b); })),
        std::vector { TSchrittArt::KreisSucheEnde });
    EXPECT_TRUE(Aufgezeichnet([&](TAblaufBeobachter *b) { g.Tiefensuche(weg, b); }).empty());
    EXPECT_TRUE(Aufgezeichnet([&](TAblaufBeobachter *b) { g.Dijkstra(1, weg, b); }).empty());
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
