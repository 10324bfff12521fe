#pragma once

// The subcommands of graphen-cli that are no command of the table, each in its own file, and what
// they share with the table's commands. Each returns the exit status: 0 done, 1 an error (its
// text on `fehler`), 2 bad usage (the usage text on `fehler`).

#include "befehle/Editierpuffer.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace kommandozeile {

/// The lists as "Öffnen..." would fill them from the file, or from `ein` for "-".
befehle::Editierpuffer Oeffne(const std::string &datei, std::istream &ein);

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

} // namespace kommandozeile
