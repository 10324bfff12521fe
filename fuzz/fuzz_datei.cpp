// Arbitrary bytes as a graph text file. A file that reads shows in the lists, the lists build the
// same graph, every command runs on it, and the file written for it reads back to the same bytes.

#include "befehle/Editierpuffer.h"
#include "fuzz/Pruefungen.h"
#include "graph/Fehler.h"
#include "graph/U_Graph.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

using namespace fuzzpruefung;

namespace {

/// The graph read from `inhalt`, or the message of the error that reading raised.
struct Gelesen
{
    std::optional<TGraph> graph;
    std::string meldung;
};

Gelesen Lies(std::string_view inhalt)
{
    Gelesen gelesen;
    TGraph graph;
    try {
        graph.LadeAusText(inhalt);
    } catch (const Fehler &fehler) {
        PruefeFehler(fehler);
        gelesen.meldung = fehler.what();
        return gelesen;
    }
    gelesen.graph = graph;
    return gelesen;
}

/// The same bytes with every carriage return and line feed pair written as a line feed alone.
std::string NurZeilenvorschub(std::string_view inhalt)
{
    std::string text;
    for (std::size_t i = 0; i < inhalt.size(); ++i)
        if (!(inhalt[i] == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n'))
            text += inhalt[i];
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const std::string_view inhalt(reinterpret_cast<const char *>(daten), groesse);
    const Gelesen gelesen = Lies(inhalt);

    // Line feeds alone read exactly like carriage return and line feed.
    const Gelesen ohneCr = Lies(NurZeilenvorschub(inhalt));
    PRUEFE(gelesen.graph.has_value() == ohneCr.graph.has_value());
    PRUEFE(gelesen.meldung == ohneCr.meldung);
    if (!gelesen.graph)
        return 0;
    const TGraph &graph = *gelesen.graph;
    PRUEFE(GleicheGraphen(graph, *ohneCr.graph));
    PruefeGraph(graph);

    // The file written for the graph reads back to the same graph and the same bytes.
    const std::string text = graph.AlsText();
    TGraph nochmal;
    nochmal.LadeAusText(text);
    PRUEFE(GleicheGraphen(graph, nochmal));
    PRUEFE(nochmal.AlsText() == text);

    // "Öffnen..." shows the graph in the lists; every command then builds it from there.
    const befehle::Editierpuffer puffer = befehle::GraphInMemos(graph);
    const std::unique_ptr<TGraph> ausListen = befehle::GraphAusMemos(puffer);
    PRUEFE(GleicheGraphen(graph, *ausListen));
    PRUEFE(befehle::GraphInMemos(*ausListen) == puffer);

    PruefeAlleBefehle(
        *ausListen, { "1", std::to_string(graph.KnotenAnzahl), std::to_string(graph.KnotenAnzahl + 1) });
    return 0;
}
