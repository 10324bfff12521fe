#include "graph/U_Graph.h"

#include "graph/Ablauf.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <numeric>
#include <vector>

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

/// The number of the first node of this name, 0 when the node list has none.
std::int32_t Nummer(const TGraph &g, char name)
{
    for (int i = 1; i <= g.KnotenAnzahl; ++i)
        if (g.Knoten[i] == name)
            return i;
    return 0;
}

} // namespace

bool TGraph::ExistiertEulerkreis(TAblaufBeobachter *Beobachter) const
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

    bool gerade = true;
    for (int g : grad)
        gerade = gerade && g % 2 == 0;
    if (!gerade && Beobachter == nullptr)
        return false;

    // Every edge end must lie in the piece of the first edge. A trace names every edge apart.
    bool zusammen = true;
    std::vector<std::int32_t> getrennt;
    for (int k = 2; k <= KantenAnzahl; ++k) {
        if (wurzel(Platz(Kanten[k].Von)) != wurzel(Platz(Kanten[1].Von))) {
            zusammen = false;
            if (Beobachter == nullptr)
                break;
            getrennt.push_back(k);
        }
    }
    const bool existiert = gerade && zusammen;

    if (Beobachter != nullptr) {
        TAblaufSchritt schritt;
        std::vector<char> ungerade;
        auto meldeGrad = [&](std::int32_t nummer, char name) {
            schritt.Art = TSchrittArt::EulerGrad;
            schritt.Knoten = nummer;
            schritt.Name = name;
            schritt.Grad = grad[Platz(name)];
            if (schritt.Grad % 2 != 0 && std::find(ungerade.begin(), ungerade.end(), name) == ungerade.end())
                ungerade.push_back(name);
            Beobachter->Schritt(schritt);
        };
        for (int i = 1; i <= KnotenAnzahl; ++i)
            meldeGrad(i, Knoten[i]);
        // Edge ends outside the node list count as well, each name once, in the order met.
        std::array<bool, 256> gemeldet {};
        for (int i = 1; i <= KnotenAnzahl; ++i)
            gemeldet[Platz(Knoten[i])] = true;
        for (int k = 1; k <= KantenAnzahl; ++k) {
            for (char name : { Kanten[k].Von, Kanten[k].Nach }) {
                if (!gemeldet[Platz(name)]) {
                    gemeldet[Platz(name)] = true;
                    meldeGrad(0, name);
                }
            }
        }

        schritt = TAblaufSchritt {};
        schritt.Art = TSchrittArt::EulerZusammenhang;
        schritt.Zusammen = zusammen;
        schritt.Ja = zusammen;
        schritt.Kantenzeilen = getrennt;
        Beobachter->Schritt(schritt);

        schritt.Art = TSchrittArt::EulerAntwort;
        schritt.Ja = existiert;
        schritt.Namen = ungerade;
        Beobachter->Schritt(schritt);
    }
    return existiert;
}

void TGraph::FindeEulerkreis(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const
{
    Weg.Anzahl = 0;
    if (KantenAnzahl == 0 || !ExistiertEulerkreis()) {
        if (Beobachter != nullptr) {
            TAblaufSchritt schritt;
            schritt.Art = TSchrittArt::EulerKeinKreis;
            schritt.Ja = KantenAnzahl == 0;
            if (KantenAnzahl > 0) {
                // The reasons, as the test gives them.
                TAblaufAufzeichnung pruefung;
                ExistiertEulerkreis(&pruefung);
                schritt.Namen = pruefung.Schritte.back().Namen;
                schritt.Zusammen = pruefung.Schritte.back().Zusammen;
                schritt.Kantenzeilen = pruefung.Schritte.back().Kantenzeilen;
            }
            Beobachter->Schritt(schritt);
        }
        return;
    }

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

    // With an observer, the edge line of every entry goes along with it, rotations included.
    TFeld<std::int32_t, MaxKanten> wegZeilen;
    auto melde = [&](TSchrittArt art, TAblaufSchritt schritt) {
        schritt.Art = art;
        schritt.Name = aktuell;
        schritt.Knoten = Nummer(*this, aktuell);
        for (int j = 1; j <= KantenAnzahl; ++j)
            if (!benutzt[j])
                schritt.Kantenzeilen.push_back(j);
        for (int i = 1; i <= Weg.Anzahl; ++i)
            schritt.Weg.push_back(TWegKante { wegZeilen[i], Weg.Kanten[i].Von, Weg.Kanten[i].Nach });
        Beobachter->Schritt(schritt);
    };
    if (Beobachter != nullptr)
        melde(TSchrittArt::EulerStart, {});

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
            if (Beobachter != nullptr) {
                wegZeilen[Weg.Anzahl] = gewaehlt;
                TAblaufSchritt schritt;
                schritt.Zeile = gewaehlt;
                schritt.VonName = eintrag.Von;
                schritt.NachName = eintrag.Nach;
                schritt.Von = Nummer(*this, eintrag.Von);
                schritt.Nach = Nummer(*this, eintrag.Nach);
                melde(TSchrittArt::EulerKante, std::move(schritt));
            }
        } else {
            // Stuck: the entries form a closed trail ending here. Move its beginning one node on.
            if (Weg.Anzahl == 0) {
                assert(!"Euler walk stuck before its first step");
                return;
            }
            const char stelle = aktuell;
            const TKante erster = Weg.Kanten[1];
            for (int i = 1; i < Weg.Anzahl; ++i)
                Weg.Kanten[i] = Weg.Kanten[i + 1];
            Weg.Kanten[Weg.Anzahl] = erster;
            aktuell = erster.Nach;
            if (Beobachter != nullptr) {
                const std::int32_t ersteZeile = wegZeilen[1];
                for (int i = 1; i < Weg.Anzahl; ++i)
                    wegZeilen[i] = wegZeilen[i + 1];
                wegZeilen[Weg.Anzahl] = ersteZeile;
                TAblaufSchritt schritt;
                schritt.StelleName = stelle;
                melde(TSchrittArt::EulerDrehung, std::move(schritt));
            }
        }
    }
}
