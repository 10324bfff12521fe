#include "graph/U_Graph.h"

TGraph::TGraph() : KnotenAnzahl(0), KantenAnzahl(0)
{
    Knoten.fill(' ');
    Kanten.fill(TKante{' ', ' ', Unendlich});
}

void TGraph::Adjazenzmatrix(TAdjazenzmatrix &M) const
{
    for (int i = 1; i <= MaxKnoten; ++i) {
        for (int j = 1; j <= MaxKnoten; ++j) {
            M[i][j] = (i == j) ? 0 : Unendlich;
            for (int k = 1; k <= KantenAnzahl; ++k) {
                const TKante &e = Kanten[k];
                if ((e.Von == Knoten[i] && e.Nach == Knoten[j])
                    || (e.Nach == Knoten[i] && e.Von == Knoten[j]))
                    M[i][j] = e.Gewicht;
            }
        }
    }
}
