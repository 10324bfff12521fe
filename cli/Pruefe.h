#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace kommandozeile {

/// Runs `graphen-cli pruefe [--jede-reihenfolge] BEFEHL DATEI ANTWORT [START]` with the arguments
/// after "pruefe": checks the answer ANTWORT (one argument, UTF-8; "-" reads `ein` to its end, at
/// most befehle::MaxAntwortLaenge bytes) to the command
/// on the graph of DATEI ("-" reads `ein`, but not both). Prints the verdict and a newline on `aus`
/// and returns 0 for a correct answer, 3 for a wrong one; prints the error box text of a graph, file
/// or start that cannot be read on `fehler` and returns 1; prints the usage text on `fehler` and
/// returns 2 for bad usage (among it a command without a box result).
int Pruefe(
    const std::vector<std::string> &argumente, std::istream &ein, std::ostream &aus, std::ostream &fehler);

} // namespace kommandozeile
