#include "befehle/Antwortpruefung.h"
#include "befehle/Befehlstabelle.h"

#include "Zufallsgraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

// Generated graphs. The answers are made here by other means than the program's (Hierholzer's
// circuit, searches with shuffled neighbour orders, every permutation of the nodes, Bellman-Ford
// distances); the check must accept every one of them, rotated and reversed where that keeps them
// correct, and refuse each single mutation of them that cannot be correct.

using namespace befehle;

namespace {

/// The box text of the command's row run on the graph.
std::string Text(Befehlsart befehl, const TGraph &graph, const std::string &starttext = "1")
{
    return FuehreAus(BefehlVon(befehl), graph, starttext).Text;
}

using B = Befehlsart;
using Eintraege = std::vector<std::pair<char, char>>;

/// A graph of simple edges (no two lines between the same nodes unless `parallel` is allowed).
struct Paargraph
{
    int N = 0;
    std::vector<std::pair<int, int>> Kanten; ///< node numbers 1..n
    std::vector<std::int32_t> Gewichte;

    static char Name(int k) { return static_cast<char>('A' + k - 1); }

    TGraph Graph() const
    {
        TGraph g;
        g.KnotenAnzahl = N;
        for (int k = 1; k <= N; ++k)
            g.Knoten[k] = Name(k);
        g.KantenAnzahl = static_cast<std::int32_t>(Kanten.size());
        for (std::size_t k = 0; k < Kanten.size(); ++k)
            g.Kanten[static_cast<int>(k) + 1]
                = TKante { Name(Kanten[k].first), Name(Kanten[k].second), Gewichte[k] };
        return g;
    }

    bool Verbunden(int a, int b) const
    {
        return std::any_of(Kanten.begin(), Kanten.end(), [&](const auto &k) {
            return (k.first == a && k.second == b) || (k.first == b && k.second == a);
        });
    }

    /// The weight between two nodes, or 0 when no edge joins them.
    std::int32_t Gewicht(int a, int b) const
    {
        for (std::size_t k = 0; k < Kanten.size(); ++k)
            if ((Kanten[k].first == a && Kanten[k].second == b)
                || (Kanten[k].first == b && Kanten[k].second == a))
                return Gewichte[k];
        return 0;
    }

    std::vector<int> Nachbarn(int k) const
    {
        std::vector<int> nachbarn;
        for (int j = 1; j <= N; ++j)
            if (j != k && Verbunden(k, j))
                nachbarn.push_back(j);
        return nachbarn;
    }
};

/// A simple graph of n nodes where each pair is joined with the chance `dichte`.
Paargraph einfacherGraph(Zufallsgraph &zufall, int n, double dichte, int maxGewicht)
{
    Paargraph g;
    g.N = n;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            if (zufall.Mit(dichte)) {
                if (zufall.Je(2))
                    g.Kanten.emplace_back(a, b);
                else
                    g.Kanten.emplace_back(b, a);
                g.Gewichte.push_back(zufall.Zahl(1, maxGewicht));
            }
    return g;
}

/// The answer text, each entry followed by a separator picked at random.
std::string text(Zufallsgraph &zufall, const Eintraege &eintraege)
{
    static const char *trenner[] = { ", ", "-", "; ", " ", "\n" };
    const char *t = trenner[zufall.Zahl(0, 4)];
    std::string s;
    for (const auto &[von, nach] : eintraege)
        s += std::string { von, nach } + t;
    return s;
}

Eintraege rueckwaerts(const Eintraege &kreis)
{
    Eintraege r;
    for (auto it = kreis.rbegin(); it != kreis.rend(); ++it)
        r.emplace_back(it->second, it->first);
    return r;
}

Eintraege gedreht(const Eintraege &kreis, std::size_t um)
{
    Eintraege r(kreis);
    std::rotate(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(um % kreis.size()), r.end());
    return r;
}

/// Another of the names of nodes 1..n than `name`, picked at random.
char andererName(Zufallsgraph &zufall, int n, char name)
{
    const char anderer = Paargraph::Name(zufall.Zahl(1, n - 1));
    return anderer >= name ? static_cast<char>(anderer + 1) : anderer;
}

/// Single mutations of a correct answer that make it wrong: an entry's ends swapped, an entry
/// dropped, an entry doubled, one name of an entry renamed to another node's (the second name only
/// with `nachUmbenennen`: a predecessor may have a peer); with `folge`, two neighbouring different
/// entries swapped (not the first, so that a circuit cannot just be turned).
std::vector<Eintraege> mutationen(
    Zufallsgraph &zufall, const Eintraege &e, int n, bool folge, bool nachUmbenennen = true)
{
    std::vector<Eintraege> m;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (e[i].first != e[i].second) {
            Eintraege umgedreht(e);
            std::swap(umgedreht[i].first, umgedreht[i].second);
            m.push_back(umgedreht);
        }
        Eintraege ohne(e);
        ohne.erase(ohne.begin() + static_cast<std::ptrdiff_t>(i));
        if (!ohne.empty())
            m.push_back(ohne);
        Eintraege doppelt(e);
        doppelt.insert(doppelt.begin() + static_cast<std::ptrdiff_t>(i), e[i]);
        m.push_back(doppelt);
        if (nachUmbenennen) {
            Eintraege umbenannt(e);
            umbenannt[i].second = andererName(zufall, n, e[i].second);
            m.push_back(umbenannt);
        }
        Eintraege umbenannt(e);
        umbenannt[i].first = andererName(zufall, n, e[i].first);
        m.push_back(umbenannt);
        if (folge && i >= 1 && i + 1 < e.size() && e[i] != e[i + 1]) {
            Eintraege getauscht(e);
            std::swap(getauscht[i], getauscht[i + 1]);
            m.push_back(getauscht);
        }
    }
    return m;
}

struct Lauf
{
    B Kommando;
    const TGraph &Graph;
    bool Jede = false;
    std::string Start = "1";

    Urteil operator()(const std::string &antwort) const
    {
        return PruefeAntwort(Kommando, Graph, antwort, Jede, Start);
    }
};

/// Hierholzer's trail over all edge lines of `g` from node `anfang`; for a graph with an Euler
/// trail from there, that trail.
Eintraege hierholzer(const Paargraph &g, int anfang)
{
    std::vector<bool> benutzt(g.Kanten.size(), false);
    std::vector<int> stapel { anfang };
    std::vector<int> weg;
    while (!stapel.empty()) {
        const int v = stapel.back();
        std::size_t k = 0;
        while (k < g.Kanten.size() && (benutzt[k] || (g.Kanten[k].first != v && g.Kanten[k].second != v)))
            ++k;
        if (k == g.Kanten.size()) {
            weg.push_back(v);
            stapel.pop_back();
        } else {
            benutzt[k] = true;
            stapel.push_back(g.Kanten[k].first == v ? g.Kanten[k].second : g.Kanten[k].first);
        }
    }
    Eintraege eintraege;
    for (std::size_t i = 0; i + 1 < weg.size(); ++i)
        eintraege.emplace_back(Paargraph::Name(weg[i]), Paargraph::Name(weg[i + 1]));
    return eintraege;
}

/// A graph made of closed walks that share their start, so that it has an Euler circuit.
Paargraph eulergraph(Zufallsgraph &zufall)
{
    Paargraph g;
    g.N = zufall.Zahl(2, 8);
    std::vector<int> beruehrt { 1 };
    const int wege = zufall.Zahl(1, 3);
    for (int w = 0; w < wege; ++w) {
        const int anfang = beruehrt[zufall.Stelle(beruehrt)];
        if (zufall.Je(5)) {
            g.Kanten.emplace_back(anfang, anfang);
            g.Gewichte.push_back(1);
            continue;
        }
        // A closed walk: random steps to other nodes, then back to its start.
        int jetzt = anfang;
        const int laenge = zufall.Zahl(2, 6);
        for (int s = 0; s < laenge; ++s) {
            int weiter = zufall.Zahl(1, g.N);
            if (weiter == jetzt)
                weiter = weiter % g.N + 1;
            g.Kanten.emplace_back(jetzt, weiter);
            g.Gewichte.push_back(1);
            jetzt = weiter;
            beruehrt.push_back(jetzt);
        }
        if (jetzt != anfang) {
            g.Kanten.emplace_back(jetzt, anfang);
            g.Gewichte.push_back(1);
        }
    }
    return g;
}

/// Every answer of `richtige` is accepted, every mutation of the first refused.
void pruefeAlle(Zufallsgraph &zufall, const Lauf &lauf, const std::vector<Eintraege> &richtige,
    const std::vector<Eintraege> &falsche)
{
    for (const Eintraege &e : richtige) {
        const std::string antwort = text(zufall, e);
        const Urteil u = lauf(antwort);
        EXPECT_TRUE(u.Richtig) << antwort << " -> " << u.Text << "\n" << lauf.Graph.AlsText();
    }
    for (const Eintraege &e : falsche) {
        const std::string antwort = text(zufall, e);
        const Urteil u = lauf(antwort);
        EXPECT_FALSE(u.Richtig) << antwort << " -> " << u.Text << "\n" << lauf.Graph.AlsText();
        EXPECT_TRUE(u.Text.starts_with("Falsch: ")) << u.Text;
    }
}

// Euler graphs made of closed walks that share their start: Hierholzer's circuit from a random
// node, rotated and reversed, is accepted; parallel lines and loops included.
TEST(AntwortZufall, Eulerkreise)
{
    Zufallsgraph zufall(13);
    for (int runde = 0; runde < 150; ++runde) {
        const Paargraph g = eulergraph(zufall);
        const TGraph graph = g.Graph();

        // Hierholzer over the edge lines from a random node that has one.
        const Eintraege eintraege = hierholzer(g, g.Kanten[zufall.Stelle(g.Kanten)].first);
        ASSERT_EQ(eintraege.size(), g.Kanten.size());

        const Lauf lauf { B::FindeEulerkreis, graph };
        EXPECT_TRUE(lauf(Text(Befehlsart::FindeEulerkreis, graph)).Richtig);
        pruefeAlle(zufall, lauf,
            { eintraege, rueckwaerts(eintraege), gedreht(eintraege, zufall.Stelle(eintraege)),
                gedreht(rueckwaerts(eintraege), zufall.Stelle(eintraege)) },
            mutationen(zufall, eintraege, g.N, true));
    }
}

/// A search with every node trying its neighbours in the order `reihenfolge[k]`, trees from each
/// node not reached in node order; the queue's front (breadth first) or the stack's top (depth
/// first) takes its next unvisited neighbour.
Eintraege suche(const Paargraph &g, const std::vector<std::vector<int>> &reihenfolge, bool breit)
{
    Eintraege e;
    std::vector<bool> besucht(static_cast<std::size_t>(g.N) + 1, false);
    for (int wurzel = 1; wurzel <= g.N; ++wurzel) {
        if (besucht[static_cast<std::size_t>(wurzel)])
            continue;
        besucht[static_cast<std::size_t>(wurzel)] = true;
        if (breit) {
            std::deque<int> schlange { wurzel };
            while (!schlange.empty()) {
                const int k = schlange.front();
                schlange.pop_front();
                for (int j : reihenfolge[static_cast<std::size_t>(k)])
                    if (!besucht[static_cast<std::size_t>(j)]) {
                        besucht[static_cast<std::size_t>(j)] = true;
                        e.emplace_back(Paargraph::Name(k), Paargraph::Name(j));
                        schlange.push_back(j);
                    }
            }
        } else {
            const std::function<void(int)> tief = [&](int k) {
                for (int j : reihenfolge[static_cast<std::size_t>(k)])
                    if (!besucht[static_cast<std::size_t>(j)]) {
                        besucht[static_cast<std::size_t>(j)] = true;
                        e.emplace_back(Paargraph::Name(k), Paargraph::Name(j));
                        tief(j);
                    }
            };
            tief(wurzel);
        }
    }
    return e;
}

// Searches on random graphs, some in several pieces: in node order the answer passes the strict
// check, in shuffled orders the check in any order; every mutation fails both.
TEST(AntwortZufall, Suchen)
{
    Zufallsgraph zufall(7);
    for (int runde = 0; runde < 100; ++runde) {
        const int n = zufall.Zahl(2, 9);
        Paargraph g = einfacherGraph(zufall, n, 0.15 + 0.1 * (runde % 5), 9);
        if (zufall.Je(4)) {
            g.Kanten.emplace_back(1, 1);
            g.Gewichte.push_back(3);
        }
        const TGraph graph = g.Graph();
        std::vector<std::vector<int>> ordnung(static_cast<std::size_t>(n) + 1);
        for (int k = 1; k <= n; ++k)
            ordnung[static_cast<std::size_t>(k)] = g.Nachbarn(k);

        for (B befehl : { B::Tiefensuche, B::TiefensucheMitStack, B::BreitensucheMitQueue }) {
            const bool breit = befehl == B::BreitensucheMitQueue;
            const Eintraege streng = suche(g, ordnung, breit);
            pruefeAlle(
                zufall, Lauf { befehl, graph, false }, { streng }, mutationen(zufall, streng, n, true));

            auto gemischt = ordnung;
            for (auto &liste : gemischt)
                zufall.Mische(liste);
            const Eintraege frei = suche(g, gemischt, breit);
            pruefeAlle(
                zufall, Lauf { befehl, graph, true }, { frei, streng }, mutationen(zufall, frei, n, false));
        }
    }
}

// Circuits on random graphs that hold one: every circuit that a walk through all permutations
// finds passes Hamilton, in both directions and from any start; TSP takes exactly the lightest.
TEST(AntwortZufall, Kreise)
{
    Zufallsgraph zufall(29);
    for (int runde = 0; runde < 80; ++runde) {
        const int n = zufall.Zahl(3, 7);
        Paargraph g = einfacherGraph(zufall, n, 0.3, 6);
        std::vector<int> folge(static_cast<std::size_t>(n));
        std::iota(folge.begin(), folge.end(), 1);
        zufall.Mische(folge);
        for (int i = 0; i < n; ++i) {
            const int a = folge[static_cast<std::size_t>(i)];
            const int b = folge[static_cast<std::size_t>((i + 1) % n)];
            if (!g.Verbunden(a, b)) {
                g.Kanten.emplace_back(a, b);
                g.Gewichte.push_back(zufall.Zahl(1, 6));
            }
        }
        const TGraph graph = g.Graph();

        std::vector<Eintraege> kreise;
        std::vector<std::int64_t> gewichte;
        std::vector<int> p(static_cast<std::size_t>(n));
        std::iota(p.begin(), p.end(), 1);
        do {
            Eintraege e;
            std::int64_t summe = 0;
            bool geht = true;
            for (int i = 0; i < n && geht; ++i) {
                const int a = p[static_cast<std::size_t>(i)];
                const int b = p[static_cast<std::size_t>((i + 1) % n)];
                geht = g.Verbunden(a, b);
                summe += g.Gewicht(a, b);
                e.emplace_back(Paargraph::Name(a), Paargraph::Name(b));
            }
            if (geht) {
                kreise.push_back(e);
                gewichte.push_back(summe);
            }
        } while (std::next_permutation(p.begin() + 1, p.end()));
        ASSERT_FALSE(kreise.empty());
        const std::int64_t leichteste = *std::min_element(gewichte.begin(), gewichte.end());

        const std::size_t wahl = zufall.Stelle(kreise);
        const Eintraege &kreis = kreise[wahl];
        pruefeAlle(zufall, Lauf { B::Hamilton, graph },
            { kreis, rueckwaerts(kreis), gedreht(kreis, zufall.Stelle(kreis)),
                gedreht(rueckwaerts(kreis), zufall.Stelle(kreis)) },
            mutationen(zufall, kreis, n, true));

        for (std::size_t k = 0; k < kreise.size(); ++k) {
            const Urteil u = Lauf { B::TSP, graph }(text(zufall, gedreht(kreise[k], k)));
            EXPECT_EQ(u.Richtig, gewichte[k] == leichteste) << u.Text;
            if (gewichte[k] > leichteste) {
                EXPECT_EQ(u.Text,
                    "Falsch: Die Rundreise wiegt " + std::to_string(gewichte[k])
                        + "; es gibt eine leichtere.");
            }
        }
    }
}

// Shortest paths on random graphs with some nodes out of reach: Bellman-Ford's distances pass in
// any order, the start's own optional; a tree of predecessors each picked at random among those on a
// shortest path passes; every mutation of either fails.
TEST(AntwortZufall, KuerzesteWege)
{
    Zufallsgraph zufall(31);
    for (int runde = 0; runde < 150; ++runde) {
        const int n = zufall.Zahl(2, 9);
        const Paargraph g = einfacherGraph(zufall, n, 0.35, 9);
        const TGraph graph = g.Graph();
        const int start = zufall.Zahl(1, n);

        constexpr std::int64_t fern = std::numeric_limits<std::int64_t>::max() / 4;
        std::vector<std::int64_t> d(static_cast<std::size_t>(n) + 1, fern);
        d[static_cast<std::size_t>(start)] = 0;
        for (int r = 0; r < n; ++r)
            for (std::size_t k = 0; k < g.Kanten.size(); ++k) {
                const auto [a, b] = g.Kanten[k];
                const auto ua = static_cast<std::size_t>(a);
                const auto ub = static_cast<std::size_t>(b);
                d[ub] = std::min(d[ub], d[ua] + g.Gewichte[k]);
                d[ua] = std::min(d[ua], d[ub] + g.Gewichte[k]);
            }

        Eintraege baum;
        std::vector<std::string> distanzen;
        for (int k = 1; k <= n; ++k) {
            const auto uk = static_cast<std::size_t>(k);
            if (d[uk] == fern)
                continue;
            distanzen.push_back(std::string(1, Paargraph::Name(k)) + "=" + std::to_string(d[uk]));
            if (k == start)
                continue;
            std::vector<int> vorige;
            for (int j : g.Nachbarn(k))
                if (d[static_cast<std::size_t>(j)] + g.Gewicht(j, k) == d[uk])
                    vorige.push_back(j);
            ASSERT_FALSE(vorige.empty());
            baum.emplace_back(Paargraph::Name(k), Paargraph::Name(vorige[zufall.Stelle(vorige)]));
        }
        zufall.Mische(baum);
        zufall.Mische(distanzen);

        const Lauf lauf { B::Dijkstra, graph, false, std::to_string(start) };
        if (baum.empty()) {
            EXPECT_TRUE(lauf("").Richtig);
        } else {
            pruefeAlle(zufall, lauf, { baum }, mutationen(zufall, baum, n, false, false));
        }

        const auto verbunden = [](const std::vector<std::string> &teile) {
            std::string s;
            for (const auto &t : teile)
                s += t + ", ";
            return s;
        };
        EXPECT_TRUE(lauf(verbunden(distanzen)).Richtig) << verbunden(distanzen);
        auto ohneStart = distanzen;
        std::erase(ohneStart, std::string(1, Paargraph::Name(start)) + "=0");
        EXPECT_TRUE(lauf(verbunden(ohneStart)).Richtig);
        for (std::size_t i = 0; i < distanzen.size(); ++i) {
            auto falsch = distanzen;
            falsch[i] += "1"; // the value times ten plus one
            EXPECT_FALSE(lauf(verbunden(falsch)).Richtig) << verbunden(falsch);
            auto doppelt = distanzen;
            doppelt.push_back(distanzen[i]);
            EXPECT_FALSE(lauf(verbunden(doppelt)).Richtig) << verbunden(doppelt);
            auto umbenannt = distanzen;
            umbenannt[i][0] = andererName(zufall, n, umbenannt[i][0]);
            EXPECT_FALSE(lauf(verbunden(umbenannt)).Richtig) << verbunden(umbenannt);
            if (distanzen[i] != std::string(1, Paargraph::Name(start)) + "=0") {
                auto ohne = distanzen;
                ohne.erase(ohne.begin() + static_cast<std::ptrdiff_t>(i));
                EXPECT_FALSE(lauf(verbunden(ohne)).Richtig) << verbunden(ohne);
            }
        }
    }
}

} // namespace

// Euler graphs with one more edge line between two nodes that the edges touch: Hierholzer's open
// trail from one odd node, and reversed, is accepted; without the extra line the circuit, rotated
// and reversed, is accepted as a path too.
TEST(AntwortZufall, Eulerwege)
{
    Zufallsgraph zufall(15);
    for (int runde = 0; runde < 150; ++runde) {
        Paargraph g = eulergraph(zufall);
        if (!zufall.Je(4)) {
            const auto &[a, b] = g.Kanten[zufall.Stelle(g.Kanten)];
            if (a == b)
                continue;
            g.Kanten.emplace_back(a, b);
            g.Gewichte.push_back(1);
        }
        const TGraph graph = g.Graph();
        const Eintraege weg = hierholzer(g, g.Kanten.back().first);
        ASSERT_EQ(weg.size(), g.Kanten.size());
        const bool kreis = weg.front().first == weg.back().second;

        const Lauf lauf { B::FindeEulerweg, graph };
        EXPECT_TRUE(lauf(Text(Befehlsart::FindeEulerweg, graph)).Richtig);
        std::vector<Eintraege> richtige { weg, rueckwaerts(weg) };
        if (kreis)
            richtige.push_back(gedreht(rueckwaerts(weg), zufall.Stelle(weg)));
        pruefeAlle(zufall, lauf, richtige, mutationen(zufall, weg, g.N, true));
    }
}

namespace {

/// A minimal spanning forest of `g` by Kruskal over the edges in a random order of equal weights,
/// and the piece of each node (its smallest node number).
struct Wald
{
    Eintraege Kanten;
    std::int64_t Gewicht = 0;
    std::vector<int> Teil;
};

int wurzel(std::vector<int> &teil, int k)
{
    while (teil[static_cast<std::size_t>(k)] != k)
        k = teil[static_cast<std::size_t>(k)];
    return k;
}

Wald zufallswald(Zufallsgraph &zufall, const Paargraph &g)
{
    std::vector<std::size_t> reihe(g.Kanten.size());
    std::iota(reihe.begin(), reihe.end(), 0);
    zufall.Mische(reihe);
    std::stable_sort(reihe.begin(), reihe.end(),
        [&](std::size_t a, std::size_t b) { return g.Gewichte[a] < g.Gewichte[b]; });
    Wald w;
    w.Teil.resize(static_cast<std::size_t>(g.N) + 1);
    std::iota(w.Teil.begin(), w.Teil.end(), 0);
    for (std::size_t k : reihe) {
        const int a = wurzel(w.Teil, g.Kanten[k].first);
        const int b = wurzel(w.Teil, g.Kanten[k].second);
        if (a == b)
            continue;
        w.Teil[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
        w.Kanten.emplace_back(Paargraph::Name(g.Kanten[k].first), Paargraph::Name(g.Kanten[k].second));
        w.Gewicht += g.Gewichte[k];
    }
    for (int k = 1; k <= g.N; ++k)
        w.Teil[static_cast<std::size_t>(k)] = wurzel(w.Teil, k);
    return w;
}

/// Whether `e` is a minimal spanning forest of the nodes in `umfang` (weight `minimum`): edges of
/// `g`, no circle, one edge fewer per piece than the piece has nodes.
bool istMinimalerWald(const Paargraph &g, const Eintraege &e, const std::vector<bool> &umfang,
    std::size_t soll, std::int64_t minimum)
{
    std::vector<int> teil(static_cast<std::size_t>(g.N) + 1);
    std::iota(teil.begin(), teil.end(), 0);
    std::int64_t summe = 0;
    for (const auto &[von, nach] : e) {
        const int a = von - 'A' + 1;
        const int b = nach - 'A' + 1;
        if (a < 1 || a > g.N || b < 1 || b > g.N || a == b || !g.Verbunden(a, b)
            || !umfang[static_cast<std::size_t>(a)])
            return false;
        const int x = wurzel(teil, a);
        const int y = wurzel(teil, b);
        if (x == y)
            return false;
        teil[static_cast<std::size_t>(x)] = y;
        summe += g.Gewicht(a, b);
    }
    return e.size() == soll && summe == minimum;
}

} // namespace

// Random graphs with few distinct weights, some in pieces: a minimal spanning forest found with
// random ties, its entries shuffled and turned, is accepted by Kruskal, and its tree of node 1's
// piece by Prim, also with its weight after it; every single mutation is judged as an independent
// test judges it, and a wrong stated weight is refused.
TEST(AntwortZufall, Spannbaeume)
{
    Zufallsgraph zufall(17);
    for (int runde = 0; runde < 200; ++runde) {
        const int n = zufall.Zahl(1, 9);
        const Paargraph g = einfacherGraph(zufall, n, 0.2 + 0.1 * zufall.Zahl(0, 5), 3);
        const TGraph graph = g.Graph();
        const Wald wald = zufallswald(zufall, g);

        for (const B befehl : { B::Kruskal, B::Prim }) {
            const bool prim = befehl == B::Prim;
            std::vector<bool> umfang(static_cast<std::size_t>(n) + 1, true);
            std::size_t knoten = 0;
            std::size_t teile = 0;
            for (int k = 1; k <= n; ++k) {
                umfang[static_cast<std::size_t>(k)] = !prim || wald.Teil[static_cast<std::size_t>(k)] == 1;
                knoten += umfang[static_cast<std::size_t>(k)] ? 1U : 0U;
                teile += wald.Teil[static_cast<std::size_t>(k)] == k && umfang[static_cast<std::size_t>(k)]
                    ? 1U
                    : 0U;
            }
            Eintraege baum;
            std::int64_t minimum = 0;
            for (const auto &kante : wald.Kanten)
                if (umfang[static_cast<std::size_t>(kante.first - 'A' + 1)]) {
                    baum.push_back(zufall.Je(2) ? kante : std::pair { kante.second, kante.first });
                    minimum += g.Gewicht(kante.first - 'A' + 1, kante.second - 'A' + 1);
                }
            zufall.Mische(baum);
            const std::size_t soll = knoten - teile;
            ASSERT_EQ(baum.size(), soll);

            const Lauf lauf { befehl, graph };
            EXPECT_TRUE(
                lauf(prim ? Text(Befehlsart::Prim, graph) : Text(Befehlsart::Kruskal, graph)).Richtig);
            const std::string gewicht = "Gewicht: " + std::to_string(minimum);
            for (const std::string &antwort : { text(zufall, baum), text(zufall, baum) + gewicht }) {
                const Urteil u = lauf(antwort);
                EXPECT_TRUE(u.Richtig) << antwort << " -> " << u.Text << "\n" << graph.AlsText();
            }
            const Urteil schwer = lauf(text(zufall, baum) + "Gewicht: " + std::to_string(minimum + 1));
            EXPECT_FALSE(schwer.Richtig) << schwer.Text;
            if (baum.empty())
                continue;
            for (const Eintraege &m : mutationen(zufall, baum, std::max(n, 2), true)) {
                const std::string antwort = text(zufall, m);
                const Urteil u = lauf(antwort);
                EXPECT_EQ(u.Richtig, istMinimalerWald(g, m, umfang, soll, minimum))
                    << antwort << " -> " << u.Text << "\n"
                    << graph.AlsText();
            }
        }
    }
}
