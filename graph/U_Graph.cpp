/*
 * Builds the empty graph and derives a symmetric weight matrix from the edge list by comparing
 * names, so nodes that share a name get the same edges.
 */
#include "graph/U_Graph.h"

#include "graph/Umwandlung.h"

std::string TKante::Zeile() const
{
    return std::string { Von, Nach, ',' } + IntToStr(Gewicht);
}

TGraph::TGraph()
    : KnotenAnzahl(0)
    , KantenAnzahl(0)
{
    Knoten.fill(' ');
    Kanten.fill(TKante { ' ', ' ', Unendlich });
}

void TGraph::Adjazenzmatrix(TAdjazenzmatrix &M) const
{
    for (int i = 1; i <= MaxKnoten; ++i) {
        for (int j = 1; j <= MaxKnoten; ++j) {
            M[i][j] = (i == j) ? 0 : Unendlich;
            for (int k = 1; k <= KantenAnzahl; ++k) {
                // A loop line replaces the diagonal 0 with its weight.
                if (Kanten[k].Verbindet(Knoten[i], Knoten[j]))
                    M[i][j] = Kanten[k].Gewicht;
            }
        }
    }
}
