#include "befehle/Arbeitsblatt.h"

#include "befehle/Ablauf.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Schrittwerte.h"

namespace befehle {

namespace {

std::string Aufgabe(Befehlsart art, const std::string &start)
{
    switch (art) {
    case Befehlsart::ExistenzEulerkreis:
        return "Prüfe, ob der Graph einen Eulerkreis hat, und begründe die Antwort.";
    case Befehlsart::FindeEulerkreis:
        return "Gib einen Eulerkreis des Graphen an.";
    case Befehlsart::Adjazenzmatrix:
        return "Stelle die Adjazenzmatrix des Graphen auf.";
    case Befehlsart::Adjazenzliste:
        return "Stelle die Adjazenzlisten des Graphen auf.";
    case Befehlsart::Tiefensuche:
        return "Gib eine Tiefensuche ab " + start + " an.";
    case Befehlsart::TiefensucheMitStack:
        return "Gib eine Tiefensuche mit Stack ab " + start + " an und notiere den Stack nach jedem Schritt.";
    case Befehlsart::BreitensucheMitQueue:
        return "Gib eine Breitensuche mit Queue ab " + start
            + " an und notiere die Queue nach jedem Schritt.";
    case Befehlsart::Hamilton:
        return "Suche einen Hamiltonkreis des Graphen ab " + start + ".";
    case Befehlsart::TSP:
        return "Bestimme die leichteste Rundreise durch alle Knoten ab " + start + ".";
    case Befehlsart::Dijkstra:
        return "Bestimme mit dem Algorithmus von Dijkstra die kürzesten Wege ab " + start + ".";
    }
    return {};
}

bool IstTraversierung(Befehlsart art)
{
    return art == Befehlsart::Tiefensuche || art == Befehlsart::TiefensucheMitStack
        || art == Befehlsart::BreitensucheMitQueue;
}

} // namespace

Arbeitsblatt ArbeitsblattVon(const Befehl &befehl, const TGraph &graph, const std::string &starttext)
{
    Arbeitsblatt blatt;
    blatt.lauf = FuehreAus(befehl, graph, starttext);
    const Befehlslauf &lauf = blatt.lauf;
    blatt.aufgabe = Aufgabe(befehl.art, graph.KnotenAnzahl > 0 ? Knotenname(graph, lauf.start) : "?");
    blatt.kanten = GraphInMemos(graph).Kanten;
    if (befehl.ergebnis == Ergebnisart::Gitter)
        blatt.gitter = lauf.gitter;
    else
        blatt.ergebnis = lauf.text;

    for (const TAblaufSchritt &s : lauf.schritte)
        if (s.Art == TSchrittArt::KreisSucheEnde && s.Ja)
            blatt.gesamtgewicht = "Gesamtgewicht: " + KostenText(s.Kosten);
    if (befehl.art == Befehlsart::FindeEulerkreis && lauf.weg.Anzahl > 0) {
        std::int64_t summe = 0; // the circuit walks every edge line once
        for (int k = 1; k <= graph.KantenAnzahl; ++k)
            summe += graph.Kanten[k].Gewicht;
        blatt.gesamtgewicht = "Gesamtgewicht: " + std::to_string(summe);
    }

    if (befehl.art == Befehlsart::Dijkstra && !lauf.schritte.empty()) {
        const TAblaufSchritt &ende = lauf.schritte.back();
        std::vector<std::string> kopf { "Knoten" };
        for (std::string_view spalte : DijkstraSpalten)
            kopf.emplace_back(spalte);
        blatt.tabelle.push_back(kopf);
        for (int k = 1; k <= graph.KnotenAnzahl; ++k)
            blatt.tabelle.push_back({ Knotenname(graph, k), DistanzText(ende.Distanz[k]),
                VorgaengerText(graph, ende.Vorgaenger[k]), std::string(FertigText(ende.Fertig[k])) });
    }
    if (IstTraversierung(befehl.art))
        blatt.zustaende = AblaufText(graph, lauf.schritte);
    return blatt;
}

} // namespace befehle
