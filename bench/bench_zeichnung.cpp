// Timings of the drawing: the whole Bild (placement, arcs, label placement, arrowheads) for the
// largest graphs the record holds, and the marks of a sequence of 100 steps.

#include "graph/U_Graph.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Markierung.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace {

TGraph Knoten(std::string_view namen)
{
    TGraph g;
    for (char c : namen)
        g.Knoten[++g.KnotenAnzahl] = c;
    return g;
}

void Kante(TGraph &g, char von, char nach, std::int32_t gewicht)
{
    g.Kanten[++g.KantenAnzahl] = TKante { von, nach, gewicht };
}

/// The 45 pairs of 10 nodes, then 55 more lines on the pair A-B.
TGraph K10Und55Parallele(std::int32_t gewicht)
{
    TGraph g = Knoten("ABCDEFGHIJ");
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            Kante(g, g.Knoten[a], g.Knoten[b], gewicht + g.KantenAnzahl);
    while (g.KantenAnzahl < MaxKanten)
        Kante(g, 'A', 'B', gewicht + g.KantenAnzahl);
    return g;
}

/// The 45 pairs of 10 nodes written twice, then a loop at each node: 100 lines.
TGraph K10ZweimalUndSchleifen()
{
    TGraph g = Knoten("ABCDEFGHIJ");
    for (int runde = 0; runde < 2; ++runde)
        for (int a = 1; a <= 10; ++a)
            for (int b = a + 1; b <= 10; ++b)
                Kante(g, g.Knoten[a], g.Knoten[b], -2147483600 + g.KantenAnzahl);
    for (int a = 1; a <= 10; ++a)
        Kante(g, g.Knoten[a], g.Knoten[a], 2147483000 + a);
    return g;
}

/// 100 lines between the same two names.
TGraph Hundert(std::string_view namen, char von, char nach, std::int32_t gewicht)
{
    TGraph g = Knoten(namen);
    while (g.KantenAnzahl < MaxKanten)
        Kante(g, von, nach, gewicht);
    return g;
}

void Zeichne(benchmark::State &state, const TGraph &graph, double seite = 600)
{
    for (auto _ : state) {
        zeichnung::Bild bild = zeichnung::BaueBild(graph, seite, seite);
        benchmark::DoNotOptimize(bild);
    }
    const zeichnung::Bild bild = zeichnung::BaueBild(graph, seite, seite);
    state.counters["Boegen"] = static_cast<double>(bild.Boegen.size());
    state.counters["Breite"] = bild.Umriss.Breite;
    state.counters["Hoehe"] = bild.Umriss.Hoehe;
    state.counters["frei"] = bild.Ueberlappungsfrei;
}

void BM_Standardgraph(benchmark::State &state)
{
    const std::tuple<char, char, std::int32_t> kanten[]
        = { { 'A', 'B', 1 }, { 'A', 'C', 2 }, { 'A', 'D', 3 }, { 'A', 'E', 4 }, { 'B', 'C', 5 },
              { 'B', 'C', 6 }, { 'B', 'E', 7 }, { 'C', 'E', 8 }, { 'D', 'F', 9 }, { 'E', 'F', 10 } };
    TGraph g = Knoten("ABCDEF");
    for (const auto &[von, nach, w] : kanten)
        Kante(g, von, nach, w);
    Zeichne(state, g);
}
BENCHMARK(BM_Standardgraph)->Unit(benchmark::kMicrosecond);

/// A sparse multigraph of 10 nodes and 48 lines at a file's size (480 x 480), two of its bundles
/// crossing, whose weights find no room with its first node places: the next best places and the
/// moves of single nodes are drawn too, up to their bound of work, and the places kept once more
/// with wider bundles. The node places are computed in the first round only, as in the window,
/// which keeps the last graph's.
void BM_DuennMitBuendelnOhneRaum(benchmark::State &state)
{
    const char *linien[] = { "GA,2", "BG,10", "HE,6", "JC,18", "EH,18", "AC,7", "BB,3", "ID,7", "EH,14",
        "HA,7", "BB,12", "AG,3", "BE,14", "GA,18", "IA,6", "EH,1", "JF,11", "II,15", "DJ,20", "CJ,14",
        "EH,18", "JJ,9", "BD,15", "AH,6", "CD,1", "EJ,14", "JJ,13", "CI,15", "HH,8", "EH,1", "EJ,16", "DC,6",
        "BC,19", "GA,18", "DD,1", "EA,17", "HE,9", "CE,20", "EF,5", "DA,10", "FB,6", "JG,11", "JE,20",
        "HE,18", "GA,12", "HE,19", "BB,4", "II,5" };
    TGraph g = Knoten("ABCDEFGHIJ");
    for (std::string_view l : linien)
        Kante(g, l[0], l[1], static_cast<std::int32_t>(std::stoi(std::string(l.substr(3)))));
    Zeichne(state, g, 480);
}
BENCHMARK(BM_DuennMitBuendelnOhneRaum)->Unit(benchmark::kMillisecond);

void BM_K10Und55Parallele(benchmark::State &state)
{
    Zeichne(state, K10Und55Parallele(7));
}
BENCHMARK(BM_K10Und55Parallele)->Unit(benchmark::kMicrosecond);

void BM_K10Und55ParalleleBreit(benchmark::State &state)
{
    Zeichne(state, K10Und55Parallele(-2147483600));
}
BENCHMARK(BM_K10Und55ParalleleBreit)->Unit(benchmark::kMicrosecond);

void BM_K10ZweimalUndSchleifen(benchmark::State &state)
{
    Zeichne(state, K10ZweimalUndSchleifen());
}
BENCHMARK(BM_K10ZweimalUndSchleifen)->Unit(benchmark::kMicrosecond);

void BM_HundertParalleleSenkrecht(benchmark::State &state)
{
    Zeichne(state, Hundert("AB", 'A', 'B', -2147483648));
}
BENCHMARK(BM_HundertParalleleSenkrecht)->Unit(benchmark::kMicrosecond);

void BM_HundertParalleleZehnKnoten(benchmark::State &state)
{
    Zeichne(state, Hundert("ABCDEFGHIJ", 'B', 'C', 123456));
}
BENCHMARK(BM_HundertParalleleZehnKnoten)->Unit(benchmark::kMicrosecond);

void BM_HundertSchleifen(benchmark::State &state)
{
    Zeichne(state, Hundert("A", 'A', 'A', -2147483648));
}
BENCHMARK(BM_HundertSchleifen)->Unit(benchmark::kMicrosecond);

void BM_HundertSchleifenSeitlich(benchmark::State &state)
{
    Zeichne(state, Hundert("ABCD", 'D', 'D', -2147483648));
}
BENCHMARK(BM_HundertSchleifenSeitlich)->Unit(benchmark::kMicrosecond);

/// Repeated names multiply the arcs: 10 nodes of one name and 100 loops give 5500 arcs. Far beyond
/// the graphs above; timed to show how the layout scales.
void BM_ZehnGleicheNamen(benchmark::State &state)
{
    TGraph g = Knoten("AAAAAAAAAA");
    for (int k = 0; k < state.range(0); ++k)
        Kante(g, 'A', 'A', k);
    Zeichne(state, g);
}
BENCHMARK(BM_ZehnGleicheNamen)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

/// The marks of a walk over all 100 lines of the K10 graph with 55 parallel lines, and stepping
/// through them with every arc's marks read at each step, as the view repaints.
void BM_Markiere100Schritte(benchmark::State &state)
{
    const TGraph g = K10Und55Parallele(7);
    const zeichnung::Bild bild = zeichnung::BaueBild(g, 600, 600);
    TKantenfolge weg;
    for (int k = 1; k <= g.KantenAnzahl; ++k)
        weg.Kanten[++weg.Anzahl] = g.Kanten[k];
    for (auto _ : state) {
        zeichnung::Markenanzeige anzeige;
        anzeige.Setze(bild,
            zeichnung::Markiere(bild, weg, zeichnung::Lesart { .Vorgaenger = false, .KanteEinmal = true }));
        for (int b = 0; b < static_cast<int>(bild.Boegen.size()); ++b)
            benchmark::DoNotOptimize(anzeige.MarkeVon(b));
    }
}
BENCHMARK(BM_Markiere100Schritte)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

/// A fresh placement each round: two graphs in turn, so that no place of the last graph is reused.
/// A triangulated planar graph of ten nodes (stress, untangling and the planar drawings), K10 (the
/// polygon) and a graph of 10 nodes and 100 lines nearly complete (stress from every start).
void BM_FrischePlatzierung(benchmark::State &state)
{
    constexpr std::int32_t breit = -2147483600;
    TGraph planar = Knoten("ABCDEFGHIJ");
    const char *paare[] = { "AB", "BC", "CA", "DA", "DB", "DC", "EA", "EB", "ED", "FB", "FC", "FD", "GA",
        "GC", "GD", "HE", "HA", "HD", "IF", "IB", "ID", "JG", "JC", "JD" };
    for (const char *p : paare)
        Kante(planar, p[0], p[1], 1);
    TGraph voll = Knoten("ABCDEFGHIJ");
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            Kante(voll, voll.Knoten[a], voll.Knoten[b], 1);
    // The worst case of the placement: 44 of the 45 pairs (K10 is a polygon at once) and 56 more
    // lines on them, 100 in all.
    TGraph fastVoll = Knoten("ABCDEFGHIJ");
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            if (a != 1 || b != 2)
                Kante(fastVoll, fastVoll.Knoten[a], fastVoll.Knoten[b], 1);
    for (int k = 0; fastVoll.KantenAnzahl < MaxKanten; ++k)
        Kante(fastVoll, fastVoll.Knoten[1 + k % 9], fastVoll.Knoten[2 + k % 8], 1);
    // The heaviest curves and labels, all with 11-digit weights: ten loops at each node (3); 55
    // loops at one node of K10 (4); K10 and 55 more lines on one pair (5); all 100 lines on one
    // pair (6); five loops at each node and the other 50 lines as bundles of ten on five pairs (7);
    // every pair once and a loop at each node, then 45 lines more on the pairs of one node (8).
    TGraph zehnSchleifen = Knoten("ABCDEFGHIJ");
    for (int k = 0; zehnSchleifen.KantenAnzahl < MaxKanten; ++k)
        Kante(zehnSchleifen, zehnSchleifen.Knoten[1 + k % 10], zehnSchleifen.Knoten[1 + k % 10], breit + k);
    TGraph vollUndSchleifen = Knoten("ABCDEFGHIJ");
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            Kante(vollUndSchleifen, vollUndSchleifen.Knoten[a], vollUndSchleifen.Knoten[b], breit);
    TGraph vollUndBuendel = vollUndSchleifen;
    while (vollUndSchleifen.KantenAnzahl < MaxKanten)
        Kante(vollUndSchleifen, 'A', 'A', breit + vollUndSchleifen.KantenAnzahl);
    while (vollUndBuendel.KantenAnzahl < MaxKanten)
        Kante(vollUndBuendel, 'A', 'B', breit + vollUndBuendel.KantenAnzahl);
    const TGraph einPaar = Hundert("ABCDEFGHIJ", 'C', 'H', breit);
    TGraph halbHalb = Knoten("ABCDEFGHIJ");
    for (int k = 0; k < 50; ++k)
        Kante(halbHalb, halbHalb.Knoten[1 + k % 10], halbHalb.Knoten[1 + k % 10], breit + k);
    for (int k = 0; k < 50; ++k)
        Kante(halbHalb, halbHalb.Knoten[1 + k % 5], halbHalb.Knoten[6 + (k + 1) % 5], breit + k);
    TGraph sternUndSchleifen = Knoten("ABCDEFGHIJ");
    for (int a = 1; a <= 10; ++a)
        for (int b = a; b <= 10; ++b)
            Kante(sternUndSchleifen, sternUndSchleifen.Knoten[a], sternUndSchleifen.Knoten[b], breit);
    for (int k = 0; sternUndSchleifen.KantenAnzahl < MaxKanten; ++k)
        Kante(sternUndSchleifen, 'A', sternUndSchleifen.Knoten[2 + k % 9], breit + k);
    const TGraph *graphen[] = { &planar, &voll, &fastVoll, &zehnSchleifen, &vollUndSchleifen, &vollUndBuendel,
        &einPaar, &halbHalb, &sternUndSchleifen };
    const TGraph &graph = *graphen[state.range(0)];
    const TGraph anderer = Knoten("AB");
    for (auto _ : state) {
        benchmark::DoNotOptimize(zeichnung::BaueBild(graph, 600, 600));
        state.PauseTiming();
        benchmark::DoNotOptimize(zeichnung::BaueBild(anderer, 600, 600));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrischePlatzierung)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

} // namespace
