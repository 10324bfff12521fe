#pragma once

// Edge lines that a later line covers. Of several edge lines between the same two names the matrix
// holds the weight of the last one, and every algorithm that reads the matrix sees only that one;
// the drawing shows the earlier ones as covered.

#include "graph/U_Graph.h"

#include <string>
#include <vector>

namespace zeichnung {

/// Per edge line k (at index k - 1): the last edge line between the same two names (in either
/// order) when that is a later line, else 0.
std::vector<int> UeberdeckendeZeilen(const TGraph &graph);

/// The tool tip of a covered line: "überdeckt durch BC,6", the covering line as the list writes it
/// (UTF-8).
std::string UeberdecktText(const TKante &deckende);

} // namespace zeichnung
