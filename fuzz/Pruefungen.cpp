/*
 * Holds the checks that fuzz targets share: a graph's counts and unused slots, the equality of two
 * graphs, the splitting of a text into lines, and the run of all commands. That run tests the
 * graph record first, then hands one Bild of it to each group of checks, and finally compares the
 * graph with a copy taken beforehand.
 */
#include "fuzz/Pruefungen.h"

#include "fuzz/grund/Eigenschaft.h"
#include "fuzz/orakel/Orakel.h"

#include "befehle/Texte.h"

#include <cstddef>

namespace fuzzpruefung {

void PruefeGraph(const TGraph &graph)
{
    // The counts give the loops below their first index, so their range is tested first.
    PRUEFE(graph.KnotenAnzahl >= 0 && graph.KnotenAnzahl <= MaxKnoten);
    PRUEFE(graph.KantenAnzahl >= 0 && graph.KantenAnzahl <= MaxKanten);
    for (int i = graph.KnotenAnzahl + 1; i <= MaxKnoten; ++i)
        PRUEFE(graph.Knoten[i] == ' ');
    for (int k = graph.KantenAnzahl + 1; k <= MaxKanten; ++k)
        PRUEFE(graph.Kanten[k] == TKante {});
}

bool GleicheGraphen(const TGraph &a, const TGraph &b)
{
    return a.KnotenAnzahl == b.KnotenAnzahl && a.KantenAnzahl == b.KantenAnzahl && a.Knoten == b.Knoten
        && a.Kanten == b.Kanten;
}

void PruefeZeilen(std::string_view text, const befehle::Zeilen &zeilen)
{
    std::string normal;
    std::size_t umbrueche = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // A pair counts as one break: "a\r\nb" has one, while "a\n\rb" has two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            normal += '\n';
            ++umbrueche;
        } else {
            normal += text[i];
        }
    }
    const bool endetOffen = !normal.empty() && normal.back() != '\n';
    if (!endetOffen && !normal.empty())
        normal.pop_back();

    // A break closes a line, and text after the last break is one more: "a\nb" and "a\nb\n" both
    // give 2 lines, "\n" gives one empty line and an empty text none.
    PRUEFE(zeilen.size() == umbrueche + (endetOffen ? 1 : 0));
    for (const std::string &zeile : zeilen)
        PRUEFE(zeile.find_first_of("\r\n") == std::string::npos);
    PRUEFE(befehle::TextAusZeilen(zeilen) == normal);
}

void PruefeAlleBefehle(const TGraph &graph, const std::vector<std::string> &starttexte)
{
    PruefeGraph(graph);
    // Must be copied before the checks run, or a change they make to the graph would go unnoticed.
    const TGraph vorher = graph;
    const Bild b(graph);

    PruefeMatrixAnsicht(b);
    PruefeListenAnsicht(b);
    PruefeEuler(b);
    PruefeTraversierungen(b);
    PruefeKreise(b);
    PruefeDijkstra(b, starttexte);
    PruefeAblaeufe(b, starttexte);

    PRUEFE(GleicheGraphen(graph, vorher));
}

} // namespace fuzzpruefung
