#pragma once

// The places of the nodes of a drawing, as a graph text file carries them after its last edge line:
// the line "Knotenorte", then one line per node in node order with its name, x and y in whole
// pixels of the drawing ("A 120 340"). A reader that stops at the counts never sees them, so the
// file stays a graph file for every program that reads one.

#include "graph/U_Graph.h"

#include <string>
#include <vector>

/// The place of one node, in pixels of the drawing.
struct Knotenort
{
    double X = 0;
    double Y = 0;

    friend bool operator==(const Knotenort &, const Knotenort &) = default;
};

/// One place per node, in node order; empty for none.
using Knotenorte = std::vector<Knotenort>;

/// Reads the file into `graph` as TGraph::LadeAusDatei does, with the same errors, and returns the
/// places that follow its last edge line: one for each node, or none when the file carries none,
/// not one for each of these nodes, or a block that cannot be read (which is no error).
Knotenorte LadeMitOrten(TGraph &graph, const std::string &dateiname);
/// The bytes of TGraph::AlsText and, with one place for each node, the block of places after them;
/// without places exactly the bytes of AlsText.
std::string AlsTextMitOrten(const TGraph &graph, const Knotenorte &orte);
/// Writes AlsTextMitOrten as TGraph::SpeichereInDatei writes its bytes.
void SpeichereMitOrten(const TGraph &graph, const Knotenorte &orte, const std::string &dateiname);
