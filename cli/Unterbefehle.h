#pragma once

// The subcommands of graphen-cli that are no command of the table, each in its own file, and what
// they share with the table's commands. Each returns the exit status: 0 done, 1 an error (its
// text on `fehler`), 2 bad usage (the usage text on `fehler`).

#include "befehle/Befehl.h"
#include "befehle/Editierpuffer.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace kommandozeile {

/// The lists as "Öffnen..." would fill them from the file, or from `ein` for "-".
befehle::Editierpuffer Oeffne(const std::string &datei, std::istream &ein);

/// Runs `schreibe`, which writes a result on `aus`: 0 once all of it is written; 1 when it throws a
/// Fehler (its text and a newline on `fehler`) or the result could not be written.
int SchreibeErgebnis(const std::function<void()> &schreibe, std::ostream &aus, std::ostream &fehler);

/// `aufgabe [--knoten N] [--kanten MIN-MAX] [--gewichte MIN-MAX] [--art ART] [--schleifen]
/// [--parallel] [--eindeutig] [--seed S]`: an exercise graph as a graph file on `aus`; without
/// --seed the seed chosen is named on `fehler` as "Seed: S".
int Aufgabe(const std::vector<std::string> &argumente, std::ostream &aus, std::ostream &fehler);

/// `zeichne FORMAT DATEI [BEFEHL [START]]`: the drawing as TikZ or Graphviz text, the command's
/// result marked.
int Zeichne(
    const std::vector<std::string> &argumente, std::istream &ein, std::ostream &aus, std::ostream &fehler);

/// `arbeitsblatt BEFEHL DATEI AUSGABE.pdf [START]`: the worksheet with its answer key as a PDF file.
int Arbeitsblatt(const std::vector<std::string> &argumente, std::istream &ein, std::ostream &fehler);

/// `pruefe [--jede-reihenfolge] BEFEHL DATEI ANTWORT [START]`: checks the answer ANTWORT (one
/// argument, UTF-8; "-" reads `ein` to its end, at most befehle::MaxAntwortLaenge bytes) to the
/// command on the graph of DATEI ("-" reads `ein`, but not both). Prints the verdict and a newline
/// on `aus` and returns 0 for a correct answer, 3 for a wrong one; 1 for a graph, file or start that
/// cannot be read; 2 for bad usage, among it a command without a box result.
int Pruefe(
    const std::vector<std::string> &argumente, std::istream &ein, std::ostream &aus, std::ostream &fehler);

/// The graphen-cli names of the commands that `aufnehmen` accepts, in table order, as
/// "a, b, c oder d", wrapped after `breite` characters per line; the first line begins in column
/// `anfang`, the next ones are indented by `einzug`.
std::string Namensliste(
    bool (*aufnehmen)(const befehle::Befehl &), std::size_t anfang, std::size_t einzug, std::size_t breite);

} // namespace kommandozeile
