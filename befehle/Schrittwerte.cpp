/*
 * Formats node names, distances, predecessors, costs and node pieces as UTF-8 text. The functions
 * keep no state; sentinel values are replaced by words or signs before a number is converted or a
 * name looked up. Knotenname is the base for the texts that name nodes, and TeileText joins what
 * TeilTexte groups.
 */
#include "befehle/Schrittwerte.h"

#include "datei/Zeichensatz.h"
#include "graph/Umwandlung.h"

#include <cassert>

namespace befehle {

std::string Knotenname(const TGraph &graph, int nummer)
{
    // The assertion checks against the array limit, not KnotenAnzahl, so keeping to the nodes in
    // use is up to the caller.
    assert(nummer >= 1 && nummer <= MaxKnoten);
    return Latin1NachUtf8(graph.Knoten[nummer]);
}

std::string Behaeltertitel(TTraversierungsart art)
{
    switch (art) {
    case TTraversierungsart::TiefensucheStart:
    case TTraversierungsart::TiefensucheKante:
    case TTraversierungsart::TiefensucheZurueck:
        return std::string(PfadTitel) + " (außen zuerst)";
    case TTraversierungsart::StapelStart:
    case TTraversierungsart::StapelKante:
    case TTraversierungsart::StapelEntnommen:
        return "Stapel (oben zuerst)";
    case TTraversierungsart::SchlangeStart:
    case TTraversierungsart::SchlangeKante:
    case TTraversierungsart::SchlangeEntnommen:
        return "Schlange (vorne zuerst)";
    }
    return {};
}

std::string DistanzText(std::int64_t distanz)
{
    return distanz == Unendlich ? "∞" : std::to_string(distanz);
}

std::string VorgaengerText(const TGraph &graph, std::int32_t vorgaenger)
{
    // The test for -1 has to come first, since Knotenname asserts a number of at least 1.
    return vorgaenger == -1 ? "–" : Knotenname(graph, vorgaenger);
}

std::string_view FertigText(bool fertig)
{
    return fertig ? "ja" : "nein";
}

std::string KostenText(std::int64_t kosten)
{
    return kosten == KeinWert ? std::string(Keine) : std::to_string(kosten);
}

std::vector<std::string> TeilTexte(const TGraph &graph, const TFeld<std::int32_t, MaxKnoten> &teil)
{
    std::vector<std::string> teile;
    // Marks nodes already placed in a piece, so that each label opens one piece only. For nodes A,
    // B, C with labels 1, 2, 1, i = 1 collects A and C, i = 2 collects B, and i = 3 is skipped,
    // giving "{A, C}" and "{B}".
    TFeld<bool, MaxKnoten> genannt {};
    for (int i = 1; i <= graph.KnotenAnzahl; ++i) {
        if (genannt[i])
            continue;
        std::vector<std::string> namen;
        // Starting at i is enough, because an earlier node with this label would already have
        // taken node i into its piece.
        for (int j = i; j <= graph.KnotenAnzahl; ++j) {
            if (teil[j] == teil[i]) {
                genannt[j] = true;
                namen.push_back(Knotenname(graph, j));
            }
        }
        teile.push_back("{" + Verbinde(namen, ", ") + "}");
    }
    return teile;
}

std::string TeileText(const TGraph &graph, const TFeld<std::int32_t, MaxKnoten> &teil)
{
    return Verbinde(TeilTexte(graph, teil), ", ");
}

std::string MatrixkanteText(const TGraph &graph, const TMatrixKante &kante)
{
    return Knotenname(graph, kante.Von) + Knotenname(graph, kante.Nach) + " " + std::to_string(kante.Gewicht);
}

} // namespace befehle
