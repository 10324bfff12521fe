/*
 * Runs the worksheet subcommand: it sorts the arguments, makes all sheets in memory and only then
 * hands them to the PDF writer. There are two ways in, one sheet from a graph file or a class set
 * from generated graphs, and they meet in the same list of sheets. The result is 0 for success, 1
 * for an error reported as text and 2 for bad usage.
 */
#include "cli/Unterbefehle.h"

#include "befehle/Arbeitsblatt.h"
#include "befehle/Aufgabe.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Texte.h"
#include "graph/Fehler.h"

#ifdef GRAPHEN_MIT_BLATT
#include "blatt/Arbeitsblatt.h"
#endif

#include <iostream>
#include <set>

namespace kommandozeile {

namespace {

constexpr const char *Aufruf
    = "Aufruf: graphen-cli arbeitsblatt BEFEHL DATEI AUSGABE.pdf [START]\n"
      "        graphen-cli arbeitsblatt --varianten N [AUFGABE-OPTIONEN] BEFEHL AUSGABE.pdf [START]\n"
      "  BEFEHL  ein Befehl wie bei graphen-cli BEFEHL DATEI\n"
      "  DATEI   eine Graphdatei, oder - für die Standardeingabe\n"
      "  START   nur bei Befehlen mit Startknoten (ohne Angabe 1)\n"
      "  Seite 1: die Aufgabe, der Graph, die Kantenliste, ein Vordruck und Platz zum Rechnen;\n"
      "  Seite 2: die Lösung.\n"
      "  --varianten N  ein Klassensatz von N Blättern (1 bis 40) mit Übungsgraphen wie bei\n"
      "                 graphen-cli aufgabe, aus den Seeds S, S+1, ...: erst alle Aufgaben, dann alle\n"
      "                 Lösungen; AUFGABE-OPTIONEN wie bei graphen-cli aufgabe, ohne --seed wird S\n"
      "                 gewählt und als \"Seed: S\" auf der Standardfehlerausgabe genannt\n";

/// The options of graphen-cli aufgabe that take a value.
const std::set<std::string> MitWert { "--knoten", "--kanten", "--gewichte", "--art", "--seed" };

} // namespace

// ArbeitsblattWeitergabe.cpp defines a function of the same name and signature, so a program can
// link only one of the two.
int Arbeitsblatt(const std::vector<std::string> &argumente, std::istream &ein, std::ostream &fehler)
{
    const bool klassensatz = !argumente.empty() && argumente[0] == "--varianten";
    // A class set: the options of aufgabe up to the command.
    std::size_t anfang = 0;
    if (klassensatz) {
        anfang = 2;
        // Steps over the options without judging them; LiesAufgabenaufruf does that later. With
        // `--varianten 3 --knoten 5 --schleifen BEFEHL aus.pdf`, `anfang` goes from 2 to 4 to 5,
        // which is the command.
        while (anfang < argumente.size() && argumente[anfang].starts_with("--"))
            anfang += MitWert.contains(argumente[anfang]) ? 2u : 1u;
    }
    // `anfang` can lie past the end, when N or the value of the last option is missing. Capped, it
    // leaves `rest` empty, and the usage text follows before argumente[1] is read.
    const std::vector<std::string> rest(
        argumente.begin() + static_cast<std::ptrdiff_t>(std::min(anfang, argumente.size())), argumente.end());
    const befehle::Befehl *befehl = rest.empty() ? nullptr : befehle::BefehlMitName(rest[0]);
    const std::size_t dateien = klassensatz ? 2 : 3; // BEFEHL [DATEI] AUSGABE
    // A further argument is accepted only for a command with a start node; elsewhere it is bad
    // usage.
    const std::size_t hoechstens = befehl && befehl->MitStart ? dateien + 1u : dateien;
    if (!befehl || argumente.size() < 2 || rest.size() < dateien || rest.size() > hoechstens) {
        fehler << Aufruf;
        return 2;
    }
    // The output name is the last of the required arguments, rest[1] for a class set and rest[2]
    // for a single sheet. An optional start comes right after it.
    const std::string &ausgabe = rest[dateien - 1];
    const std::string start = rest.size() > dateien ? rest[dateien] : "1";
    try {
        std::vector<befehle::Arbeitsblatt> blaetter;
        if (klassensatz) {
            const int anzahl = befehle::LiesVarianten(argumente[1]);
            const auto aufruf = befehle::LiesAufgabenaufruf(std::vector<std::string>(
                argumente.begin() + 2, argumente.begin() + static_cast<std::ptrdiff_t>(anfang)));
            if (!aufruf) {
                fehler << Aufruf;
                return 2;
            }
            const std::uint64_t seed = aufruf->Seed ? *aufruf->Seed : befehle::NeuerSeed();
            // Every sheet is made before the file is written: a set that cannot be filled writes nothing.
            blaetter = befehle::Klassensatz(*befehl, aufruf->Wunsch, seed, anzahl, start);
            // Named only when it was chosen here, and only once the set exists. Passing it as
            // --seed makes the same set again.
            if (!aufruf->Seed)
                fehler << "Seed: " << seed << '\n';
        } else {
            const auto graph = befehle::GraphAusMemos(Oeffne(rest[1], ein));
            blaetter.push_back(befehle::ArbeitsblattVon(*befehl, *graph, start));
        }
#ifdef GRAPHEN_MIT_BLATT
        blatt::SchreibePdf(blaetter, ausgabe);
#else
        // Without the Qt part the arguments are still checked and the sheets still made, so their
        // errors are reported ahead of this one. The cast keeps `ausgabe` from counting as unused.
        static_cast<void>(ausgabe);
        throw DateiFehler("Dieses graphen-cli ist ohne Qt gebaut und schreibt keine PDF-Dateien");
#endif
    } catch (const Fehler &f) {
        fehler << befehle::Fehlertext(f) << '\n';
        return 1;
    }
    return 0;
}

} // namespace kommandozeile
