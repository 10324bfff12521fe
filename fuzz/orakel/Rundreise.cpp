// The oracle of the Hamilton circuit and the round trip.

#include "fuzz/orakel/Orakel.h"

#include "fuzz/grund/Eigenschaft.h"

namespace fuzzpruefung {

namespace {

/// Up to this many nodes the circuits are also enumerated in full, as the plain search would.
constexpr int VollSucheBis = 8;

struct Kreise
{
    std::vector<int> Hamilton; // the last circuit met
    std::vector<int> Rundreise; // the first of the lightest
    // The largest possible value, so that the first circuit met replaces it.
    std::int64_t BesteKosten = KeinWeg;
};

// Extends the path by node k and tries every way on in ascending node order. k must be unvisited
// and kosten the weight of the path up to k. On return pfad and besucht are as before the call,
// which the caller's loop relies on for its next branch.
void Zaehle(const Bild &b, int k, std::vector<int> &pfad, std::array<bool, MaxKnoten + 1> &besucht,
    std::int64_t kosten, Kreise &kreise)
{
    besucht[static_cast<std::size_t>(k)] = true;
    pfad.push_back(k);
    if (static_cast<int>(pfad.size()) == b.N) {
        if (b.Nachbar(k, 1)) {
            // Overwritten by each circuit, while the strict comparison below keeps the earliest of
            // equal cost: with costs 9, 7, 7 in this order, Hamilton ends as the third circuit and
            // Rundreise as the second.
            kreise.Hamilton = pfad;
            if (kosten + b.M[k][1] < kreise.BesteKosten) {
                kreise.BesteKosten = kosten + b.M[k][1];
                kreise.Rundreise = pfad;
            }
        }
    } else {
        for (int j = 1; j <= b.N; ++j)
            if (!besucht[static_cast<std::size_t>(j)] && b.Nachbar(k, j))
                Zaehle(b, j, pfad, besucht, kosten + b.M[k][j], kreise);
    }
    pfad.pop_back();
    besucht[static_cast<std::size_t>(k)] = false;
}

std::vector<TKante> AlsKreis(const Bild &b, const std::vector<int> &pfad)
{
    std::vector<TKante> kreis;
    // The last node is joined back to node 1: the path 1, 3, 2 gives the entries 1-3, 3-2, 2-1. An
    // empty path gives none, which matches a result with Anzahl 0.
    for (std::size_t i = 0; i < pfad.size(); ++i)
        kreis.push_back(Eintrag(b, pfad[i], i + 1 < pfad.size() ? pfad[i + 1] : 1));
    return kreis;
}

void PruefeKreis(const Bild &b, const TKantenfolge &weg)
{
    PRUEFE(weg.Anzahl == 0 || weg.Anzahl == b.N);
    if (weg.Anzahl == 0)
        return;
    // A closed walk from node 1 through every node once.
    PRUEFE(weg.Kanten[1].Von == b.G.Knoten[1]);
    for (int k = 1; k < weg.Anzahl; ++k)
        PRUEFE(weg.Kanten[k].Nach == weg.Kanten[k + 1].Von);
    PRUEFE(weg.Kanten[weg.Anzahl].Nach == b.G.Knoten[1]);
    std::array<int, 256> besucht {};
    for (int k = 1; k <= weg.Anzahl; ++k) {
        PRUEFE(b.Namensnachbarn(weg.Kanten[k].Von, weg.Kanten[k].Nach));
        ++besucht[Bild::Platz(weg.Kanten[k].Von)];
    }
    // Each node is left once, so the start names must occur exactly as often as in the node list,
    // also when several nodes share a name.
    PRUEFE(besucht == b.Vorkommen);
}

} // namespace

void PruefeKreise(const Bild &b)
{
    TKantenfolge hamilton = Ungesetzt();
    TKantenfolge rundreise = Ungesetzt();
    b.G.Hamiltonkreis(hamilton);
    b.G.Rundreise(rundreise);
    PruefeKreis(b, hamilton);
    PruefeKreis(b, rundreise);
    // Both operations look for circuits in the same graph, so either both find one or neither
    // does.
    PRUEFE((hamilton.Anzahl == 0) == (rundreise.Anzahl == 0));

    // The enumeration starts at node 1 and so needs at least one node. With 8 nodes it completes
    // at most 7! = 5040 paths.
    if (b.N >= 1 && b.N <= VollSucheBis) {
        Kreise kreise;
        std::vector<int> pfad;
        std::array<bool, MaxKnoten + 1> besucht {};
        Zaehle(b, 1, pfad, besucht, 0, kreise);
        PRUEFE(GleicheEintraege(hamilton, AlsKreis(b, kreise.Hamilton)));
        PRUEFE(GleicheEintraege(rundreise, AlsKreis(b, kreise.Rundreise)));
    }

    const std::string hText = Ergebnistext("hamilton", b.G);
    if (hamilton.Anzahl == 0)
        PRUEFE(hText == "Es gibt keinen Hamiltonkreis");
    else
        PruefeFolgentext(hText, "-", hamilton);
    const std::string tText = Ergebnistext("tsp", b.G);
    if (rundreise.Anzahl == 0)
        PRUEFE(tText == "Es gibt keine Rundreise");
    else
        PruefeFolgentext(tText, "-", rundreise);
}

} // namespace fuzzpruefung
