/*
 * Grows a minimum spanning tree from node 1: each round adds the edge that KommtVor ranks first
 * among those leading from the tree to a node outside, until none is left. The tree thus covers
 * only the piece of the graph that holds node 1, so a separate pass over the whole matrix numbers
 * the pieces. An observer only receives records of these steps and does not influence the choice.
 */
#include "graph/U_Graph.h"

#include "graph/Ablauf.h"
#include "graph/Spannbaum.h"
#include "graph/Zerlegung.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

void TGraph::PrimSpannbaum(TSpannbaum &Baum, TAblaufBeobachter *Beobachter) const
{
    const int n = KnotenAnzahl;
    TAdjazenzmatrix m;
    if (!BeginneSpannbaum(*this, Baum, m))
        return;

    TFeld<bool, MaxKnoten> imBaum {};
    imBaum[1] = true;

    TSpannbaumschritt schritt;
    // The edges from the tree to the nodes outside, in the order of choice.
    const auto kandidaten = [&] {
        std::vector<TMatrixKante> liste;
        for (int u = 1; u <= n; ++u)
            for (int v = 1; v <= n; ++v)
                if (imBaum[u] && !imBaum[v] && IstNachbargewicht(m[u][v]))
                    liste.push_back(TMatrixKante { u, v, m[u][v] });
        // The same order as the choice below, so the first candidate is the edge that the next
        // round takes.
        std::sort(liste.begin(), liste.end(), KommtVor);
        return liste;
    };
    if (Beobachter != nullptr) {
        schritt.Art = TSpannbaumart::PrimStart;
        schritt.Knoten = 1;
        schritt.Folge = { 1 };
        schritt.Kandidaten = kandidaten();
        schritt.Kosten = 0;
        Beobachter->Schritt(schritt);
    }

    for (;;) {
        TMatrixKante beste;
        for (int u = 1; u <= n; ++u) {
            if (!imBaum[u])
                continue;
            for (int v = 1; v <= n; ++v) {
                const TMatrixKante kante { u, v, m[u][v] };
                // Von == 0 means no edge found yet, since nodes count from 1. At equal weight,
                // edge 1-4 beats 2-3 because (1, 4) is the lower pair.
                if (!imBaum[v] && IstNachbargewicht(kante.Gewicht)
                    && (beste.Von == 0 || KommtVor(kante, beste)))
                    beste = kante;
            }
        }
        if (beste.Von == 0)
            break;
        imBaum[beste.Nach] = true;
        Baum.Weg.Kanten[++Baum.Weg.Anzahl] = TKante { Knoten[beste.Von], Knoten[beste.Nach], beste.Gewicht };
        Baum.Gewicht += beste.Gewicht;
        if (Beobachter != nullptr) {
            schritt.Art = TSpannbaumart::PrimKante;
            schritt.Knoten = beste.Nach;
            schritt.Von = beste.Von;
            schritt.Nach = beste.Nach;
            schritt.Gewicht = beste.Gewicht;
            schritt.Folge.push_back(beste.Nach);
            // Collected after beste.Nach joined the tree: edges leading to it drop out, its own
            // edges to outside nodes appear.
            schritt.Kandidaten = kandidaten();
            schritt.Kosten = Baum.Gewicht;
            Beobachter->Schritt(schritt);
        }
    }

    // The pieces of the whole graph, for the nodes that the tree does not reach.
    TZerlegung teile(n);
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (IstNachbargewicht(m[i][j]))
                teile.Vereinige(i, j);
    teile.Nummeriere(Baum);

    if (Beobachter != nullptr) {
        // A record of its own: the end names no edge and no node, only the tree and its weight.
        TSpannbaumschritt schluss;
        schluss.Art = TSpannbaumart::PrimEnde;
        schluss.Folge = std::move(schritt.Folge);
        schluss.Kandidaten = std::move(schritt.Kandidaten);
        schluss.Kosten = schritt.Kosten;
        schluss.Anzahl = Baum.Teile;
        // With 5 nodes and a piece of 3 around node 1, the tree has 2 edges, not 4, so Ja is
        // false.
        schluss.Ja = Baum.Weg.Anzahl == n - 1;
        Beobachter->Schritt(schluss);
    }
}
