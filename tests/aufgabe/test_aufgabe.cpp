// Exercise graphs: the property as the program's operations and as independent checks see it,
// every count in its range, the same bytes for the same seed, the exact set of possible counts,
// and an error for every wish that no graph fulfils.

#include "Meldung.h"

#include "aufgabe/Aufgabe.h"
#include "aufgabe/Zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Independent checks, written from the definitions with the plainest means.

/// Node number of a name A, B, ...
int Nr(char name)
{
    return name - 'A' + 1;
}

/// The weights between distinct nodes as the last line of a pair leaves them; 0 for no line.
std::vector<std::vector<std::int64_t>> Gewichte(const TGraph &g)
{
    std::vector<std::vector<std::int64_t>> w(static_cast<std::size_t>(g.KnotenAnzahl + 1),
        std::vector<std::int64_t>(static_cast<std::size_t>(g.KnotenAnzahl + 1), 0));
    for (int k = 1; k <= g.KantenAnzahl; ++k) {
        const auto a = static_cast<std::size_t>(Nr(g.Kanten[k].Von));
        const auto b = static_cast<std::size_t>(Nr(g.Kanten[k].Nach));
        if (a != b)
            w[a][b] = w[b][a] = g.Kanten[k].Gewicht;
    }
    return w;
}

bool Verbunden(const TGraph &g)
{
    std::set<int> erreicht { 1 };
    bool neu = true;
    while (neu) {
        neu = false;
        for (int k = 1; k <= g.KantenAnzahl; ++k) {
            const int a = Nr(g.Kanten[k].Von), b = Nr(g.Kanten[k].Nach);
            if (erreicht.count(a) != erreicht.count(b)) {
                erreicht.insert({ a, b });
                neu = true;
            }
        }
    }
    return static_cast<int>(erreicht.size()) == g.KnotenAnzahl;
}

/// Every node meets an even number of line ends (a loop has two at its node).
bool GeradeGrade(const TGraph &g)
{
    std::map<int, int> grad;
    for (int k = 1; k <= g.KantenAnzahl; ++k) {
        ++grad[Nr(g.Kanten[k].Von)];
        ++grad[Nr(g.Kanten[k].Nach)];
    }
    return std::all_of(grad.begin(), grad.end(), [](const auto &e) { return e.second % 2 == 0; });
}

/// The weights of every round trip through all nodes from node 1, each tour once (of a tour and
/// its reverse the one whose second node is smaller). Two nodes: the circuit A B A over their line,
/// as the circuit searches take it.
std::vector<std::int64_t> Rundreisen(const TGraph &g)
{
    const int n = g.KnotenAnzahl;
    const auto w = Gewichte(g);
    std::vector<int> rest(static_cast<std::size_t>(n - 1));
    std::iota(rest.begin(), rest.end(), 2);
    std::vector<std::int64_t> touren;
    do {
        if (n > 2 && rest.front() > rest.back())
            continue;
        std::int64_t summe = 0;
        bool geht = true;
        int vorher = 1;
        for (std::size_t k = 0; k <= rest.size() && geht; ++k) {
            const int naechster = k < rest.size() ? rest[k] : 1;
            const std::int64_t gewicht
                = w[static_cast<std::size_t>(vorher)][static_cast<std::size_t>(naechster)];
            geht = gewicht > 0;
            summe += gewicht;
            vorher = naechster;
            if (n == 2)
                break; // the way back is the same line
        }
        if (geht)
            touren.push_back(n == 2 ? 2 * summe : summe);
    } while (std::next_permutation(rest.begin(), rest.end()));
    return touren;
}

/// Whether a circuit passes every node once, by the sets of nodes that a path from node 1 can
/// visit ending at each node. Two nodes: their line, as for Rundreisen.
bool HatRundreise(const TGraph &g)
{
    const int n = g.KnotenAnzahl;
    const auto w = Gewichte(g);
    auto linie
        = [&w](int a, int b) { return w[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] > 0; };
    if (n == 2)
        return linie(1, 2);
    const unsigned alle = (1u << n) - 1;
    std::vector<std::vector<bool>> pfad(alle + 1, std::vector<bool>(static_cast<std::size_t>(n + 1), false));
    pfad[1][1] = true;
    for (unsigned menge = 1; menge <= alle; menge += 2)
        for (int k = 1; k <= n; ++k)
            if (pfad[menge][static_cast<std::size_t>(k)])
                for (int j = 2; j <= n; ++j)
                    if ((menge & (1u << (j - 1))) == 0 && linie(k, j))
                        pfad[menge | (1u << (j - 1))][static_cast<std::size_t>(j)] = true;
    for (int k = 2; k <= n; ++k)
        if (pfad[alle][static_cast<std::size_t>(k)] && linie(k, 1))
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// The checks through the program's operations.

bool ZusammenhaengendLautProgramm(const TGraph &g)
{
    TKantenfolge weg;
    g.Tiefensuche(weg);
    return weg.Anzahl == g.KnotenAnzahl - 1;
}

bool HamiltonschLautProgramm(const TGraph &g)
{
    TKantenfolge weg;
    g.Hamiltonkreis(weg);
    return weg.Anzahl > 0;
}

/// The weight of the tour that Rundreise returns.
std::int64_t GewichtDerRundreise(const TGraph &g)
{
    TKantenfolge weg;
    g.Rundreise(weg);
    const auto w = Gewichte(g);
    std::int64_t summe = 0;
    for (int k = 1; k <= weg.Anzahl; ++k)
        summe += w[static_cast<std::size_t>(Nr(weg.Kanten[k].Von))]
                  [static_cast<std::size_t>(Nr(weg.Kanten[k].Nach))];
    return summe;
}

TAufgabenwunsch Wunsch(int knoten, int von, int bis, TEigenschaft art, bool schleifen = false,
    bool parallel = false, bool eindeutig = false, std::int32_t gVon = 1, std::int32_t gBis = 9)
{
    TAufgabenwunsch w;
    w.Knoten = knoten;
    w.KantenVon = von;
    w.KantenBis = bis;
    w.Art = art;
    w.Schleifen = schleifen;
    w.Parallel = parallel;
    w.Eindeutig = eindeutig;
    w.GewichtVon = gVon;
    w.GewichtBis = gBis;
    return w;
}

struct Fall
{
    const char *Name;
    TAufgabenwunsch Wunsch;
};

void PrintTo(const Fall &fall, std::ostream *os)
{
    *os << fall.Name;
}

using E = TEigenschaft;

class Erzeugung : public testing::TestWithParam<Fall>
{
};

// For many seeds: the graph has the property as the program's operations and the independent
// checks see it, names A, B, ... in order, and every count and weight in its range.
TEST_P(Erzeugung, HatDieEigenschaftUndDieZahlen)
{
    const TAufgabenwunsch &w = GetParam().Wunsch;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const TGraph g = ErzeugeAufgabe(w, seed);
        ASSERT_EQ(g.KnotenAnzahl, w.Knoten);
        for (int k = 1; k <= g.KnotenAnzahl; ++k)
            EXPECT_EQ(g.Knoten[k], 'A' + k - 1);
        EXPECT_GE(g.KantenAnzahl, w.KantenVon);
        EXPECT_LE(g.KantenAnzahl, w.KantenBis);
        std::set<std::pair<char, char>> paare;
        for (int k = 1; k <= g.KantenAnzahl; ++k) {
            const TKante &e = g.Kanten[k];
            EXPECT_GE(e.Gewicht, w.GewichtVon);
            EXPECT_LE(e.Gewicht, w.GewichtBis);
            EXPECT_TRUE(e.Von >= 'A' && e.Von <= e.Nach && Nr(e.Nach) <= w.Knoten) << e.Von << e.Nach;
            if (!w.Schleifen) {
                EXPECT_NE(e.Von, e.Nach);
            }
            if (!w.Parallel) {
                EXPECT_TRUE(paare.insert({ e.Von, e.Nach }).second) << "doppelt: " << e.Von << e.Nach;
            }
        }

        const bool zusammen = w.Art != E::Keine || w.Eindeutig;
        if (zusammen) {
            EXPECT_TRUE(ZusammenhaengendLautProgramm(g));
            EXPECT_TRUE(Verbunden(g));
        }
        if (w.Art == E::Eulersch || w.Art == E::NichtEulersch) {
            const bool euler = w.Art == E::Eulersch;
            EXPECT_EQ(g.ExistiertEulerkreis(), euler);
            EXPECT_EQ(GeradeGrade(g), euler);
        }
        if (w.Art == E::Hamiltonsch || w.Art == E::NichtHamiltonsch || w.Eindeutig) {
            const bool hamilton = w.Art != E::NichtHamiltonsch;
            EXPECT_EQ(HamiltonschLautProgramm(g), hamilton);
            EXPECT_EQ(HatRundreise(g), hamilton);
        }
        if (w.Eindeutig) {
            const std::vector<std::int64_t> touren = Rundreisen(g);
            const std::int64_t beste = *std::min_element(touren.begin(), touren.end());
            EXPECT_EQ(GewichtDerRundreise(g), beste);
            EXPECT_EQ(std::count(touren.begin(), touren.end(), beste), 1);
            EXPECT_EQ(AnzahlLeichtesterRundreisen(g), 1);
        }
    }
}

// The same wish and seed give the same file bytes; the seeds give more than one graph.
TEST_P(Erzeugung, GleicherSeedGleicheBytes)
{
    const TAufgabenwunsch &w = GetParam().Wunsch;
    std::set<std::string> verschiedene;
    for (std::uint64_t seed : { 0ull, 1ull, 7ull, 123456789ull, 0xFFFFFFFFFFFFFFFFull }) {
        const std::string text = ErzeugeAufgabe(w, seed).AlsText();
        EXPECT_EQ(ErzeugeAufgabe(w, seed).AlsText(), text);
        verschiedene.insert(text);
    }
    for (std::uint64_t seed = 100; seed < 120; ++seed)
        verschiedene.insert(ErzeugeAufgabe(w, seed).AlsText());
    EXPECT_GT(verschiedene.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Wuensche, Erzeugung,
    testing::Values(Fall { "Beliebig", Wunsch(6, 0, 15, E::Keine) },
        Fall { "BeliebigAllesErlaubt", Wunsch(10, 50, 100, E::Keine, true, true) },
        Fall { "Zusammenhaengend", Wunsch(8, 7, 16, E::Zusammenhaengend) },
        Fall { "ZusammenhaengendMitSchleifen", Wunsch(4, 3, 10, E::Zusammenhaengend, true) },
        Fall { "Eulersch", Wunsch(7, 7, 21, E::Eulersch) },
        Fall { "EulerschAchtKnoten", Wunsch(8, 8, 24, E::Eulersch) },
        Fall { "EulerschZehnKnotenViele", Wunsch(10, 30, 40, E::Eulersch) },
        Fall { "EulerschMitSchleifen", Wunsch(5, 5, 15, E::Eulersch, true) },
        Fall { "EulerschParallel", Wunsch(4, 4, 12, E::Eulersch, false, true) },
        Fall { "EulerschZweiKnoten", Wunsch(2, 1, 6, E::Eulersch, false, true) },
        Fall { "NichtEulersch", Wunsch(6, 5, 15, E::NichtEulersch) },
        Fall { "NichtEulerschFuenfKnotenBisVoll", Wunsch(5, 4, 10, E::NichtEulersch) },
        Fall { "NichtEulerschZweiKnotenParallel", Wunsch(2, 1, 8, E::NichtEulersch, true, true) },
        Fall { "Hamiltonsch", Wunsch(10, 10, 30, E::Hamiltonsch) },
        Fall { "HamiltonschZweiKnoten", Wunsch(2, 1, 1, E::Hamiltonsch) },
        Fall { "NichtHamiltonsch", Wunsch(9, 8, 29, E::NichtHamiltonsch) },
        Fall { "NichtHamiltonschDichtBisZurGrenze", Wunsch(7, 16, 16, E::NichtHamiltonsch) },
        Fall { "NichtHamiltonschParallel", Wunsch(3, 2, 9, E::NichtHamiltonsch, true, true) },
        Fall { "Eindeutig", Wunsch(8, 8, 20, E::Keine, false, false, true) },
        Fall { "EindeutigVollstaendigEngeGewichte",
            Wunsch(8, 28, 28, E::Hamiltonsch, false, false, true, 1, 2) },
        Fall { "EindeutigEulersch", Wunsch(6, 6, 15, E::Eulersch, false, false, true) },
        Fall { "EindeutigEulerschParallel", Wunsch(5, 5, 12, E::Eulersch, false, true, true) },
        Fall { "EindeutigNichtEulersch", Wunsch(7, 8, 20, E::NichtEulersch, true, true, true) },
        Fall {
            "EindeutigDreiKnotenEinGewicht", Wunsch(3, 3, 6, E::Zusammenhaengend, true, true, true, 4, 4) }),
    [](const testing::TestParamInfo<Fall> &fall) { return std::string(fall.param.Name); });

// ---------------------------------------------------------------------------------------------
// Which counts are possible: the generator's rule against every graph of a small size.

/// Whether a graph of these lines (pairs of node numbers) has each structure.
struct Befund
{
    bool Zusammen, Euler, Hamilton;
};

Befund Pruefe(int n, const std::vector<std::pair<int, int>> &linien)
{
    TGraph g;
    g.KnotenAnzahl = n;
    for (int k = 1; k <= n; ++k)
        g.Knoten[k] = static_cast<char>('A' + k - 1);
    for (const auto &[a, b] : linien)
        g.Kanten[++g.KantenAnzahl]
            = TKante { static_cast<char>('A' + a - 1), static_cast<char>('A' + b - 1), 1 };
    return { Verbunden(g), GeradeGrade(g), HatRundreise(g) };
}

/// The wishes of a structure, each with whether a graph of that finding fulfils it.
struct Art
{
    TEigenschaft Art;
    bool Eindeutig;
    std::function<bool(const Befund &)> Passt;
};

const std::vector<Art> &Arten()
{
    static const std::vector<Art> arten {
        { E::Keine, false, [](const Befund &) { return true; } },
        { E::Zusammenhaengend, false, [](const Befund &b) { return b.Zusammen; } },
        { E::Eulersch, false, [](const Befund &b) { return b.Zusammen && b.Euler; } },
        { E::NichtEulersch, false, [](const Befund &b) { return b.Zusammen && !b.Euler; } },
        { E::Hamiltonsch, false, [](const Befund &b) { return b.Hamilton; } },
        { E::NichtHamiltonsch, false, [](const Befund &b) { return b.Zusammen && !b.Hamilton; } },
        { E::Eulersch, true, [](const Befund &b) { return b.Euler && b.Hamilton; } },
        { E::NichtEulersch, true, [](const Befund &b) { return !b.Euler && b.Hamilton; } },
    };
    return arten;
}

/// Every multiset of at most `hoechstens` lines from `plaetze` (at most one each when `einmal`),
/// passed to `pruefe`.
void JedeAuswahl(const std::vector<std::pair<int, int>> &plaetze, std::size_t stelle, bool einmal,
    int hoechstens, std::vector<std::pair<int, int>> &wahl,
    const std::function<void(const std::vector<std::pair<int, int>> &)> &pruefe)
{
    if (stelle == plaetze.size()) {
        pruefe(wahl);
        return;
    }
    const int bis = einmal ? 1 : hoechstens - static_cast<int>(wahl.size());
    for (int mal = 0; mal <= bis && static_cast<int>(wahl.size()) + mal <= hoechstens; ++mal) {
        for (int k = 0; k < mal; ++k)
            wahl.push_back(plaetze[stelle]);
        JedeAuswahl(plaetze, stelle + 1, einmal, hoechstens, wahl, pruefe);
        for (int k = 0; k < mal; ++k)
            wahl.pop_back();
    }
}

struct Groesse
{
    int Knoten;
    bool Schleifen;
    bool Parallel;
    int Hoechstens; ///< lines enumerated; counts above are not compared
};

class Kantenzahlen : public testing::TestWithParam<Groesse>
{
};

// For every small graph: the counts that MoeglicheKantenzahlen allows are exactly those that some
// graph with the property has, and the generator makes a graph for each of them.
TEST_P(Kantenzahlen, GenauDieDerKleinenGraphen)
{
    const Groesse gr = GetParam();
    std::vector<std::pair<int, int>> plaetze;
    for (int a = 1; a <= gr.Knoten; ++a)
        for (int b = gr.Schleifen ? a : a + 1; b <= gr.Knoten; ++b)
            plaetze.push_back({ a, b });
    std::vector<std::set<int>> gefunden(Arten().size());
    std::vector<std::pair<int, int>> wahl;
    JedeAuswahl(plaetze, 0, !gr.Parallel, gr.Hoechstens, wahl, [&](const auto &linien) {
        std::vector<std::pair<int, int>> ohneSchleifen;
        for (const auto &l : linien)
            if (l.first != l.second)
                ohneSchleifen.push_back(l);
        // Loops change none of the three findings.
        const Befund b = Pruefe(gr.Knoten, ohneSchleifen);
        for (std::size_t a = 0; a < Arten().size(); ++a)
            if (Arten()[a].Passt(b))
                gefunden[a].insert(static_cast<int>(linien.size()));
    });
    for (std::size_t a = 0; a < Arten().size(); ++a) {
        TAufgabenwunsch w
            = Wunsch(gr.Knoten, 0, 0, Arten()[a].Art, gr.Schleifen, gr.Parallel, Arten()[a].Eindeutig, 1, 9);
        std::set<int> erlaubt;
        for (int m : MoeglicheKantenzahlen(w))
            if (m <= gr.Hoechstens)
                erlaubt.insert(m);
        SCOPED_TRACE("Art " + std::to_string(a));
        EXPECT_EQ(erlaubt, gefunden[a]);
        for (int m : erlaubt) {
            w.KantenVon = w.KantenBis = m;
            EXPECT_EQ(ErzeugeAufgabe(w, static_cast<std::uint64_t>(m)).KantenAnzahl, m);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(KleineGraphen, Kantenzahlen,
    testing::Values(Groesse { 2, false, false, 1 }, Groesse { 3, false, false, 3 },
        Groesse { 4, false, false, 6 }, Groesse { 5, false, false, 10 }, Groesse { 6, false, false, 15 },
        Groesse { 3, true, false, 6 }, Groesse { 5, true, false, 15 }, Groesse { 2, false, true, 9 },
        Groesse { 3, false, true, 9 }, Groesse { 4, false, true, 8 }, Groesse { 2, true, true, 7 },
        Groesse { 4, true, true, 6 }));

class JedeKantenzahl : public testing::TestWithParam<std::size_t>
{
};

// Larger sizes are not enumerated; every count that the rule allows is made, with the property.
TEST_P(JedeKantenzahl, WirdErzeugt)
{
    const Art &art = Arten()[GetParam()];
    for (int n = 2; n <= MaxKnoten; ++n) {
        for (int schalter = 0; schalter < 4; ++schalter) {
            TAufgabenwunsch w = Wunsch(n, 0, 0, art.Art, schalter & 1, schalter & 2, art.Eindeutig, 1, 50);
            for (int m : MoeglicheKantenzahlen(w)) {
                if (m > 3 * MaxKnoten + 15)
                    break;
                w.KantenVon = w.KantenBis = m;
                SCOPED_TRACE(std::to_string(n) + " Knoten, " + std::to_string(m) + " Kanten, Schalter "
                    + std::to_string(schalter));
                const TGraph g = ErzeugeAufgabe(w, static_cast<std::uint64_t>(n * 1000 + m));
                ASSERT_EQ(g.KantenAnzahl, m);
                std::vector<std::pair<int, int>> linien;
                for (int k = 1; k <= g.KantenAnzahl; ++k)
                    if (g.Kanten[k].Von != g.Kanten[k].Nach)
                        linien.push_back({ Nr(g.Kanten[k].Von), Nr(g.Kanten[k].Nach) });
                EXPECT_TRUE(art.Passt(Pruefe(n, linien)));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Arten, JedeKantenzahl, testing::Range(std::size_t { 0 }, Arten().size()));

// The number of possible counts for a few sizes that are not enumerated: the complete graph on an
// odd number of nodes is the only one with all pairs, and it is even.
TEST(Aufgabe, GrenzenDerGrossenGraphen)
{
    auto zahlen = [](TEigenschaft art, int n, bool eindeutig = false) {
        return MoeglicheKantenzahlen(Wunsch(n, 0, 0, art, false, false, eindeutig));
    };
    const std::vector<int> nichtEulersch9 = zahlen(E::NichtEulersch, 9);
    EXPECT_EQ(nichtEulersch9.front(), 8);
    EXPECT_EQ(nichtEulersch9.back(), 35);
    EXPECT_EQ(zahlen(E::NichtEulersch, 10).back(), 45);
    EXPECT_EQ(zahlen(E::Eulersch, 9).back(), 36);
    EXPECT_EQ(zahlen(E::Eulersch, 10).back(), 40); // every node one line short of all nine
    EXPECT_EQ(zahlen(E::NichtHamiltonsch, 10).back(), 37); // nine nodes complete, one hanging on
    EXPECT_EQ(zahlen(E::Hamiltonsch, 10).front(), 10);
}

// ---------------------------------------------------------------------------------------------
// Wishes that no graph fulfils, and wishes out of bounds: each an error naming the reason.

struct Unmoeglich
{
    const char *Name;
    TAufgabenwunsch Wunsch;
    const char *Meldung;
};

void PrintTo(const Unmoeglich &fall, std::ostream *os)
{
    *os << fall.Name;
}

class UnmoeglicherWunsch : public testing::TestWithParam<Unmoeglich>
{
};

// The error names the reason, for every seed.
TEST_P(UnmoeglicherWunsch, IstEinFehler)
{
    for (std::uint64_t seed : { 0ull, 7ull })
        EXPECT_EQ(meldungVon([&] { ErzeugeAufgabe(GetParam().Wunsch, seed); }), GetParam().Meldung);
}

INSTANTIATE_TEST_SUITE_P(Faelle, UnmoeglicherWunsch,
    testing::Values(
        Unmoeglich { "EulerschZweiKnoten", Wunsch(2, 0, 10, E::Eulersch),
            "Einen eulerschen Graphen mit 2 Knoten gibt es ohne Schleifen und ohne parallele Kanten nicht" },
        Unmoeglich { "EulerschZweiKnotenMitSchleifen", Wunsch(2, 0, 10, E::Eulersch, true),
            "Einen eulerschen Graphen mit 2 Knoten gibt es ohne parallele Kanten nicht" },
        Unmoeglich { "MehrKantenAlsPaare", Wunsch(4, 7, 9, E::Keine),
            "Einen Graphen mit 4 Knoten und 7 bis 9 Kanten gibt es ohne Schleifen und ohne parallele Kanten "
            "nicht; möglich sind 0 bis 6 Kanten" },
        Unmoeglich { "MehrKantenAlsPaareMitSchleifen", Wunsch(4, 11, 11, E::Zusammenhaengend, true),
            "Einen zusammenhängenden Graphen mit 4 Knoten und 11 Kanten gibt es ohne parallele Kanten nicht; "
            "möglich sind 3 bis 10 Kanten" },
        Unmoeglich { "EulerschLueckeBeiFuenf", Wunsch(5, 8, 9, E::Eulersch),
            "Einen eulerschen Graphen mit 5 Knoten und 8 bis 9 Kanten gibt es ohne Schleifen und ohne "
            "parallele Kanten nicht; möglich sind 5 bis 7 oder 10 Kanten" },
        Unmoeglich { "ZuWenigKantenFuerZusammenhang", Wunsch(6, 0, 4, E::Zusammenhaengend, true, true),
            "Einen zusammenhängenden Graphen mit 6 Knoten und 0 bis 4 Kanten gibt es nicht; möglich sind 5 "
            "bis 100 Kanten" },
        Unmoeglich { "NichtEulerschVollstaendigUngerade", Wunsch(5, 10, 10, E::NichtEulersch),
            "Einen zusammenhängenden Graphen ohne Eulerkreis mit 5 Knoten und 10 Kanten gibt es ohne "
            "Schleifen und ohne parallele Kanten nicht; möglich sind 4 bis 9 Kanten" },
        Unmoeglich { "NichtEulerschZweiKnotenGerade", Wunsch(2, 2, 2, E::NichtEulersch, false, true),
            "Einen zusammenhängenden Graphen ohne Eulerkreis mit 2 Knoten und 2 Kanten gibt es ohne "
            "Schleifen nicht; möglich sind 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, "
            "35, "
            "37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63, 65, 67, 69, 71, 73, 75, 77, 79, 81, 83, "
            "85, 87, 89, 91, 93, 95, 97 oder 99 Kanten" },
        Unmoeglich { "HamiltonschZuWenig", Wunsch(5, 0, 4, E::Hamiltonsch),
            "Einen hamiltonschen Graphen mit 5 Knoten und 0 bis 4 Kanten gibt es ohne Schleifen und ohne "
            "parallele Kanten nicht; möglich sind 5 bis 10 Kanten" },
        Unmoeglich { "NichtHamiltonschZweiKnoten", Wunsch(2, 0, 5, E::NichtHamiltonsch, true, true),
            "Einen zusammenhängenden Graphen ohne Hamiltonkreis mit 2 Knoten gibt es nicht" },
        Unmoeglich { "NichtHamiltonschZuDicht", Wunsch(5, 8, 10, E::NichtHamiltonsch),
            "Einen zusammenhängenden Graphen ohne Hamiltonkreis mit 5 Knoten und 8 bis 10 Kanten gibt es "
            "ohne Schleifen und ohne parallele Kanten nicht; möglich sind 4 bis 7 Kanten" },
        Unmoeglich { "EindeutigEulerschGrenze", Wunsch(5, 6, 9, E::Eulersch, false, false, true),
            "Einen eulerschen Graphen mit eindeutiger Rundreise mit 5 Knoten und 6 bis 9 Kanten gibt es ohne "
            "Schleifen und ohne parallele Kanten nicht; möglich sind 5 oder 10 Kanten" },
        Unmoeglich { "EindeutigNichtEulerschDrei", Wunsch(3, 0, 3, E::NichtEulersch, false, false, true),
            "Einen zusammenhängenden Graphen ohne Eulerkreis mit eindeutiger Rundreise mit 3 Knoten gibt es "
            "ohne Schleifen und ohne parallele Kanten nicht" },
        Unmoeglich { "EinKantenZweiKnotenEulerParallel", Wunsch(2, 1, 1, E::Eulersch, false, true),
            "Einen eulerschen Graphen mit 2 Knoten und 1 Kante gibt es ohne Schleifen nicht; möglich sind 2, "
            "4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, "
            "52, "
            "54, 56, 58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80, 82, 84, 86, 88, 90, 92, 94, 96, 98 oder "
            "100 Kanten" },
        Unmoeglich { "NurEineKanteMoeglich", Wunsch(2, 2, 3, E::Hamiltonsch),
            "Einen hamiltonschen Graphen mit 2 Knoten und 2 bis 3 Kanten gibt es ohne Schleifen und ohne "
            "parallele Kanten nicht; möglich ist 1 Kante" },
        Unmoeglich { "EindeutigOhneHamiltonkreis", Wunsch(6, 5, 10, E::NichtHamiltonsch, false, false, true),
            "Eine eindeutige Rundreise gibt es nur in einem Graphen mit Hamiltonkreis, nicht in einem ohne" },
        Unmoeglich { "EindeutigEinGewicht", Wunsch(4, 4, 6, E::Keine, false, false, true, 3, 3),
            "Mit nur einem Gewicht sind alle Rundreisen gleich schwer: Für eine eindeutige Rundreise braucht "
            "der Gewichtsbereich mindestens zwei Werte" },
        Unmoeglich {
            "EinKnoten", Wunsch(1, 0, 0, E::Keine), "Die Knotenzahl muss eine Zahl von 2 bis 10 sein" },
        Unmoeglich {
            "ElfKnoten", Wunsch(11, 0, 0, E::Keine), "Die Knotenzahl muss eine Zahl von 2 bis 10 sein" },
        Unmoeglich { "NegativeKanten", Wunsch(4, -1, 3, E::Keine),
            "Die Kantenzahl muss eine Zahl von 0 bis 100 sein" },
        Unmoeglich { "ZuVieleKanten", Wunsch(4, 0, 101, E::Keine, true, true),
            "Die Kantenzahl muss eine Zahl von 0 bis 100 sein" },
        Unmoeglich { "KantenbereichVerkehrt", Wunsch(4, 5, 3, E::Keine),
            "Die kleinste Kantenzahl (5) ist größer als die größte (3)" },
        Unmoeglich { "GewichtNull", Wunsch(4, 3, 5, E::Keine, false, false, false, 0, 5),
            "Die Gewichte müssen Zahlen von 1 bis 999 sein" },
        Unmoeglich { "GewichtZuGross", Wunsch(4, 3, 5, E::Keine, false, false, false, 5, 1000),
            "Die Gewichte müssen Zahlen von 1 bis 999 sein" },
        Unmoeglich { "GewichtsbereichVerkehrt", Wunsch(4, 3, 5, E::Keine, false, false, false, 9, 2),
            "Das kleinste Gewicht (9) ist größer als das größte (2)" }),
    [](const testing::TestParamInfo<Unmoeglich> &fall) { return std::string(fall.param.Name); });

// ---------------------------------------------------------------------------------------------

// The generator's numbers are those of splitmix64 for every library: the published first outputs
// for the seed 0.
TEST(Zufall, FolgeDesSeedsNull)
{
    TZufall z(0);
    EXPECT_EQ(z.Naechste(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(z.Naechste(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(z.Naechste(), 0x06C45D188009454Full);
}

// Every number of a range comes up, and none outside it, for ranges that do and do not divide 2^64.
TEST(Zufall, ZahlTrifftJedenWertImBereich)
{
    TZufall z(42);
    for (const auto &[von, bis] :
        { std::pair { 0, 1 }, std::pair { -3, 3 }, std::pair { 5, 5 }, std::pair { 1, 999 } }) {
        std::set<int> gesehen;
        for (int k = 0; k < 20000; ++k) {
            const int x = z.Zahl(von, bis);
            ASSERT_GE(x, von);
            ASSERT_LE(x, bis);
            gesehen.insert(x);
        }
        EXPECT_EQ(static_cast<int>(gesehen.size()), bis - von + 1);
    }
}

// A fixed wish and seed give these bytes on every machine, so that a sheet can be made again.
TEST(Aufgabe, BytesEinesSeeds)
{
    EXPECT_EQ(ErzeugeAufgabe(Wunsch(4, 4, 5, E::Eulersch, true), 7).AlsText(),
        "4\r\nA\r\nB\r\nC\r\nD\r\n---------------------\r\n5\r\nAC,1\r\nAD,8\r\nBC,2\r\nBD,9\r\nDD,7\r\n");
}

// Counting the lightest tours: a square with one diagonal pair of ties, a tour and its reverse once.
TEST(Aufgabe, AnzahlLeichtesterRundreisen)
{
    auto graph = [](std::initializer_list<TKante> kanten) {
        TGraph g;
        g.KnotenAnzahl = 4;
        for (int k = 1; k <= 4; ++k)
            g.Knoten[k] = static_cast<char>('A' + k - 1);
        for (const TKante &e : kanten)
            g.Kanten[++g.KantenAnzahl] = e;
        return g;
    };
    // K4 with all weights 1: three tours of weight 4.
    EXPECT_EQ(AnzahlLeichtesterRundreisen(graph({ { 'A', 'B', 1 }, { 'A', 'C', 1 }, { 'A', 'D', 1 },
                  { 'B', 'C', 1 }, { 'B', 'D', 1 }, { 'C', 'D', 1 } })),
        3);
    // The square ABCD is lighter than both tours through a diagonal.
    EXPECT_EQ(AnzahlLeichtesterRundreisen(graph({ { 'A', 'B', 1 }, { 'A', 'C', 5 }, { 'A', 'D', 1 },
                  { 'B', 'C', 1 }, { 'B', 'D', 5 }, { 'C', 'D', 1 } })),
        1);
    // The last of two parallel lines decides, as in the matrix: AB 9 then AB 1 ties all three tours.
    EXPECT_EQ(AnzahlLeichtesterRundreisen(graph({ { 'A', 'B', 9 }, { 'A', 'B', 1 }, { 'A', 'C', 1 },
                  { 'B', 'D', 1 }, { 'C', 'D', 1 }, { 'A', 'D', 1 }, { 'B', 'C', 1 } })),
        3);
    // A path has no tour.
    EXPECT_EQ(AnzahlLeichtesterRundreisen(graph({ { 'A', 'B', 1 }, { 'B', 'C', 1 }, { 'C', 'D', 1 } })), 0);
}

} // namespace
