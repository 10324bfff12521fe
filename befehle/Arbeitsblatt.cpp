#include "befehle/Arbeitsblatt.h"

#include "befehle/Ablauf.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Schrittwerte.h"

#include <string>
#include <string_view>

namespace befehle {

namespace {

/// The row's task with the start node's name in the place of "{start}".
std::string Aufgabe(const Befehl &befehl, const std::string &start)
{
    std::string aufgabe(befehl.aufgabe);
    const std::string_view platz = "{start}";
    if (const std::size_t stelle = aufgabe.find(platz); stelle != std::string::npos)
        aufgabe.replace(stelle, platz.size(), start);
    return aufgabe;
}

} // namespace

Arbeitsblatt ArbeitsblattVon(const Befehl &befehl, const TGraph &graph, const std::string &starttext)
{
    Arbeitsblatt blatt;
    blatt.lauf = FuehreAus(befehl, graph, starttext);
    const Befehlslauf &lauf = blatt.lauf;
    blatt.aufgabe = Aufgabe(befehl, graph.KnotenAnzahl > 0 ? Knotenname(graph, lauf.start) : "?");
    blatt.kanten = GraphInMemos(graph).Kanten;
    if (befehl.ergebnis == Ergebnisart::Gitter)
        blatt.gitter = lauf.gitter;
    else
        blatt.ergebnis = lauf.text;

    // The weight of the circuit found or of the spanning tree, as the last step tells it.
    for (const TAblaufSchritt &s : lauf.schritte) {
        const auto *kreis = AlsFamilie(s, TKreissucheart::KreisSucheEnde);
        if (kreis && kreis->Art == TKreissucheart::KreisSucheEnde && kreis->Ja)
            blatt.gesamtgewicht = "Gesamtgewicht: " + KostenText(kreis->Kosten);
        if (IstArt(s, TSpannbaumart::KruskalEnde) || IstArt(s, TSpannbaumart::PrimEnde))
            blatt.gesamtgewicht = "Gesamtgewicht: " + KostenText(std::get<TSpannbaumschritt>(s).Kosten);
    }
    if ((befehl.familie == Familie::Eulerkreis || befehl.familie == Familie::Eulerweg)
        && lauf.weg.Anzahl > 0) {
        std::int64_t summe = 0; // the walk takes every edge line once
        for (int k = 1; k <= graph.KantenAnzahl; ++k)
            summe += graph.Kanten[k].Gewicht;
        blatt.gesamtgewicht = "Gesamtgewicht: " + std::to_string(summe);
    }

    if (befehl.familie == Familie::Dijkstra && !lauf.schritte.empty()) {
        const auto &ende = std::get<TDijkstraschritt>(lauf.schritte.back());
        std::vector<std::string> kopf { "Knoten" };
        for (std::string_view spalte : DijkstraSpalten)
            kopf.emplace_back(spalte);
        blatt.tabelle.push_back(kopf);
        for (int k = 1; k <= graph.KnotenAnzahl; ++k)
            blatt.tabelle.push_back({ Knotenname(graph, k), DistanzText(ende.Distanz[k]),
                VorgaengerText(graph, ende.Vorgaenger[k]), std::string(FertigText(ende.Fertig[k])) });
    }
    if (befehl.familie == Familie::Traversierung)
        blatt.zustaende = AblaufText(graph, lauf.schritte);
    return blatt;
}

} // namespace befehle
