#pragma once

// The parts of FrischePlaetze, for its own files only (namespace zeichnung::frisch). Berechne
// (Frischplatz.cpp) draws a graph: cycles and complete graphs on a circle (Kreisordnung.cpp), a
// graph in pieces piece by piece (Stuecke.cpp), every other graph by choosing among candidates:
// circle orders, stress drawings (Majorisierung.cpp), the radial drawing of a tree
// (Radialbaum.cpp), and for planar graphs drawings without crossings (Planarzeichnung.h),
// untangled stress drawings (Entwirrung.cpp). The candidates are rated (Kandidatenwertung.cpp),
// shaped (Platzform.cpp) and evened (Ebnung.h). All of them work on the graph as Platznetz.h
// gives it.

#include "zeichnung/Knotenplatz.h"
#include "zeichnung/Platznetz.h"

#include <vector>

namespace zeichnung::frisch {

/// The fresh places of a graph (lines already in their order); `stueck`: the graph is a piece of a
/// graph in pieces.
Plaetze Berechne(
    int n, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien, bool stueck = false);

/// A graph in pieces: every piece drawn on its own, as large as its number of nodes asks, the
/// pieces side by side in rows, the largest first, single nodes last.
Plaetze Stuecke(const Netz &netz, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien);

} // namespace zeichnung::frisch
