// Arbitrary bytes as a graph and a student's answer: the text of the node list, a 0 byte, the text
// of the edge list, a 0 byte, the start text for Dijkstra, a 0 byte and the answer (each part may
// be missing). Every command with a box result checks the answer, in both orders of neighbours,
// and the program's own box text as an answer; clicks on every edge line write onto the answer.
// Checked: a verdict says "Richtig." exactly when it is correct and otherwise starts "Falsch: ",
// naming its first wrong entry by number and text; the entries before it are right, those after it
// unchecked; and the program's own result is always accepted where its names can be written.

#include "befehle/Antworteingabe.h"
#include "befehle/Antwortpruefung.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Texte.h"
#include "fuzz/Eingabe.h"
#include "fuzz/grund/Eigenschaft.h"
#include "fuzz/grund/Fehlerpruefung.h"
#include "graph/Fehler.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

using namespace fuzzpruefung;

namespace {

/// A verdict is well formed: its text agrees with Richtig, a wrong entry is named with its number
/// and text, and each entry's state fits the first wrong one.
void PruefeUrteil(const befehle::Urteil &urteil)
{
    PRUEFE(urteil.Richtig == urteil.Text.starts_with("Richtig."));
    PRUEFE(urteil.Richtig || urteil.Text.starts_with("Falsch: "));
    PRUEFE(!urteil.Richtig || urteil.ErsterFehler == 0);
    PRUEFE(urteil.ErsterFehler >= 0
        && urteil.ErsterFehler <= static_cast<std::int32_t>(urteil.Eintraege.size()));
    if (urteil.ErsterFehler > 0) {
        const auto &falsch = urteil.Eintraege[static_cast<std::size_t>(urteil.ErsterFehler - 1)];
        PRUEFE(urteil.Text.starts_with("Falsch: Eintrag " + std::to_string(urteil.ErsterFehler) + " ("
            + befehle::Zitat(falsch.Eintrag.Text) + "): "));
    }
    for (std::size_t i = 0; i < urteil.Eintraege.size(); ++i) {
        const auto nummer = static_cast<std::int32_t>(i) + 1;
        const befehle::Eintragsstand erwartet = urteil.ErsterFehler == 0 || nummer < urteil.ErsterFehler
            ? befehle::Eintragsstand::Richtig
            : nummer == urteil.ErsterFehler ? befehle::Eintragsstand::Falsch
                                            : befehle::Eintragsstand::Ungeprueft;
        PRUEFE(urteil.Eintraege[i].Stand == erwartet);
    }
}

/// Whether every name that the graph's entries can carry can be written in an answer: no
/// separator, no "=" and no character that the answer would read apart.
bool SchreibbareNamen(const TGraph &graph)
{
    const auto schreibbar
        = [](char c) { return std::string_view(",-; \t\r\n=").find(c) == std::string_view::npos; };
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        if (!schreibbar(graph.Knoten[i]))
            return false;
    for (int k = 1; k <= graph.KantenAnzahl; ++k)
        if (!schreibbar(graph.Kanten[k].Von) || !schreibbar(graph.Kanten[k].Nach))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    std::string_view rest(reinterpret_cast<const char *>(daten), groesse);
    const std::string_view knotenText = NaechsterTeil(rest);
    const std::string_view kantenText = NaechsterTeil(rest);
    const std::string startText(NaechsterTeil(rest));
    const std::string_view antwort = rest;

    const std::unique_ptr<TGraph> graph = GraphAusTexten(knotenText, kantenText);
    if (!graph)
        return 0;

    for (const befehle::Befehl &befehl : befehle::Befehle()) {
        if (!befehle::IstPruefbar(befehl.Art))
            continue;
        for (const std::string &start : { std::string("1"), startText }) {
            befehle::Befehlslauf lauf;
            try {
                lauf = befehle::FuehreAus(befehl, *graph, start);
            } catch (const Fehler &fehler) {
                // The check fails before any verdict exactly as the command does.
                PruefeFehler(fehler);
                bool gleich = false;
                try {
                    befehle::PruefeAntwort(befehl.Art, *graph, antwort, false, start);
                } catch (const Fehler &auchSo) {
                    gleich = std::string(auchSo.what()) == fehler.what();
                }
                PRUEFE(gleich);
                continue;
            }
            for (bool jede : { false, true }) {
                PruefeUrteil(befehle::PruefeAntwort(befehl.Art, *graph, antwort, jede, start));
                if (SchreibbareNamen(*graph)) {
                    const befehle::Urteil eigenes
                        = befehle::PruefeAntwort(befehl.Art, *graph, lauf.Text, jede, start);
                    PruefeUrteil(eigenes);
                    PRUEFE(eigenes.Richtig);
                }
            }
            std::string geklickt(antwort);
            for (int k = 1; k <= graph->KantenAnzahl; ++k)
                geklickt = befehle::MitKante(
                    befehl.Art, *graph, geklickt, graph->Kanten[k].Von, graph->Kanten[k].Nach, start);
            PruefeUrteil(befehle::PruefeAntwort(befehl.Art, *graph, geklickt, false, start));
        }
    }
    return 0;
}
