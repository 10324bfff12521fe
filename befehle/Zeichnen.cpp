/*
 * Places a graph, marks a run's result on the drawing and hands both to the TikZ or Graphviz
 * export. The overload that takes a graph prepares drawing, marks and title and ends in the one
 * that takes a finished drawing. The last two functions convert node places between a map by key
 * and a list in node order.
 */
#include "befehle/Zeichnen.h"

#include "befehle/Ablauf.h"
#include "befehle/Eintragsmarken.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Export.h"

namespace befehle {

std::vector<zeichnung::Bogenmarke> MarkenDesLaufs(const zeichnung::Bild &bild, const Befehlslauf &lauf)
{
    zeichnung::Markenanzeige anzeige;
    anzeige.Setze(bild, Laufmarken(bild, lauf));
    return zeichnung::Marken(bild, anzeige);
}

std::optional<Zeichenformat> ZeichenformatMitName(std::string_view name)
{
    if (name == "tikz")
        return Zeichenformat::Tikz;
    if (name == "dot")
        return Zeichenformat::Dot;
    return std::nullopt;
}

std::string Zeichnungstext(Zeichenformat format, const zeichnung::Bild &bild,
    const std::vector<zeichnung::Bogenmarke> &marken, const std::string &titel)
{
    return format == Zeichenformat::Tikz ? zeichnung::AlsTikz(bild, marken, titel)
                                         : zeichnung::AlsDot(bild, marken);
}

std::string Zeichnungstext(Zeichenformat format, const TGraph &graph, const Befehlslauf *lauf)
{
    // Marks and text must both come from this one drawing, as the marks follow its arcs in order.
    const zeichnung::Bild bild = zeichnung::BaueBild(graph, Dateibreite, Dateihoehe);
    std::string titel;
    if (lauf && lauf->Kommando) {
        titel = std::string(lauf->Kommando->Titel);
        // An empty graph has no start node to name, so the title then stays the bare command.
        if (lauf->Kommando->MitStart && graph.KnotenAnzahl > 0)
            titel += " ab " + Knotenname(graph, lauf->Start);
    }
    return Zeichnungstext(
        format, bild, lauf ? MarkenDesLaufs(bild, *lauf) : std::vector<zeichnung::Bogenmarke> {}, titel);
}

std::vector<zeichnung::Punkt> OrteInKnotenfolge(
    const TGraph &graph, const zeichnung::FestePositionen &plaetze)
{
    std::vector<zeichnung::Punkt> orte;
    for (int i = 1; i <= graph.KnotenAnzahl; ++i) {
        const auto platz = plaetze.find(zeichnung::SchluesselVon(graph, i));
        // A gap would shift the later places to the wrong nodes, so one missing node empties the
        // whole list. With places for only nodes 1 and 3 of 3 the result is empty, and PlaetzeVon
        // turns that into no places.
        if (platz == plaetze.end())
            return {};
        orte.push_back(platz->second);
    }
    return orte;
}

zeichnung::FestePositionen PlaetzeVon(const TGraph &graph, const std::vector<zeichnung::Punkt> &orte)
{
    zeichnung::FestePositionen plaetze;
    if (orte.size() != static_cast<std::size_t>(graph.KnotenAnzahl))
        return plaetze;
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        plaetze[zeichnung::SchluesselVon(graph, i)] = orte[static_cast<std::size_t>(i - 1)];
    return plaetze;
}

} // namespace befehle
