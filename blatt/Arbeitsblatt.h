#pragma once

// The worksheet as a PDF file: page 1 the task, the unmarked drawing, the edge list and room to
// write; page 2 the answer key. The layout is shared by the window and graphen-cli; this header
// names no Qt type, so that the command-line tool stays free of Qt.

#include "befehle/Arbeitsblatt.h"
#include "graph/U_Graph.h"

#include <string>

namespace blatt {

/// Writes the worksheet of `inhalt` (made from `graph`) as a PDF file, replacing it only once it
/// is complete. Makes a Qt application for the time of the call when the program has none (the
/// command-line tool), without a display. Throws DateiFehler when the file cannot be written.
void SchreibePdf(const befehle::Arbeitsblatt &inhalt, const TGraph &graph, const std::string &dateiname);

} // namespace blatt
