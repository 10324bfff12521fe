#pragma once

// What one drawing shows besides the placement of the graph: the marks of a run, a step or a
// checked answer, and what the trace step shown tells at its nodes and edges. The window's scene
// and the web page's drawing are both made from it.

#include "befehle/Knotenhinweise.h"
#include "befehle/Schritthinweise.h"
#include "graph/U_Graph.h"
#include "zeichnung/Bild.h"
#include "zeichnung/Markierung.h"

#include <vector>

namespace befehle {

struct Bildinhalt
{
    const TGraph &Graph;
    const zeichnung::Bild &Bild;
    const zeichnung::Markenanzeige &Anzeige;
    /// The marks are those of a checked answer, not of a trace.
    bool Antwort = false;
    /// The answer's first wrong entry, 0 for none.
    int FalscherEintrag = 0;
    /// The node the step shown is at, 0 for none.
    int Aktuell = 0;
    const std::vector<Knotenhinweis> &Hinweise;
    const Schritthinweis &SchrittHinweis;
};

} // namespace befehle
