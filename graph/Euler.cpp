/*
 * Decides whether a graph has an Euler circuit and, if so, lists one as directed edges. Eulergrade
 * gathers degrees and connectivity, ExistiertEulerkreis reduces them to yes or no, and
 * FindeEulerkreis asks that question before it walks. The walk takes unused edges until it is
 * stuck, then rotates the closed trail until its end meets an unused edge again. Nodes are
 * identified by name throughout; their numbers serve only the reports. An observer receives copies
 * of the state and does not influence the result.
 */
#include "graph/U_Graph.h"

#include "graph/Ablauf.h"
#include "graph/Eulergrade.h"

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
    // Where char is signed, a code such as 0xE4 would be -28 and index outside the table; the cast
    // makes it 228.
    return static_cast<unsigned char>(name);
}

/// Whether an edge meets the node of this name.
bool Beruehrt(const TKante &kante, char name)
{
    return kante.Von == name || kante.Nach == name;
}

} // namespace

TEulergrade Eulergrade(const TGraph &graph)
{
    assert(graph.KantenAnzahl >= 0 && graph.KantenAnzahl <= MaxKanten);
    TEulergrade grade;
    // A union-find forest over all character values: each name starts as its own root, and names
    // joined by edges end up under one root.
    std::array<std::size_t, 256> vertreter {};
    std::iota(vertreter.begin(), vertreter.end(), std::size_t { 0 });
    auto wurzel = [&vertreter](std::size_t x) {
        while (vertreter[x] != x) {
            // Halves the path while climbing, which keeps later lookups short.
            vertreter[x] = vertreter[vertreter[x]];
            x = vertreter[x];
        }
        return x;
    };

    for (int k = 1; k <= graph.KantenAnzahl; ++k) {
        const std::size_t von = Platz(graph.Kanten[k].Von);
        const std::size_t nach = Platz(graph.Kanten[k].Nach);
        ++grade.Grad[von]; // a loop adds two to its node, one per end
        ++grade.Grad[nach];
        vertreter[wurzel(von)] = wurzel(nach);
    }

    // Every edge end must lie in the piece of the first edge.
    for (int k = 2; k <= graph.KantenAnzahl; ++k) {
        if (wurzel(Platz(graph.Kanten[k].Von)) != wurzel(Platz(graph.Kanten[1].Von))) {
            grade.Zusammen = false;
            grade.Getrennt.push_back(k);
        }
    }

    std::array<bool, 256> gesehen {};
    auto pruefe = [&](char name) {
        if (gesehen[Platz(name)])
            return;
        gesehen[Platz(name)] = true;
        if (grade.GradVon(name) % 2 != 0)
            grade.Ungerade.push_back(name);
    };
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        pruefe(graph.Knoten[i]);
    for (int k = 1; k <= graph.KantenAnzahl; ++k) {
        pruefe(graph.Kanten[k].Von);
        pruefe(graph.Kanten[k].Nach);
    }
    return grade;
}

char Eulerkreisstart(const TGraph &graph)
{
    for (int k = 1; k <= graph.KantenAnzahl; ++k)
        if (Beruehrt(graph.Kanten[k], graph.Knoten[1]))
            return graph.Knoten[1];
    return graph.Kanten[1].Von;
}

std::int32_t Knotennummer(const TGraph &graph, char name)
{
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        if (graph.Knoten[i] == name)
            return i;
    return 0;
}

// A graph without edges passes, having no odd name and no second piece. The answer must stay the
// last step reported, because FindeEulerkreis reads it from the end of a recording.
bool TGraph::ExistiertEulerkreis(TAblaufBeobachter *Beobachter) const
{
    const TEulergrade grade = Eulergrade(*this);
    const bool existiert = grade.Ungerade.empty() && grade.Zusammen;

    if (Beobachter != nullptr) {
        TEulerkreisschritt schritt;
        auto meldeGrad = [&](std::int32_t nummer, char name) {
            schritt.Art = TEulerkreisart::EulerGrad;
            schritt.Knoten = nummer;
            schritt.Name = name;
            schritt.Grad = grade.GradVon(name);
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

        // Clears the node, name and degree left by the last meldeGrad. The answer step below is
        // not reset, so it also carries Zusammen and Kantenzeilen.
        schritt = TEulerkreisschritt {};
        schritt.Art = TEulerkreisart::EulerZusammenhang;
        schritt.Zusammen = grade.Zusammen;
        schritt.Ja = grade.Zusammen;
        schritt.Kantenzeilen = grade.Getrennt;
        Beobachter->Schritt(schritt);

        schritt.Art = TEulerkreisart::EulerAntwort;
        schritt.Ja = existiert;
        schritt.Namen = grade.Ungerade;
        Beobachter->Schritt(schritt);
    }
    return existiert;
}

void TGraph::FindeEulerkreis(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const
{
    Weg.Anzahl = 0;
    if (KantenAnzahl == 0 || !ExistiertEulerkreis()) {
        if (Beobachter != nullptr) {
            TEulerkreisschritt schritt;
            schritt.Art = TEulerkreisart::EulerKeinKreis;
            // True tells the observer that there are simply no edges, false that the test failed.
            schritt.Ja = KantenAnzahl == 0;
            if (KantenAnzahl > 0) {
                // The reasons, as the test gives them.
                TAblaufAufzeichnung pruefung;
                ExistiertEulerkreis(&pruefung);
                const auto &antwort = std::get<TEulerkreisschritt>(pruefung.Schritte.back());
                schritt.Namen = antwort.Namen;
                schritt.Zusammen = antwort.Zusammen;
                schritt.Kantenzeilen = antwort.Kantenzeilen;
            }
            Beobachter->Schritt(schritt);
        }
        return;
    }

    char aktuell = Eulerkreisstart(*this);

    TFeld<bool, MaxKanten> benutzt;
    benutzt.fill(false);
    int offen = KantenAnzahl;

    // With an observer, the edge line of every entry goes along with it, rotations included.
    TFeld<std::int32_t, MaxKanten> wegZeilen;
    // Adds to the caller's step what the walk steps share: the current node, the unused edge lines
    // and the trail so far. Call it after the state has been updated.
    auto melde = [&](TEulerkreisart art, TEulerkreisschritt schritt) {
        schritt.Art = art;
        schritt.Name = aktuell;
        schritt.Knoten = Knotennummer(*this, aktuell);
        for (int j = 1; j <= KantenAnzahl; ++j)
            if (!benutzt[j])
                schritt.Kantenzeilen.push_back(j);
        for (int i = 1; i <= Weg.Anzahl; ++i)
            schritt.Weg.push_back(TWegKante { wegZeilen[i], Weg.Kanten[i].Von, Weg.Kanten[i].Nach });
        Beobachter->Schritt(schritt);
    };
    if (Beobachter != nullptr)
        melde(TEulerkreisart::EulerStart, {});

    // On a connected graph of even degrees the walk takes KantenAnzahl steps, and between two
    // steps fewer rotations than there are entries; the bound only guards against a fault.
    const int grenze = KantenAnzahl * (KantenAnzahl + 1);
    // A pass either takes one edge or rotates the trail by one entry, so both count towards the
    // bound.
    for (int runde = 0; offen > 0; ++runde) {
        if (runde >= grenze) {
            assert(false && "Euler walk exceeded its bound");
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
            // Leaves by the other end, whichever way the line is written: at A, line CA has Nach
            // equal to A, so the walk goes to C. A loop stays where it is.
            aktuell = (kante.Nach != aktuell) ? kante.Nach : kante.Von;
            eintrag.Nach = aktuell;
            benutzt[gewaehlt] = true;
            --offen;
            if (Beobachter != nullptr) {
                wegZeilen[Weg.Anzahl] = gewaehlt;
                TEulerkreisschritt schritt;
                schritt.Zeile = gewaehlt;
                schritt.VonName = eintrag.Von;
                schritt.NachName = eintrag.Nach;
                schritt.Von = Knotennummer(*this, eintrag.Von);
                schritt.Nach = Knotennummer(*this, eintrag.Nach);
                melde(TEulerkreisart::EulerKante, std::move(schritt));
            }
        } else {
            // Stuck: the entries form a closed trail ending here. Move its beginning one node on.
            if (Weg.Anzahl == 0) {
                assert(false && "Euler walk stuck before its first step");
                return;
            }
            const char stelle = aktuell;
            const TKante erster = Weg.Kanten[1];
            for (int i = 1; i < Weg.Anzahl; ++i)
                Weg.Kanten[i] = Weg.Kanten[i + 1];
            Weg.Kanten[Weg.Anzahl] = erster;
            // The rotated trail now ends with the old first edge, so the walk resumes at that
            // edge's far end.
            aktuell = erster.Nach;
            if (Beobachter != nullptr) {
                // The line numbers must turn together with the entries, or melde would pair edges
                // with the wrong lines.
                const std::int32_t ersteZeile = wegZeilen[1];
                for (int i = 1; i < Weg.Anzahl; ++i)
                    wegZeilen[i] = wegZeilen[i + 1];
                wegZeilen[Weg.Anzahl] = ersteZeile;
                TEulerkreisschritt schritt;
                // The node where the walk got stuck; melde reports the new end, already in
                // aktuell, as Name.
                schritt.StelleName = stelle;
                melde(TEulerkreisart::EulerDrehung, std::move(schritt));
            }
        }
    }
}
