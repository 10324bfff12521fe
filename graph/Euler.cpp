#include "graph/U_Graph.h"

#include <array>
#include <cassert>
#include <numeric>

namespace {

/// The slot of a node name in the tables indexed by character value.
std::size_t Platz(char name)
{
    return static_cast<unsigned char>(name);
}

/// Whether an edge meets the node of this name.
bool Beruehrt(const TKante &kante, char name)
{
    return kante.Von == name || kante.Nach == name;
}

} // namespace

bool TGraph::ExistiertEulerkreis() const
{
    assert(KantenAnzahl >= 0 && KantenAnzahl <= MaxKanten);

    // Degrees and the pieces of the graph are kept per name, not per node number: an edge whose
    // ends are no listed node still belongs to the trail.
    std::array<int, 256> grad {};
    std::array<std::size_t, 256> vertreter {};
    std::iota(vertreter.begin(), vertreter.end(), std::size_t { 0 });
    auto wurzel = [&vertreter](std::size_t x) {
        while (vertreter[x] != x) {
            vertreter[x] = vertreter[vertreter[x]];
            x = vertreter[x];
        }
        return x;
    };

    for (int k = 1; k <= KantenAnzahl; ++k) {
        const std::size_t von = Platz(Kanten[k].Von);
        const std::size_t nach = Platz(Kanten[k].Nach);
        ++grad[von]; // a loop adds two to its node, one per end
        ++grad[nach];
        vertreter[wurzel(von)] = wurzel(nach);
    }

    for (int g : grad)
        if (g % 2 != 0)
            return false;

    // Every edge end must lie in the piece of the first edge.
    for (int k = 2; k <= KantenAnzahl; ++k)
        if (wurzel(Platz(Kanten[k].Von)) != wurzel(Platz(Kanten[1].Von)))
            return false;
    return true;
}

void TGraph::FindeEulerkreis(TKantenfolge &Weg) const
{
    Weg.Anzahl = 0;
    if (KantenAnzahl == 0 || !ExistiertEulerkreis())
        return;

    // The walk begins at the first node, or at the first edge when no edge meets that node (an
    // isolated first node, or an empty node list whose blank slot no edge names).
    char aktuell = Knoten[1];
    bool beruehrt = false;
    for (int k = 1; k <= KantenAnzahl; ++k)
        beruehrt = beruehrt || Beruehrt(Kanten[k], aktuell);
    if (!beruehrt)
        aktuell = Kanten[1].Von;

    TFeld<bool, MaxKanten> benutzt;
    benutzt.fill(false);
    int offen = KantenAnzahl;

    // On a connected graph of even degrees the walk takes KantenAnzahl steps, and between two
    // steps fewer rotations than there are entries; the bound only guards against a fault.
    const int grenze = KantenAnzahl * (KantenAnzahl + 1);
    for (int runde = 0; offen > 0; ++runde) {
        if (runde >= grenze) {
            assert(!"Euler walk exceeded its bound");
            Weg.Anzahl = 0;
            return;
        }

        int gewaehlt = 0;
        for (int j = 1; j <= KantenAnzahl; ++j)
            if (!benutzt[j] && Beruehrt(Kanten[j], aktuell))
                gewaehlt = j;

        if (gewaehlt != 0) {
            TKante &eintrag = Weg.Kanten[++Weg.Anzahl];
            eintrag.Von = aktuell;
            const TKante &kante = Kanten[gewaehlt];
            aktuell = (kante.Nach != aktuell) ? kante.Nach : kante.Von;
            eintrag.Nach = aktuell;
            benutzt[gewaehlt] = true;
            --offen;
        } else {
            // Stuck: the entries form a closed trail ending here. Move its beginning one node on.
            if (Weg.Anzahl == 0) {
                assert(!"Euler walk stuck before its first step");
                return;
            }
            const TKante erster = Weg.Kanten[1];
            for (int i = 1; i < Weg.Anzahl; ++i)
                Weg.Kanten[i] = Weg.Kanten[i + 1];
            Weg.Kanten[Weg.Anzahl] = erster;
            aktuell = erster.Nach;
        }
    }
}
