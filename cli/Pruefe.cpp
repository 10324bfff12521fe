/*
 * Checks a pupil's answer against a command's result on a graph and prints the verdict. The status
 * carries the verdict too: 0 for correct, 3 for wrong, which keeps a wrong answer apart from 1 for
 * an error and 2 for bad usage. The same predicate, pruefbar, filters the usage text and the
 * arguments, so the names listed are the names accepted.
 */
#include "cli/Unterbefehle.h"

#include "befehle/Antwort.h"
#include "befehle/Antwortpruefung.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Texte.h"
#include "graph/Fehler.h"

#include <iostream>

namespace kommandozeile {

namespace {

bool pruefbar(const befehle::Befehl &befehl)
{
    return befehle::IstPruefbar(befehl.Art);
}

// A function of its own because Namensliste takes a plain function pointer, which cannot hold a
// combination of two conditions made at run time.
bool pruefbarMitStart(const befehle::Befehl &befehl)
{
    return pruefbar(befehl) && befehl.MitStart;
}

std::string Aufruf()
{
    return "Aufruf: graphen-cli pruefe [--jede-reihenfolge] BEFEHL DATEI ANTWORT [START]\n"
           "  BEFEHL    "
        + Namensliste(pruefbar, 12, 12, 80)
        + "\n"
          "  DATEI     eine Graphdatei, oder - für die Standardeingabe\n"
          "  ANTWORT   die Antwort als ein Argument, etwa \"AB, BC, CE\", oder - für die\n"
          "            Standardeingabe bis zu ihrem Ende (nicht zugleich mit DATEI)\n"
          "  START     nur bei "
        + Namensliste(pruefbarMitStart, 20, 12, 80)
        + ": der Startknoten, wie im Eingabefeld (ohne Angabe 1)\n"
          "  --jede-reihenfolge  bei den Suchen jede Reihenfolge der Nachbarn zulassen\n"
          "  Das Urteil kommt auf die Standardausgabe; Rückgabewert 0: richtig, 3: falsch.\n";
}

} // namespace

int Pruefe(
    const std::vector<std::string> &alleArgumente, std::istream &ein, std::ostream &aus, std::ostream &fehler)
{
    const bool jedeReihenfolge = !alleArgumente.empty() && alleArgumente[0] == "--jede-reihenfolge";
    const std::vector<std::string> argumente(
        alleArgumente.begin() + (jedeReihenfolge ? 1 : 0), alleArgumente.end());
    const befehle::Befehl *befehl = argumente.empty() ? nullptr : befehle::BefehlMitName(argumente[0]);
    const std::size_t hoechstens = befehl && befehl->MitStart ? 4 : 3;
    // The order matters: `befehl` is tested before it is dereferenced, and the count before
    // argumente[1] and argumente[2] are read. Two "-" are refused because graph and answer would
    // have to share one input stream.
    if (!befehl || !pruefbar(*befehl) || argumente.size() < 3 || argumente.size() > hoechstens
        || (argumente[1] == "-" && argumente[2] == "-")) {
        fehler << Aufruf();
        return 2;
    }

    try {
        // The graph is built as the command builds it, so that it fails the same way.
        const auto graph = befehle::GraphAusMemos(Oeffne(argumente[1], ein));
        // Read only after the graph has been built, so a faulty graph is reported without waiting
        // for an answer on standard input.
        const std::string antwort = argumente[2] != "-" ? argumente[2] : befehle::AntwortAusStrom(ein);
        // The start is the fourth argument once the option has been removed. The check above lets
        // four through only for a command with a start node.
        const befehle::Urteil urteil = befehle::PruefeAntwort(
            befehl->Art, *graph, antwort, jedeReihenfolge, argumente.size() == 4 ? argumente[3] : "1");
        aus << urteil.Text << '\n';
        aus.flush();
        return urteil.Richtig ? 0 : 3;
    } catch (const Fehler &f) {
        fehler << befehle::Fehlertext(f) << '\n';
        return 1;
    }
}

} // namespace kommandozeile
