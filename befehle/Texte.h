#pragma once

// Texts that several front ends show alike: edge sequences, the text of an error as the box and the line
// beside the drawing show it, and user text made safe to show.

#include "graph/Fehler.h"
#include "graph/U_Graph.h"

#include <string>
#include <string_view>

namespace befehle {

/// Von, Nach and the separator for each entry in order, the separator after the last one too
/// (UTF-8).
std::string Kantenfolgentext(const TKantenfolge &weg, std::string_view trenner);

/// The message as the error box shows it: a full stop is added when the last character comes
/// after "." in character-code order (a letter or a digit does).
std::string MitPunkt(const std::string &meldung);

/// The error box text of an error that ended a command.
std::string Fehlertext(const Fehler &fehler);
/// The error as a line beside the drawing shows it: where it lies in the lists, when it tells,
/// before the text of the error box ("Kantenliste, Zeile 3: 'x' is not a valid integer value.").
std::string FehlertextMitOrt(const Fehler &fehler);
/// The line for an edit of the drawing that `fehler` refused: the edit's name, then why
/// ("Knoten einfügen nicht möglich: Kantenliste, Zeile 3: …").
std::string AbgelehnteBearbeitung(std::string_view bearbeitung, const Fehler &fehler);

/// A text as a verdict shows it: every control character (C0, DEL, C1) and every byte that starts
/// no valid UTF-8 sequence written as its code ("0x01", "0xFF"), as the exports show node names,
/// so that no invisible or broken byte reaches the window or a terminal.
std::string Lesbar(std::string_view text);

/// A quote of a text of any length: Lesbar of its first 40 characters (a valid sequence or a byte
/// that starts none), followed by "…" when the text is longer.
std::string Zitat(std::string_view text);

} // namespace befehle
