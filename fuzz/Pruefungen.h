#pragma once

// The properties that the fuzz targets check on everything the command layer and the graph
// record give back. A violated property ends the run at once through __builtin_trap, so that
// libFuzzer records the input as a crash; errors that a user can cause are Fehler and are caught
// by the targets only where the operation may report one.

#include "befehle/Editierpuffer.h"
#include "graph/Fehler.h"
#include "graph/U_Graph.h"

#include <string>
#include <string_view>
#include <vector>

namespace fuzzpruefung {

/// Prints the violated condition with its place and traps.
[[noreturn]] void Verletzt(const char *bedingung, const char *datei, int zeile);

#define PRUEFE(bedingung)                                                                                    \
    do {                                                                                                     \
        if (!(bedingung))                                                                                    \
            ::fuzzpruefung::Verletzt(#bedingung, __FILE__, __LINE__);                                        \
    } while (0)

/// An error that ended an operation: one of the three kinds of Fehler, with a non-empty message.
void PruefeFehler(const Fehler &fehler);

/// Whether what() is this message, with each 0 byte of it shown as the symbol for null.
bool MeldungIst(const Fehler &fehler, const std::string &meldung);

/// The message of the conversion error for `text`: its first 40 characters (a valid UTF-8
/// sequence or else a single byte each) between apostrophes, with "…" after them when the text
/// is longer.
std::string KonvertierungsMeldung(const std::string &text);

/// Counts within capacity and the constructor's defaults in every slot beyond them.
void PruefeGraph(const TGraph &graph);

/// Same counts and the same contents in every slot.
bool GleicheGraphen(const TGraph &a, const TGraph &b);

/// UTF-8 of Latin-1 bytes, written independently of the command layer.
std::string AlsUtf8(std::string_view latin1);

/// A name as the views and boxes show it: AlsUtf8 of its one character.
std::string Name(char c);

/// Whether `text` consists of entries of two characters (each the UTF-8 of one Latin-1 byte)
/// followed by `trenner`, and how many there are; -1 when it does not.
int AnzahlEintraege(std::string_view text, std::string_view trenner);

/// The lines of a list's text: none holds a line break, and joined again they give the text with
/// every line break written as "\n" and a final one dropped.
void PruefeZeilen(std::string_view text, const befehle::Zeilen &zeilen);

/// Runs every command of the menu on the graph through the command layer and every operation of
/// the graph record directly, and checks each result; also each operation with a recording
/// observer (same result) and the trace text of each command. `starttexte` are the texts typed
/// into the Dijkstra box; every node number is tried on the record directly as well.
void PruefeAlleBefehle(const TGraph &graph, const std::vector<std::string> &starttexte);

} // namespace fuzzpruefung
