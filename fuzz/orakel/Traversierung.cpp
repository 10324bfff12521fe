// The oracle of the traversals: depth-first (recursive and with a stack) and breadth-first.

#include "fuzz/orakel/Orakel.h"

#include "fuzz/grund/Eigenschaft.h"

namespace fuzzpruefung {

namespace {

/// The depth-first search as the traversal rule gives it, by node numbers.
void Tiefe(const Bild &b, int k, std::array<bool, MaxKnoten + 1> &besucht, std::vector<TKante> &weg)
{
    // The caller has already marked k, so a loop at k is not followed. Each entry is added before
    // the descent, which puts the edges in the order the nodes are discovered.
    for (int j = 1; j <= b.N; ++j) {
        if (!besucht[static_cast<std::size_t>(j)] && b.Nachbar(k, j)) {
            weg.push_back(Eintrag(b, k, j));
            besucht[static_cast<std::size_t>(j)] = true;
            Tiefe(b, j, besucht, weg);
        }
    }
}

std::vector<TKante> ErwarteteTiefensuche(const Bild &b)
{
    std::array<bool, MaxKnoten + 1> besucht {};
    std::vector<TKante> weg;
    // Each node still unvisited here becomes the root of a new tree. A root adds no entry, so
    // isolated nodes do not show in the result.
    for (int i = 1; i <= b.N; ++i) {
        if (!besucht[static_cast<std::size_t>(i)]) {
            besucht[static_cast<std::size_t>(i)] = true;
            Tiefe(b, i, besucht, weg);
        }
    }
    return weg;
}

std::vector<TKante> ErwarteteBreitensuche(const Bild &b)
{
    std::array<bool, MaxKnoten + 1> besucht {};
    std::vector<TKante> weg;
    for (int i = 1; i <= b.N; ++i) {
        if (besucht[static_cast<std::size_t>(i)])
            continue;
        besucht[static_cast<std::size_t>(i)] = true;
        std::vector<int> schlange { i };
        // The queue grows during the loop, so it is walked by index: an iterator could become
        // invalid on push_back. Nodes already handled stay in front of vorn.
        for (std::size_t vorn = 0; vorn < schlange.size(); ++vorn) {
            const int k = schlange[vorn];
            for (int j = 1; j <= b.N; ++j) {
                if (!besucht[static_cast<std::size_t>(j)] && b.Nachbar(k, j)) {
                    // Marked on entering the queue, not on leaving it, so that no node enters
                    // twice. With the edges 1-2, 1-3, 2-4 and 3-4, node 4 is reached from 2 and no
                    // longer from 3.
                    besucht[static_cast<std::size_t>(j)] = true;
                    weg.push_back(Eintrag(b, k, j));
                    schlange.push_back(j);
                }
            }
        }
    }
    return weg;
}

/// The number of pieces of the graph under the neighbour test.
int Komponenten(const Bild &b)
{
    // A union-find in which a root is its own parent. With 5 nodes and the edges 1-2 and 2-3, the
    // roots left are 3, 4 and 5, so there are 3 pieces.
    std::array<int, MaxKnoten + 1> teil {};
    for (int i = 1; i <= b.N; ++i)
        teil[static_cast<std::size_t>(i)] = i;
    auto wurzel = [&teil](int x) {
        while (teil[static_cast<std::size_t>(x)] != x)
            x = teil[static_cast<std::size_t>(x)];
        return x;
    };
    // When k and j already share a root, the assignment sets that root to itself and changes
    // nothing.
    for (int k = 1; k <= b.N; ++k)
        for (int j = 1; j <= b.N; ++j)
            if (b.Nachbar(k, j))
                teil[static_cast<std::size_t>(wurzel(k))] = wurzel(j);
    int anzahl = 0;
    for (int i = 1; i <= b.N; ++i)
        if (wurzel(i) == i)
            ++anzahl;
    return anzahl;
}

void PruefeBaumkanten(const Bild &b, const TKantenfolge &weg)
{
    PRUEFE(weg.Anzahl >= 0 && weg.Anzahl <= std::max(b.N - 1, 0));
    // A tree over m nodes has m - 1 edges, so a full traversal gives one entry less per piece: 5
    // nodes in 3 pieces give 2 entries.
    PRUEFE(weg.Anzahl == b.N - Komponenten(b));
    // Counted by name, because an entry holds no node numbers. With different names the limit is
    // one arrival per name.
    std::array<int, 256> erreicht {};
    for (int k = 1; k <= weg.Anzahl; ++k) {
        const TKante &e = weg.Kanten[k];
        PRUEFE(b.Gelistet(e.Von) && b.Gelistet(e.Nach));
        PRUEFE(b.Namensnachbarn(e.Von, e.Nach));
        // Never a loop; an entry between two names that look alike joins two nodes of that name.
        PRUEFE(e.Von != e.Nach || b.Vorkommen[Bild::Platz(e.Von)] >= 2);
        // Every node is reached at most once.
        PRUEFE(++erreicht[Bild::Platz(e.Nach)] <= b.Vorkommen[Bild::Platz(e.Nach)]);
    }
}

} // namespace

void PruefeTraversierungen(const Bild &b)
{
    // Each operation gets its own unset record, so none can pass on the result of another.
    TKantenfolge rekursiv = Ungesetzt();
    TKantenfolge stapel = Ungesetzt();
    TKantenfolge schlange = Ungesetzt();
    b.G.Tiefensuche(rekursiv);
    b.G.TiefensucheMitStack(stapel);
    b.G.BreitensucheMitQueue(schlange);

    PruefeBaumkanten(b, rekursiv);
    PruefeBaumkanten(b, stapel);
    PruefeBaumkanten(b, schlange);
    // The stack variant must give the same order as the recursive one, so one expected sequence
    // serves both.
    PRUEFE(GleicheEintraege(rekursiv, stapel));
    PRUEFE(GleicheEintraege(rekursiv, ErwarteteTiefensuche(b)));
    PRUEFE(GleicheEintraege(schlange, ErwarteteBreitensuche(b)));

    PruefeFolgentext(Ergebnistext("tiefensuche", b.G), ", ", rekursiv);
    PruefeFolgentext(Ergebnistext("tiefensuche-stack", b.G), ", ", stapel);
    PruefeFolgentext(Ergebnistext("breitensuche", b.G), ", ", schlange);
}

} // namespace fuzzpruefung
