#pragma once

// The start node of a command as it is typed into the prompt "Startknoten", the field Start of
// "Antwort prüfen" or given to graphen-cli: its number, or its name.

#include "graph/U_Graph.h"

#include <cstdint>
#include <optional>
#include <string>

namespace befehle {

/// The start node that `starttext` names in `graph`. A text that converts to an integer (as
/// StrToInt reads it) is that number, whatever it is, as it always was; otherwise a text of one
/// character that is the name of a node is that node, the first one of that name. Anything else
/// is nothing.
std::optional<std::int32_t> StartAusText(const TGraph &graph, const std::string &starttext);

/// StartAusText, or the KonvertierungsFehler of StrToInt for a text that names no start.
std::int32_t LiesStart(const TGraph &graph, const std::string &starttext);

} // namespace befehle
