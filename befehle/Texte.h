#pragma once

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

} // namespace befehle
