#include "cli/Unterbefehle.h"

#include "befehle/Arbeitsblatt.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Texte.h"
#include "graph/Fehler.h"

#ifdef GRAPHEN_MIT_BLATT
#include "blatt/Arbeitsblatt.h"
#endif

#include <iostream>

namespace kommandozeile {

namespace {

constexpr const char *Aufruf = "Aufruf: graphen-cli arbeitsblatt BEFEHL DATEI AUSGABE.pdf [START]\n"
                               "  BEFEHL  ein Befehl wie bei graphen-cli BEFEHL DATEI\n"
                               "  DATEI   eine Graphdatei, oder - für die Standardeingabe\n"
                               "  START   nur bei Befehlen mit Startknoten (ohne Angabe 1)\n"
                               "  Seite 1: die Aufgabe, der Graph, die Kantenliste und Platz zum Rechnen;\n"
                               "  Seite 2: die Lösung.\n";

} // namespace

int Arbeitsblatt(const std::vector<std::string> &argumente, std::istream &ein, std::ostream &fehler)
{
    const befehle::Befehl *befehl = argumente.empty() ? nullptr : befehle::BefehlMitName(argumente[0]);
    const std::size_t hoechstens = befehl && befehl->mitStart ? 4 : 3;
    if (!befehl || argumente.size() < 3 || argumente.size() > hoechstens) {
        fehler << Aufruf;
        return 2;
    }
    try {
        const auto graph = befehle::GraphAusMemos(Oeffne(argumente[1], ein));
        const befehle::Arbeitsblatt blatt
            = befehle::ArbeitsblattVon(*befehl, *graph, argumente.size() == 4 ? argumente[3] : "1");
#ifdef GRAPHEN_MIT_BLATT
        blatt::SchreibePdf(blatt, *graph, argumente[2]);
#else
        throw DateiFehler("Dieses graphen-cli ist ohne Qt gebaut und schreibt keine PDF-Dateien");
#endif
    } catch (const Fehler &f) {
        fehler << befehle::Fehlertext(f) << '\n';
        return 1;
    }
    return 0;
}

} // namespace kommandozeile
