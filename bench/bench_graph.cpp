// Timings of the circuit searches, Dijkstra and the Euler walk on the largest graphs the record
// holds: complete graphs of 10 nodes written with 100 edge lines, and graphs built to defeat
// pruning. The circuit searches run both without an observer and with one that records every step.

#include "graph/Ablauf.h"
#include "graph/U_Graph.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

TGraph ZehnKnoten()
{
    TGraph g;
    for (int i = 1; i <= MaxKnoten; ++i)
        g.Knoten[++g.KnotenAnzahl] = static_cast<char>('A' + i - 1);
    return g;
}

/// Every pair of the 10 nodes joined: the 45 pairs, then pairs again until there are 100 lines.
/// `gewicht(a, b, zeile)` gives each line its weight; the last line of a pair decides.
template <typename Gewicht> TGraph K10(Gewicht gewicht)
{
    TGraph g = ZehnKnoten();
    std::vector<std::pair<int, int>> paare;
    for (int a = 1; a <= MaxKnoten; ++a)
        for (int b = a + 1; b <= MaxKnoten; ++b)
            paare.emplace_back(a, b);
    for (int zeile = 0; zeile < MaxKanten; ++zeile) {
        const auto [a, b] = paare[static_cast<std::size_t>(zeile) % paare.size()];
        g.Kanten[++g.KantenAnzahl] = TKante { g.Knoten[a], g.Knoten[b], gewicht(a, b, zeile) };
    }
    return g;
}

TGraph K10Zufall(std::int32_t hoechstes, unsigned saat)
{
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<std::int32_t> verteilung(1, hoechstes);
    return K10([&](int, int, int) { return verteilung(zufall); });
}

TGraph K10Gleich()
{
    return K10([](int, int, int) { return 1; });
}

/// Expensive edges with a cheap perfect matching A-B, C-D, ...: the two cheapest edges at each
/// node say little about the tour.
TGraph K10BilligePaarung()
{
    return K10([](int a, int b, int) { return (a % 2 == 1 && b == a + 1) ? 1 : 1000 + (a * b) % 7; });
}

/// A clique of `voll` nodes, each joined to every one of the other nodes, which are not joined
/// among themselves. With fewer clique nodes than other nodes there is no circuit, yet many paths.
TGraph KliqueMitUnabhaengigen(int voll)
{
    TGraph g = ZehnKnoten();
    for (int a = 1; a <= voll; ++a)
        for (int b = a + 1; b <= MaxKnoten; ++b)
            g.Kanten[++g.KantenAnzahl] = TKante { g.Knoten[a], g.Knoten[b], a * b % 5 + 1 };
    return g;
}

/// A random closed walk of 100 edges over the 10 nodes, loops and parallel edges included.
TGraph EulerZufall()
{
    TGraph g = ZehnKnoten();
    std::mt19937 zufall(99);
    std::uniform_int_distribution<int> knoten(1, MaxKnoten);
    std::vector<int> zug;
    for (int i = 0; i < MaxKanten; ++i)
        zug.push_back(knoten(zufall));
    for (std::size_t i = 0; i < zug.size(); ++i)
        g.Kanten[++g.KantenAnzahl] = TKante { g.Knoten[zug[i]], g.Knoten[zug[(i + 1) % zug.size()]], 1 };
    return g;
}

void BM_Hamilton(benchmark::State &state, const TGraph &g)
{
    TKantenfolge weg;
    for (auto _ : state) {
        g.Hamiltonkreis(weg);
        benchmark::DoNotOptimize(weg);
    }
    state.counters["Kanten"] = weg.Anzahl;
}

void BM_TSP(benchmark::State &state, const TGraph &g)
{
    TKantenfolge weg;
    for (auto _ : state) {
        g.Rundreise(weg);
        benchmark::DoNotOptimize(weg);
    }
    state.counters["Kanten"] = weg.Anzahl;
}

/// A circuit search with a recording observer, made fresh for every run as a command makes it.
void MitAblauf(benchmark::State &state, const TGraph &g,
    void (TGraph::*suche)(TKantenfolge &, TAblaufBeobachter *) const)
{
    TKantenfolge weg;
    std::size_t schritte = 0;
    for (auto _ : state) {
        TAblaufAufzeichnung aufzeichnung;
        (g.*suche)(weg, &aufzeichnung);
        schritte = aufzeichnung.Schritte.size();
        benchmark::DoNotOptimize(weg);
        benchmark::DoNotOptimize(aufzeichnung.Schritte.data());
    }
    state.counters["Kanten"] = weg.Anzahl;
    state.counters["Schritte"] = static_cast<double>(schritte);
}

void BM_HamiltonAblauf(benchmark::State &state, const TGraph &g)
{
    MitAblauf(state, g, &TGraph::Hamiltonkreis);
}

void BM_TSPAblauf(benchmark::State &state, const TGraph &g)
{
    MitAblauf(state, g, &TGraph::Rundreise);
}

void BM_Dijkstra(benchmark::State &state, const TGraph &g)
{
    TKantenfolge weg;
    for (auto _ : state) {
        g.Dijkstra(1, weg);
        benchmark::DoNotOptimize(weg);
    }
    state.counters["Kanten"] = weg.Anzahl;
}

void BM_Euler(benchmark::State &state, const TGraph &g)
{
    TKantenfolge weg;
    for (auto _ : state) {
        const bool existiert = g.ExistiertEulerkreis();
        g.FindeEulerkreis(weg);
        benchmark::DoNotOptimize(existiert);
        benchmark::DoNotOptimize(weg);
    }
    state.counters["Kanten"] = weg.Anzahl;
}

const TGraph GraphK10Zufall = K10Zufall(100, 1);
const TGraph GraphK10ZufallGross = K10Zufall(Unendlich - 1, 2);
const TGraph GraphK10Klein = K10Zufall(3, 3);
const TGraph GraphK10Gleich = K10Gleich();
const TGraph GraphK10Paarung = K10BilligePaarung();
const TGraph GraphK4Unabhaengig = KliqueMitUnabhaengigen(4);
const TGraph GraphK5Unabhaengig = KliqueMitUnabhaengigen(5);
const TGraph GraphEuler = EulerZufall();

} // namespace

BENCHMARK_CAPTURE(BM_Hamilton, K10_zufaellig, GraphK10Zufall)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Hamilton, K10_gleich, GraphK10Gleich)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Hamilton, K4_und_6_unabhaengige, GraphK4Unabhaengig)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Hamilton, K5_und_5_unabhaengige, GraphK5Unabhaengig)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_TSP, K10_zufaellig_1_100, GraphK10Zufall)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TSP, K10_zufaellig_gross, GraphK10ZufallGross)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TSP, K10_zufaellig_1_3, GraphK10Klein)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TSP, K10_gleich, GraphK10Gleich)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TSP, K10_billige_Paarung, GraphK10Paarung)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TSP, K4_und_6_unabhaengige, GraphK4Unabhaengig)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TSP, K5_und_5_unabhaengige, GraphK5Unabhaengig)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_HamiltonAblauf, K10_zufaellig, GraphK10Zufall)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HamiltonAblauf, K10_gleich, GraphK10Gleich)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HamiltonAblauf, K4_und_6_unabhaengige, GraphK4Unabhaengig)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HamiltonAblauf, K5_und_5_unabhaengige, GraphK5Unabhaengig)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_TSPAblauf, K10_zufaellig_1_100, GraphK10Zufall)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TSPAblauf, K10_zufaellig_gross, GraphK10ZufallGross)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TSPAblauf, K10_zufaellig_1_3, GraphK10Klein)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TSPAblauf, K10_gleich, GraphK10Gleich)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TSPAblauf, K10_billige_Paarung, GraphK10Paarung)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TSPAblauf, K4_und_6_unabhaengige, GraphK4Unabhaengig)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TSPAblauf, K5_und_5_unabhaengige, GraphK5Unabhaengig)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_Dijkstra, K10_zufaellig, GraphK10Zufall)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Dijkstra, K10_gleich, GraphK10Gleich)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_Euler, geschlossener_Zug_100, GraphEuler)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Euler, K10_ungerade, GraphK10Zufall)->Unit(benchmark::kMicrosecond);
