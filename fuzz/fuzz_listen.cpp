// Arbitrary bytes as the edit buffer of the window: the text of the node list, a 0 byte, the text
// of the edge list, a 0 byte and the text typed into the Dijkstra box (each part may be missing).
// The lists are built into a graph the way the window does it, and every command runs on it.
// The window only hands over valid UTF-8, but the command layer must cope with any bytes.

#include "befehle/Editierpuffer.h"
#include "datei/Zeichensatz.h"
#include "fuzz/Eingabe.h"
#include "fuzz/Pruefungen.h"
#include "fuzz/grund/Eigenschaft.h"
#include "fuzz/grund/Fehlerpruefung.h"
#include "fuzz/grund/Latin1.h"
#include "graph/Fehler.h"
#include "graph/Umwandlung.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace fuzzpruefung;

namespace {

/// The graph holds what the lists say: one node per node line named by its first character, one
/// edge per edge line with Von, Nach and the weight text from the fourth character on.
void PruefeAufbau(const befehle::Editierpuffer &puffer, const TGraph &graph)
{
    PRUEFE(graph.KnotenAnzahl == static_cast<int>(puffer.Knoten.size()));
    PRUEFE(graph.KantenAnzahl == static_cast<int>(puffer.Kanten.size()));
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        PRUEFE(puffer.Knoten[static_cast<std::size_t>(i - 1)].starts_with(Name(graph.Knoten[i])));
    for (int k = 1; k <= graph.KantenAnzahl; ++k) {
        const std::vector<std::string> zeichen = Utf8Zeichen(puffer.Kanten[static_cast<std::size_t>(k - 1)]);
        const TKante &kante = graph.Kanten[k];
        PRUEFE(zeichen.size() >= 1 ? zeichen[0] == Name(kante.Von) : kante.Von == ' ');
        PRUEFE(zeichen.size() >= 2 ? zeichen[1] == Name(kante.Nach) : kante.Nach == ' ');
        std::string gewichtText;
        for (std::size_t z = 3; z < zeichen.size(); ++z)
            gewichtText += zeichen[z];
        PRUEFE(LiesGanzzahl(gewichtText) == kante.Gewicht);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    std::string_view rest(reinterpret_cast<const char *>(daten), groesse);
    bool weiter = false;
    const std::string_view knotenText = NaechsterTeil(rest, weiter);
    const std::string_view kantenText = NaechsterTeil(rest, weiter);
    const bool mitStart = weiter;
    const std::string_view startText = rest;

    befehle::Editierpuffer puffer { befehle::ZeilenAusText(knotenText), befehle::ZeilenAusText(kantenText) };
    PruefeZeilen(knotenText, puffer.Knoten);
    PruefeZeilen(kantenText, puffer.Kanten);

    std::unique_ptr<TGraph> graph;
    try {
        graph = befehle::GraphAusMemos(puffer);
    } catch (const Fehler &fehler) {
        PruefeFehler(fehler);
        if (puffer.Knoten.size() > MaxKnoten || puffer.Kanten.size() > MaxKanten)
            PRUEFE(dynamic_cast<const EingabeFehler *>(&fehler) != nullptr);
        return 0;
    }
    PRUEFE(graph != nullptr);
    PruefeGraph(*graph);
    PruefeAufbau(puffer, *graph);

    // The lines that show the graph build the same graph again, and show it the same way.
    const befehle::Editierpuffer gezeigt = befehle::GraphInMemos(*graph);
    const std::unique_ptr<TGraph> wieder = befehle::GraphAusMemos(gezeigt);
    PRUEFE(GleicheGraphen(*graph, *wieder));
    PRUEFE(befehle::GraphInMemos(*wieder) == gezeigt);

    std::vector<std::string> starttexte { "1" };
    if (mitStart)
        starttexte.emplace_back(startText);
    PruefeAlleBefehle(*graph, starttexte);
    return 0;
}
