#include "cli/Kommandozeile.h"

#include "befehle/Ablauf.h"
#include "befehle/Befehle.h"
#include "befehle/Texte.h"
#include "graph/Fehler.h"

#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <variant>

namespace kommandozeile {

namespace {

constexpr const char *Aufruf =
    "Aufruf: graphen-cli BEFEHL DATEI [START]\n"
    "        graphen-cli --ablauf BEFEHL DATEI [START]\n"
    "  BEFEHL    existenz, eulerkreis, matrix, liste, tiefensuche, tiefensuche-stack,\n"
    "            breitensuche, hamilton, tsp oder dijkstra\n"
    "  DATEI     eine Graphdatei, oder - für die Standardeingabe\n"
    "  START     nur bei dijkstra: der Startknoten, wie im Eingabefeld (ohne Angabe 1)\n"
    "  --ablauf  vor dem Ergebnis die Schritte des Algorithmus, ein Schritt je Zeile;\n"
    "            matrix und liste haben keinen Ablauf und zeigen nur die Ansicht\n";

using TextBefehl = std::function<std::string(const TGraph &)>;
using GitterBefehl = std::function<befehle::Gitter(const TGraph &)>;
using Befehl = std::variant<TextBefehl, GitterBefehl>;

struct Eintrag
{
    befehle::Befehlsart art;
    Befehl befehl;
};

/// Every command but dijkstra, which takes its start text.
const std::map<std::string, Eintrag> &befehlsTabelle()
{
    using befehle::Befehlsart;
    static const std::map<std::string, Eintrag> tabelle{
        {"existenz", {Befehlsart::ExistenzEulerkreis, TextBefehl(befehle::ExistenzEulerkreisText)}},
        {"eulerkreis", {Befehlsart::FindeEulerkreis, TextBefehl(befehle::FindeEulerkreisText)}},
        {"matrix", {Befehlsart::Adjazenzmatrix, GitterBefehl(befehle::MatrixAnsicht)}},
        {"liste", {Befehlsart::Adjazenzliste, GitterBefehl(befehle::ListenAnsicht)}},
        {"tiefensuche", {Befehlsart::Tiefensuche, TextBefehl(befehle::TiefensucheText)}},
        {"tiefensuche-stack",
         {Befehlsart::TiefensucheMitStack, TextBefehl(befehle::TiefensucheMitStackText)}},
        {"breitensuche",
         {Befehlsart::BreitensucheMitQueue, TextBefehl(befehle::BreitensucheMitQueueText)}},
        {"hamilton", {Befehlsart::Hamilton, TextBefehl(befehle::HamiltonText)}},
        {"tsp", {Befehlsart::TSP, TextBefehl(befehle::TSPText)}},
    };
    return tabelle;
}

/// The lists as "Öffnen..." would fill them from the file (or from standard input).
befehle::Editierpuffer oeffne(const std::string &datei, std::istream &ein)
{
    if (datei != "-")
        return befehle::Oeffnen(datei);
    TGraph graph;
    graph.LadeAusStrom(ein);
    return befehle::GraphInMemos(graph);
}

void druckeGitter(const befehle::Gitter &gitter, std::ostream &aus)
{
    for (int zeile = 0; zeile < gitter.Zeilen(); ++zeile) {
        for (int spalte = 0; spalte < befehle::Gitter::Spalten; ++spalte) {
            if (spalte > 0)
                aus << '\t';
            aus << gitter.Zelle(spalte, zeile);
        }
        aus << '\n';
    }
}

} // namespace

int Ausfuehren(const std::vector<std::string> &alleArgumente, std::istream &ein, std::ostream &aus,
               std::ostream &fehler)
{
    const bool mitAblauf = !alleArgumente.empty() && alleArgumente[0] == "--ablauf";
    const std::vector<std::string> argumente(alleArgumente.begin() + (mitAblauf ? 1 : 0),
                                             alleArgumente.end());
    if (argumente.size() < 2 || argumente.size() > 3) {
        fehler << Aufruf;
        return 2;
    }
    const std::string &name = argumente[0];
    const bool istDijkstra = name == "dijkstra";
    const auto &tabelle = befehlsTabelle();
    const auto befehl = tabelle.find(name);
    if ((!istDijkstra && befehl == tabelle.end()) || (!istDijkstra && argumente.size() == 3)) {
        fehler << Aufruf;
        return 2;
    }

    try {
        // The same road as in the window: the file fills the lists, and the command builds its
        // graph from the lists.
        const befehle::Editierpuffer puffer = oeffne(argumente[1], ein);
        const auto graph = befehle::GraphAusMemos(puffer);
        const std::string starttext = argumente.size() == 3 ? argumente[2] : "1";
        // The trace and Dijkstra's text, the parts that can fail, are complete before anything is
        // printed, so an error leaves standard output empty, as without --ablauf.
        std::vector<std::string> ablauf;
        if (mitAblauf)
            ablauf = befehle::AblaufText(istDijkstra ? befehle::Befehlsart::Dijkstra : befehl->second.art,
                                         *graph, starttext);
        const std::string ergebnis = istDijkstra ? befehle::DijkstraText(*graph, starttext) : "";
        for (const std::string &zeile : ablauf)
            aus << zeile << '\n';
        if (istDijkstra) {
            aus << ergebnis << '\n';
        } else if (const auto *text = std::get_if<TextBefehl>(&befehl->second.befehl)) {
            aus << (*text)(*graph) << '\n';
        } else {
            druckeGitter(std::get<GitterBefehl>(befehl->second.befehl)(*graph), aus);
        }
    } catch (const Fehler &f) {
        fehler << befehle::Fehlertext(f) << '\n';
        return 1;
    }
    // A result that could not be written is no success.
    return aus.flush() ? 0 : 1;
}

} // namespace kommandozeile
