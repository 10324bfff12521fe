#include "graph/U_Graph.h"

#include "graph/Ablauf.h"
#include "graph/Spannbaum.h"
#include "graph/Zerlegung.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

void TGraph::KruskalSpannbaum(TSpannbaum &Baum, TAblaufBeobachter *Beobachter) const
{
    const int n = KnotenAnzahl;
    TAdjazenzmatrix m;
    if (!BeginneSpannbaum(*this, Baum, m))
        return;

    std::array<TMatrixKante, MaxKnoten *(MaxKnoten - 1) / 2> kanten {};
    std::size_t anzahl = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (IstNachbargewicht(m[i][j]))
                kanten[anzahl++] = TMatrixKante { i, j, m[i][j] };
    const auto ende = kanten.begin() + static_cast<std::ptrdiff_t>(anzahl);
    std::sort(kanten.begin(), ende, KommtVor);

    TZerlegung teile(n);
    TSpannbaumschritt schritt;
    if (Beobachter != nullptr) {
        schritt.Art = TSpannbaumart::KruskalSortiert;
        schritt.Kandidaten.assign(kanten.begin(), ende);
        schritt.Komponente = teile.Vertreter();
        schritt.Kosten = 0;
        Beobachter->Schritt(schritt);
    }

    // A tree of n nodes is complete with n - 1 edges; every later edge would close a circle.
    std::size_t e = 0;
    for (; e < anzahl && Baum.Weg.Anzahl < n - 1; ++e) {
        const TMatrixKante &kante = kanten[e];
        const bool genommen = teile.Vereinige(kante.Von, kante.Nach);
        if (genommen) {
            Baum.Weg.Kanten[++Baum.Weg.Anzahl]
                = TKante { Knoten[kante.Von], Knoten[kante.Nach], kante.Gewicht };
            Baum.Gewicht += kante.Gewicht;
        }
        if (Beobachter != nullptr) {
            schritt.Art = TSpannbaumart::KruskalKante;
            schritt.Anzahl = static_cast<std::int64_t>(e) + 1;
            schritt.Von = kante.Von;
            schritt.Nach = kante.Nach;
            schritt.Gewicht = kante.Gewicht;
            schritt.Ja = genommen;
            schritt.Kandidaten.erase(schritt.Kandidaten.begin());
            schritt.Komponente = teile.Vertreter();
            schritt.Kosten = Baum.Gewicht;
            Beobachter->Schritt(schritt);
        }
    }
    // Either every edge was examined or the tree spans all nodes: the pieces are the graph's.
    teile.Nummeriere(Baum);

    if (Beobachter != nullptr) {
        // A record of its own: the end names no edge, only the pieces and the edges left over.
        TSpannbaumschritt schluss;
        schluss.Art = TSpannbaumart::KruskalEnde;
        schluss.Kandidaten = std::move(schritt.Kandidaten);
        schluss.Anzahl = Baum.Teile;
        schluss.Ja = Baum.Teile == 1;
        schluss.Uebersprungen = static_cast<std::int64_t>(anzahl - e);
        schluss.Komponente = teile.Vertreter();
        schluss.Kosten = Baum.Gewicht;
        Beobachter->Schritt(schluss);
    }
}
