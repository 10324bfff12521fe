// Arbitrary bytes as the options of "graphen-cli aufgabe", one argument per 0-separated part (at
// most 16). An option text that is read yields a wish; the wish, with its seed or seed 1, yields an
// exercise graph or an EingabeFehler, and nothing else is thrown. A graph has the wished counts
// and property as the program's own operations see it: its nodes, edge lines and weights in range,
// connected when a property is asked for, an Euler circuit through every node or none, a Hamilton
// circuit or none, a single lightest round trip when one is asked for, and loops and parallel lines
// only where they are allowed. libFuzzer's time limit bounds each wish.

#include "aufgabe/Aufgabe.h"
#include "befehle/Aufgabe.h"
#include "fuzz/Eingabe.h"
#include "fuzz/Pruefungen.h"
#include "fuzz/grund/Eigenschaft.h"
#include "graph/Fehler.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace fuzzpruefung;

namespace {

bool IstEingabeFehler(const Fehler &fehler)
{
    return dynamic_cast<const EingabeFehler *>(&fehler) != nullptr && fehler.what()[0] != '\0';
}

void PruefeAufgabe(const TAufgabenwunsch &w, const TGraph &g)
{
    PruefeGraph(g);
    PRUEFE(g.KnotenAnzahl == w.Knoten);
    PRUEFE(w.KantenVon <= g.KantenAnzahl && g.KantenAnzahl <= w.KantenBis);
    for (int i = 1; i <= g.KnotenAnzahl; ++i)
        PRUEFE(g.Knoten[i] == static_cast<char>('A' + i - 1));
    for (int k = 1; k <= g.KantenAnzahl; ++k) {
        const TKante &kante = g.Kanten[k];
        PRUEFE(w.GewichtVon <= kante.Gewicht && kante.Gewicht <= w.GewichtBis);
        PRUEFE(kante.Von >= 'A' && kante.Von < 'A' + w.Knoten && kante.Nach >= 'A'
            && kante.Nach < 'A' + w.Knoten);
        PRUEFE(w.Schleifen || kante.Von != kante.Nach);
        for (int j = 1; j < k && !w.Parallel; ++j)
            PRUEFE(!g.Kanten[j].Verbindet(kante.Von, kante.Nach));
    }

    if (w.Art != TEigenschaft::Keine) {
        TKantenfolge baum;
        g.Tiefensuche(baum);
        // A search from node 1 of a connected graph takes a tree edge to every other node, and
        // only later trees start elsewhere.
        std::vector<bool> erreicht(static_cast<std::size_t>(g.KnotenAnzahl) + 1, false);
        erreicht[1] = true;
        for (int k = 1; k <= baum.Anzahl; ++k)
            erreicht[static_cast<std::size_t>(baum.Kanten[k].Nach - 'A' + 1)] = true;
        for (int i = 1; i <= g.KnotenAnzahl; ++i)
            PRUEFE(erreicht[static_cast<std::size_t>(i)]);
    }
    if (w.Art == TEigenschaft::Eulersch) {
        PRUEFE(g.ExistiertEulerkreis());
        for (int i = 1; i <= g.KnotenAnzahl; ++i) {
            bool beruehrt = false;
            for (int k = 1; k <= g.KantenAnzahl; ++k)
                beruehrt = beruehrt || g.Kanten[k].Von == g.Knoten[i] || g.Kanten[k].Nach == g.Knoten[i];
            PRUEFE(beruehrt);
        }
    }
    if (w.Art == TEigenschaft::NichtEulersch)
        PRUEFE(!g.ExistiertEulerkreis());
    TKantenfolge kreis;
    g.Hamiltonkreis(kreis);
    if (w.Art == TEigenschaft::Hamiltonsch || w.Eindeutig)
        PRUEFE(kreis.Anzahl == g.KnotenAnzahl);
    if (w.Art == TEigenschaft::NichtHamiltonsch)
        PRUEFE(kreis.Anzahl == 0);
    if (w.Eindeutig)
        PRUEFE(AnzahlLeichtesterRundreisen(g) == 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    std::string_view rest(reinterpret_cast<const char *>(daten), groesse);
    std::vector<std::string> argumente;
    while (!rest.empty() && argumente.size() < 16)
        argumente.emplace_back(NaechsterTeil(rest));

    std::optional<befehle::Aufgabenaufruf> aufruf;
    try {
        aufruf = befehle::LiesAufgabenaufruf(argumente);
    } catch (const Fehler &fehler) {
        PRUEFE(IstEingabeFehler(fehler));
        return 0;
    }
    if (!aufruf)
        return 0;

    const std::uint64_t seed = aufruf->Seed.value_or(1);
    TGraph graph;
    try {
        graph = ErzeugeAufgabe(aufruf->Wunsch, seed);
    } catch (const Fehler &fehler) {
        PRUEFE(IstEingabeFehler(fehler));
        // The file text refuses the same wish with the same message.
        bool gleich = false;
        try {
            befehle::Aufgabentext(aufruf->Wunsch, seed);
        } catch (const Fehler &auchSo) {
            gleich = std::string(auchSo.what()) == fehler.what();
        }
        PRUEFE(gleich);
        return 0;
    }
    PruefeAufgabe(aufruf->Wunsch, graph);
    // The same wish and seed give the same graph, and its file reads back as it.
    PRUEFE(GleicheGraphen(graph, ErzeugeAufgabe(aufruf->Wunsch, seed)));
    TGraph gelesen;
    gelesen.LadeAusText(befehle::Aufgabentext(aufruf->Wunsch, seed));
    PRUEFE(GleicheGraphen(graph, gelesen));
    return 0;
}
