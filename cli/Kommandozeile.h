#pragma once

// graphen-cli but for its standard streams: main hands it the arguments and the streams it has made, so
// that what the tool prints is decided here alone.

#include <iosfwd>
#include <string>
#include <vector>

namespace kommandozeile {

/// Runs `graphen-cli [--ablauf] BEFEHL DATEI [START]` with the arguments after the program name.
/// Prints the command's text (or one tab-separated line per grid row) and a newline on `aus` and
/// returns 0; with --ablauf first the command's trace, one step a line (none for the views); prints the error
/// box text on `fehler` and returns 1; prints the usage text on `fehler` and returns 2 for bad usage; returns
/// 1 when `aus` fails. DATEI "-" reads `ein`, no further than the graph's counts reach.
int Ausfuehren(
    const std::vector<std::string> &argumente, std::istream &ein, std::ostream &aus, std::ostream &fehler);

} // namespace kommandozeile
