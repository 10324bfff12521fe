/*
 * Draws a graph file as text, with the result of a command marked if one is named. Format, command
 * name and argument count are checked before the file is opened, so bad usage returns 2 with
 * nothing read. The rest runs inside SchreibeErgebnis, which turns a thrown Fehler into 1.
 */
#include "cli/Unterbefehle.h"

#include "befehle/Befehlstabelle.h"
#include "befehle/Zeichnen.h"

#include <iostream>

namespace kommandozeile {

namespace {

constexpr const char *Aufruf
    = "Aufruf: graphen-cli zeichne FORMAT DATEI [BEFEHL [START]]\n"
      "  FORMAT  tikz (LaTeX, Maße in cm) oder dot (Graphviz, Orte in Punkten)\n"
      "  DATEI   eine Graphdatei, oder - für die Standardeingabe\n"
      "  BEFEHL  ein Befehl wie bei graphen-cli BEFEHL DATEI, sein Ergebnis wird markiert\n"
      "  START   nur bei Befehlen mit Startknoten (ohne Angabe 1)\n";

} // namespace

int Zeichne(
    const std::vector<std::string> &argumente, std::istream &ein, std::ostream &aus, std::ostream &fehler)
{
    const auto format = argumente.empty() ? std::nullopt : befehle::ZeichenformatMitName(argumente[0]);
    const befehle::Befehl *befehl = argumente.size() >= 3 ? befehle::BefehlMitName(argumente[2]) : nullptr;
    // An unknown command leaves `befehl` null and the limit at 2, so `tikz g.txt foo` with its
    // three arguments ends in the usage text.
    const std::size_t hoechstens = befehl ? (befehl->MitStart ? 4 : 3) : 2;
    if (!format || argumente.size() < 2 || argumente.size() > hoechstens) {
        fehler << Aufruf;
        return 2;
    }
    return SchreibeErgebnis(
        [&] {
            const auto graph = befehle::GraphAusMemos(Oeffne(argumente[1], ein));
            std::string text;
            if (befehl) {
                const befehle::Befehlslauf lauf
                    = befehle::FuehreAus(*befehl, *graph, argumente.size() == 4 ? argumente[3] : "1");
                text = befehle::Zeichnungstext(*format, *graph, &lauf);
            } else {
                text = befehle::Zeichnungstext(*format, *graph);
            }
            // Written only once the whole text exists, so an error above puts nothing on `aus`.
            aus << text;
        },
        aus, fehler);
}

} // namespace kommandozeile
