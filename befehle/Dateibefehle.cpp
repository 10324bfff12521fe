/*
 * Carries a graph between a file and the two lists, in both directions by way of a temporary
 * TGraph.
 */
#include "befehle/Dateibefehle.h"

#include "datei/Knotenorte.h"

namespace befehle {

Editierpuffer Oeffnen(const std::string &dateiname)
{
    TGraph graph;
    graph.LadeAusDatei(dateiname);
    return GraphInMemos(graph);
}

void Speichern(const Editierpuffer &puffer, const std::string &dateiname)
{
    auto graph = GraphAusMemos(puffer);
    graph->SpeichereInDatei(dateiname);
}

GeoeffneteDatei OeffnenMitOrten(const std::string &dateiname)
{
    TGraph graph;
    const Knotenorte orte = LadeMitOrten(graph, dateiname);
    // Orte starts empty and stays so when the file yields no places, which tells the caller that
    // there are none to restore.
    GeoeffneteDatei datei { GraphInMemos(graph), {} };
    for (const Knotenort &ort : orte)
        datei.Orte.push_back({ ort.X, ort.Y });
    return datei;
}

void Speichern(
    const Editierpuffer &puffer, const std::string &dateiname, const std::vector<zeichnung::Punkt> &orte)
{
    auto graph = GraphAusMemos(puffer);
    Knotenorte knotenorte;
    for (const zeichnung::Punkt &p : orte)
        knotenorte.push_back({ p.X, p.Y });
    SpeichereMitOrten(*graph, knotenorte, dateiname);
}

} // namespace befehle
