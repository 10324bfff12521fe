#pragma once

// The worksheet as a PDF file: page 1 the task, the unmarked drawing, the edge list, a blank to fill
// in and room to write; page 2 the answer key. A class set has all its task pages first, then its
// answer keys in the same order. The layout is shared by the window and graphen-cli; this header
// names no Qt type, so that the command-line tool stays free of Qt.

#include "befehle/Arbeitsblatt.h"

#include <string>
#include <vector>

namespace blatt {

/// Writes the worksheets as one PDF file through dateizugriff::SchreibeDateiSicher, `dateiname`
/// as the bytes of the name. Makes a Qt application for the time of the call when the program has
/// none (the command-line tool), without a display. Throws DateiFehler when the file cannot be
/// written. Expects at least one sheet.
void SchreibePdf(const std::vector<befehle::Arbeitsblatt> &blaetter, const std::string &dateiname);

} // namespace blatt
