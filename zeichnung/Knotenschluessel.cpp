/*
 * Builds a node's key by counting its name among the nodes up to and including itself.
 */
#include "zeichnung/Knotenschluessel.h"

#include <cassert>

namespace zeichnung {

Knotenschluessel SchluesselVon(const TGraph &graph, int nummer)
{
    assert(nummer >= 1 && nummer <= graph.KnotenAnzahl);
    Knotenschluessel schluessel { graph.Knoten[nummer], 0 };
    // With names A, B, A, node 3 gets A and 2.
    for (int i = 1; i <= nummer; ++i)
        if (graph.Knoten[i] == schluessel.Name)
            ++schluessel.Vorkommen;
    return schluessel;
}

} // namespace zeichnung
