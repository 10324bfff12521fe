#include "graph/U_Graph.h"

#include <memory>

void TGraph::Adjazenzlisten(TAdjazenzlisten &Listen) const
{
    // Ends are matched by name, not by number: a loop on node u matches only for j = u and so
    // gives one entry, and nodes that share a name all get the edges at that name.
    for (int i = 1; i <= KnotenAnzahl; ++i) {
        Listen[i] = std::make_unique<TLinList>();
        TLinList &liste = *Listen[i];
        for (int j = 1; j <= KnotenAnzahl; ++j) {
            for (int k = 1; k <= KantenAnzahl; ++k) {
                const TKante &kante = Kanten[k];
                if ((Knoten[i] == kante.Von && Knoten[j] == kante.Nach)
                    || (Knoten[i] == kante.Nach && Knoten[j] == kante.Von))
                    // The cursor rests on the last entry, so this appends.
                    liste.InsertBehind(std::make_unique<TListenElement>(j, kante.Gewicht));
            }
        }
    }
}
