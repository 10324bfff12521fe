#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

/// Reading and writing whole files with the error messages that the program shows.
namespace dateizugriff {

/// The whole content of a file. Throws DateiFehler.
std::string LiesDatei(const std::string &dateiname);

/// Replaces (or creates) the file with `inhalt`. The new content goes to a temporary file beside
/// the target, which is flushed and closed, and only then renamed over the target: on any failure
/// the old file stays as it was and the temporary file is removed. Throws DateiFehler.
void SchreibeDateiSicher(const std::string &dateiname, const std::string &inhalt);

/// The message for a system error number: "File not found", "Disk full", "I/O error 5", ...
/// `beimOeffnen` tells that a missing file is being opened for reading; then ENOENT is "File not
/// found" when the named folder exists and "Invalid filename" when it does not.
std::string Meldung(int fehlernummer, const std::string &dateiname, bool beimOeffnen);

/// The function that writes bytes, ::write unless a test puts a failing one in its place.
using SchreibFunktion = ssize_t (*)(int fd, const void *daten, std::size_t laenge);
extern SchreibFunktion Schreibe;

} // namespace dateizugriff
