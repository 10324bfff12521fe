#pragma once

#include "befehle/Befehl.h"
#include "befehle/Editierpuffer.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace kommandozeile {

/// Runs `graphen-cli [--ablauf] BEFEHL DATEI [START]` with the arguments after the program name.
/// Prints the command's text (or one tab-separated line per grid row) and a newline on `aus` and
/// returns 0; with --ablauf first the command's trace, one step a line (none for the views); prints the error box text on `fehler` and returns 1; prints the usage text on
/// `fehler` and returns 2 for bad usage; returns 1 when `aus` fails. DATEI "-" reads `ein`, no
/// further than the graph's counts reach.
int Ausfuehren(const std::vector<std::string> &argumente, std::istream &ein, std::ostream &aus,
               std::ostream &fehler);

/// The lists as "Öffnen..." fills them from the graph file `datei`, or from `ein` for "-".
/// Throws what opening the file throws.
befehle::Editierpuffer OeffneGraphdatei(const std::string &datei, std::istream &ein);

/// The graphen-cli names of the commands that `aufnehmen` accepts, in table order, as
/// "a, b, c oder d", wrapped after `breite` characters per line; the first line begins in column
/// `anfang`, the next ones are indented by `einzug`.
std::string Namensliste(bool (*aufnehmen)(const befehle::Befehl &), std::size_t anfang, std::size_t einzug,
                        std::size_t breite);

} // namespace kommandozeile
