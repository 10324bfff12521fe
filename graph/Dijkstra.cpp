#include "graph/Ablauf.h"
#include "graph/Fehler.h"
#include "graph/U_Graph.h"

#include <cassert>
#include <cstdint>
#include <string>

void TGraph::Dijkstra(std::int32_t Start, TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const
{
    const int n = KnotenAnzahl;
    assert(n >= 0 && n <= MaxKnoten);
    Weg.Anzahl = 0;
    if (n == 0)
        return;
    if (Start < 1 || Start > n)
        throw EingabeFehler("Der Startknoten muss eine Zahl von 1 bis " + std::to_string(n) + " sein");

    TAdjazenzmatrix M;
    Adjazenzmatrix(M);

    // Distances are 64 bits wide so that a distance plus any 32-bit weight stays exact.
    TFeld<std::int64_t, MaxKnoten> Distanz;
    TFeld<std::int32_t, MaxKnoten> Vorgaenger;
    TFeld<bool, MaxKnoten> Fertig;
    for (int i = 1; i <= n; ++i) {
        Distanz[i] = Unendlich;
        Vorgaenger[i] = -1;
        Fertig[i] = false;
    }
    Distanz[Start] = 0;

    // The unsettled node of least distance below Unendlich, the lowest number among equals; -1
    // when there is none.
    auto NaechsterKnoten = [&]() {
        std::int64_t bester = Unendlich;
        int knoten = -1;
        for (int i = 1; i <= n; ++i) {
            if (Distanz[i] < bester && !Fertig[i]) {
                knoten = i;
                bester = Distanz[i];
            }
        }
        return knoten;
    };

    // One step per pass, with the table as the pass left it.
    auto melde = [&](TDijkstraart art, int durchgang, int knoten) {
        TDijkstraschritt schritt;
        schritt.Art = art;
        schritt.Anzahl = durchgang;
        schritt.Knoten = knoten;
        schritt.Distanz = Distanz;
        schritt.Vorgaenger = Vorgaenger;
        schritt.Fertig = Fertig;
        Beobachter->Schritt(schritt);
    };

    for (int durchgang = 1; durchgang <= n; ++durchgang) {
        const int d = NaechsterKnoten();
        if (d == -1) {
            if (Beobachter != nullptr)
                melde(TDijkstraart::DijkstraEnde, durchgang, 0);
            break; // every reachable node is settled
        }
        Fertig[d] = true;
        for (int j = 1; j <= n; ++j) {
            // A value of Unendlich or more is a missing edge, never a path.
            if (Fertig[j] || M[d][j] >= Unendlich)
                continue;
            const std::int64_t summe = Distanz[d] + M[d][j];
            if (summe < Distanz[j]) {
                Distanz[j] = summe;
                Vorgaenger[j] = d;
            }
        }
        if (Beobachter != nullptr)
            melde(TDijkstraart::DijkstraDurchgang, durchgang, d);
    }

    // A node keeps the predecessor -1 exactly when no path shorter than Unendlich reaches it.
    for (int i = 1; i <= n; ++i) {
        if (i == Start || Vorgaenger[i] == -1)
            continue;
        TKante &eintrag = Weg.Kanten[++Weg.Anzahl];
        eintrag.Von = Knoten[i];
        eintrag.Nach = Knoten[Vorgaenger[i]];
    }
}
