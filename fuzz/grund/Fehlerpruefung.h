#pragma once

// The checks of an error that ended an operation: its kind and its message.

#include "graph/Fehler.h"

#include <string>

namespace fuzzpruefung {

/// An error that ended an operation: one of the three kinds of Fehler, with a non-empty message.
void PruefeFehler(const Fehler &fehler);

/// Whether what() is this message, with each 0 byte of it shown as the symbol for null.
bool MeldungIst(const Fehler &fehler, const std::string &meldung);

/// The message of the conversion error for `text`: its first 40 characters (a valid UTF-8
/// sequence or else a single byte each) between apostrophes, with "…" after them when the text
/// is longer.
std::string KonvertierungsMeldung(const std::string &text);

} // namespace fuzzpruefung
