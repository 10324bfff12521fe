/*
 * Takes the arguments of graphen-cli, sends the subcommands to their own functions and runs the
 * commands of the table itself. A table command goes from Oeffne to the graph to FuehreAus, and
 * its text or grid is printed last. SchreibeErgebnis wraps that run and decides between 0 and 1,
 * while bad usage returns 2 before any file is opened. Oeffne, SchreibeErgebnis and Namensliste
 * serve the other subcommands as well.
 */
#include "cli/Kommandozeile.h"

#include "cli/Unterbefehle.h"

#include "befehle/Ablauf.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Dateibefehle.h"
#include "befehle/Texte.h"
#include "graph/Fehler.h"

#include <iostream>
#include <iterator>

namespace kommandozeile {

// Joins the names of the accepted commands as "A, B oder C" and wraps them for a usage text.
// `anfang` is the column where the list begins, `einzug` the indent of each further line, `breite`
// the last column that may be used. Lengths are counted in bytes. No accepted command gives an
// empty text.
std::string Namensliste(
    bool (*aufnehmen)(const befehle::Befehl &), std::size_t anfang, std::size_t einzug, std::size_t breite)
{
    std::vector<std::string_view> namen;
    for (const befehle::Befehl &befehl : befehle::Befehle())
        if (aufnehmen(befehl))
            namen.push_back(befehl.CliName);
    std::string text;
    std::size_t spalte = anfang;
    for (std::size_t k = 0; k < namen.size(); ++k) {
        std::string wort(namen[k]);
        // Written as k + 2 because namen.size() - 2 would wrap around for a single name. With
        // three names, k = 0 gets a comma, k = 1 gets " oder" and k = 2 nothing.
        if (k + 2 < namen.size())
            wort += ',';
        else if (k + 2 == namen.size())
            wort += " oder";
        if (k > 0) {
            // The 1 is the blank before the word. At column 70 and width 80 a word of 9 still
            // fits, and one of 10 moves to the next line. The comma or " oder" already belongs to
            // the word, so it never begins a line. The first name is not wrapped, whatever its
            // length.
            if (spalte + 1 + wort.size() > breite) {
                text += '\n' + std::string(einzug, ' ');
                spalte = einzug;
            } else {
                text += ' ';
                ++spalte;
            }
        }
        text += wort;
        spalte += wort.size();
    }
    return text;
}

namespace {

// The numbers given to Namensliste follow the text before each list: "  BEFEHL    " takes 12
// columns, "  START     nur bei " takes 20, and further lines are indented by 12 under the
// descriptions. Changing those words means changing the numbers.
std::string Aufruf()
{
    return "Aufruf: graphen-cli BEFEHL DATEI [START]\n"
           "        graphen-cli --ablauf BEFEHL DATEI [START]\n"
           "        graphen-cli aufgabe [OPTIONEN]\n"
           "        graphen-cli zeichne FORMAT DATEI [BEFEHL [START]]\n"
           "        graphen-cli arbeitsblatt BEFEHL DATEI AUSGABE.pdf [START]\n"
           "        graphen-cli arbeitsblatt --varianten N [AUFGABE-OPTIONEN] BEFEHL AUSGABE.pdf [START]\n"
           "        graphen-cli pruefe [--jede-reihenfolge] BEFEHL DATEI ANTWORT [START]\n"
           "  BEFEHL    "
        + Namensliste([](const befehle::Befehl &) { return true; }, 12, 12, 80)
        + "\n"
          "  DATEI     eine Graphdatei, oder - für die Standardeingabe\n"
          "  START     nur bei "
        + Namensliste([](const befehle::Befehl &befehl) { return befehl.MitStart; }, 20, 12, 80)
        + ": der Startknoten, wie im Eingabefeld (ohne Angabe 1)\n"
          "  --ablauf  vor dem Ergebnis die Schritte des Algorithmus, ein Schritt je Zeile;\n"
          "            matrix und liste haben keinen Ablauf und zeigen nur die Ansicht\n"
          "  pruefe    prüft eine Antwort zum Befehl; graphen-cli pruefe allein erklärt es\n";
}

// Tabs stand between cells only, so a row has no empty field at its end. A grid without rows
// prints nothing.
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

// A file and standard input both end as the same edit buffer, so what follows need not know the
// source. Errors are left to the caller, which must catch Fehler. A file really named "-" can be
// reached as "./-".
befehle::Editierpuffer Oeffne(const std::string &datei, std::istream &ein)
{
    if (datei != "-")
        return befehle::Oeffnen(datei);
    TGraph graph;
    graph.LadeAusStrom(ein);
    return befehle::GraphInMemos(graph);
}

// `schreibe` should finish its computing before it writes to `aus`, since output already written
// is not taken back when a Fehler follows. Exceptions of other types pass through.
int SchreibeErgebnis(const std::function<void()> &schreibe, std::ostream &aus, std::ostream &fehler)
{
    try {
        schreibe();
    } catch (const Fehler &f) {
        fehler << befehle::Fehlertext(f) << '\n';
        return 1;
    }
    // A result that could not be written is no success.
    return aus.flush() ? 0 : 1;
}

int Ausfuehren(
    const std::vector<std::string> &alleArgumente, std::istream &ein, std::ostream &aus, std::ostream &fehler)
{
    // The subcommands that are no command of the table.
    if (!alleArgumente.empty()) {
        // Each subcommand receives the arguments after its own name and does its own checking.
        const std::vector<std::string> rest(alleArgumente.begin() + 1, alleArgumente.end());
        if (alleArgumente[0] == "aufgabe")
            return Aufgabe(rest, aus, fehler);
        if (alleArgumente[0] == "zeichne")
            return Zeichne(rest, ein, aus, fehler);
        if (alleArgumente[0] == "arbeitsblatt")
            return Arbeitsblatt(rest, ein, fehler);
        if (alleArgumente[0] == "pruefe")
            return Pruefe(rest, ein, aus, fehler);
    }
    // Recognised in first place only. After it just the commands of the table count, since the
    // subcommands have been compared already.
    const bool mitAblauf = !alleArgumente.empty() && alleArgumente[0] == "--ablauf";
    const std::vector<std::string> argumente(
        alleArgumente.begin() + (mitAblauf ? 1 : 0), alleArgumente.end());
    const befehle::Befehl *befehl = argumente.empty() ? nullptr : befehle::BefehlMitName(argumente[0]);
    // BEFEHL and DATEI, plus START where the command takes one. An unknown command gives 2 here,
    // but the test below refuses it in any case.
    const std::size_t hoechstens = befehl && befehl->MitStart ? 3 : 2;
    if (!befehl || argumente.size() < 2 || argumente.size() > hoechstens) {
        fehler << Aufruf();
        return 2;
    }

    return SchreibeErgebnis(
        [&] {
            // The same road as in the window: the file fills the lists, and the command builds its
            // graph from the lists. The run is complete before anything is printed, so an error
            // leaves standard output empty.
            const befehle::Editierpuffer puffer = Oeffne(argumente[1], ein);
            const auto graph = befehle::GraphAusMemos(puffer);
            // The trace is recorded only to be printed: without it the searches take a fraction
            // of the time.
            const befehle::Befehlslauf lauf
                = befehle::FuehreAus(*befehl, *graph, argumente.size() == 3 ? argumente[2] : "1",
                    mitAblauf ? befehle::Aufzeichnung::MitAblauf : befehle::Aufzeichnung::OhneAblauf);
            if (mitAblauf)
                for (const std::string &zeile : befehle::AblaufText(*graph, lauf.Schritte))
                    aus << zeile << '\n';
            if (befehl->Ergebnis == befehle::Ergebnisart::Text)
                aus << lauf.Text << '\n';
            else
                druckeGitter(lauf.Ausgabegitter, aus);
        },
        aus, fehler);
}

} // namespace kommandozeile
