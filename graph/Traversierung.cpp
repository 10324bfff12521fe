#include "graph/U_Graph.h"

#include <cassert>
#include <memory>

// The three traversals share one frame: the weight matrix is built once, every node is marked
// visited the moment it is reached (so a loop never enters a result), and each node not yet
// reached starts a new tree, in ascending node number. Each tree edge is recorded as
// (name of the node it was reached from, name of the newly reached node) with the weight of the
// matrix cell between them.

namespace {

/// The neighbour test of the traversals: a weight strictly between 0 and Unendlich.
bool IstNachbar(const TAdjazenzmatrix &M, int k, int j)
{
    return 0 < M[k][j] && M[k][j] < Unendlich;
}

/// The lowest-numbered unvisited neighbour of k among 1..n, or 0 when there is none.
int ErsterOffenerNachbar(const TAdjazenzmatrix &M, const TFeld<bool, MaxKnoten> &besucht, int n,
                         int k)
{
    for (int j = 1; j <= n; ++j)
        if (!besucht[j] && IstNachbar(M, k, j))
            return j;
    return 0;
}

void HaengeAn(TKantenfolge &Weg, const TGraph &g, const TAdjazenzmatrix &M, int von, int nach)
{
    TKante &kante = Weg.Kanten[++Weg.Anzahl];
    kante.Von = g.Knoten[von];
    kante.Nach = g.Knoten[nach];
    kante.Gewicht = M[von][nach];
}

/// The node number of the element that a container lends; only TKnotenElement entries are stored.
std::int32_t KnotenNrVon(TElement *element)
{
    auto *knoten = dynamic_cast<TKnotenElement *>(element);
    assert(knoten != nullptr);
    return knoten->KnotenNr;
}

} // namespace

void TGraph::Tiefensuche(TKantenfolge &Weg) const
{
    const int n = KnotenAnzahl;
    TAdjazenzmatrix M;
    Adjazenzmatrix(M);
    TFeld<bool, MaxKnoten> besucht;
    besucht.fill(false);
    TKantenfolge ergebnis;
    ergebnis.Anzahl = 0;

    // Each j is tested when the scan reaches it, so nodes reached by deeper calls meanwhile are
    // skipped. The recursion nests at most n deep.
    auto besuche = [&](auto &selbst, int k) -> void {
        for (int j = 1; j <= n; ++j) {
            if (!besucht[j] && IstNachbar(M, k, j)) {
                HaengeAn(ergebnis, *this, M, k, j);
                besucht[j] = true;
                selbst(selbst, j);
            }
        }
    };

    for (int i = 1; i <= n; ++i) {
        if (!besucht[i]) {
            besucht[i] = true;
            besuche(besuche, i);
        }
    }
    Weg = ergebnis;
}

void TGraph::TiefensucheMitStack(TKantenfolge &Weg) const
{
    const int n = KnotenAnzahl;
    TAdjazenzmatrix M;
    Adjazenzmatrix(M);
    TFeld<bool, MaxKnoten> besucht;
    besucht.fill(false);
    Weg.Anzahl = 0;
    TStack offen;

    // The top stays on the stack until it has no unvisited neighbour left, and each iteration
    // takes exactly one neighbour: the same order as the recursive search.
    for (int i = 1; i <= n; ++i) {
        if (besucht[i])
            continue;
        besucht[i] = true;
        offen.Push(std::make_unique<TKnotenElement>(i));
        while (!offen.IsEmpty()) {
            const int k = KnotenNrVon(offen.Top());
            const int j = ErsterOffenerNachbar(M, besucht, n, k);
            if (j != 0) {
                offen.Push(std::make_unique<TKnotenElement>(j));
                HaengeAn(Weg, *this, M, k, j);
                besucht[j] = true;
            } else {
                offen.Pop();
            }
        }
    }
}

void TGraph::BreitensucheMitQueue(TKantenfolge &Weg) const
{
    const int n = KnotenAnzahl;
    TAdjazenzmatrix M;
    Adjazenzmatrix(M);
    TFeld<bool, MaxKnoten> besucht;
    besucht.fill(false);
    Weg.Anzahl = 0;
    TQueue offen;

    // The front stays in the queue until all its unvisited neighbours have been appended, so the
    // tree edges out of one node come together and nodes are expanded in the order reached.
    for (int i = 1; i <= n; ++i) {
        if (besucht[i])
            continue;
        besucht[i] = true;
        offen.Enqueue(std::make_unique<TKnotenElement>(i));
        while (!offen.IsEmpty()) {
            const int k = KnotenNrVon(offen.Front());
            const int j = ErsterOffenerNachbar(M, besucht, n, k);
            if (j != 0) {
                offen.Enqueue(std::make_unique<TKnotenElement>(j));
                HaengeAn(Weg, *this, M, k, j);
                besucht[j] = true;
            } else {
                offen.Dequeue();
            }
        }
    }
}
