#pragma once

// The parts of FrischePlaetze, for its own files only (namespace zeichnung::frisch). Berechne
// (Frischplatz.cpp) draws a graph: cycles and complete graphs on a circle (Kreisordnung.cpp), a
// graph in pieces piece by piece (Stuecke.cpp), every other graph by choosing among candidates:
// circle orders, stress drawings (Majorisierung.cpp), the radial drawing of a tree
// (Radialbaum.cpp), and for planar graphs drawings without crossings (Planarzeichnung.h),
// untangled stress drawings (Entwirrung.cpp). The candidates are rated (Kandidatenwertung.cpp),
// shaped (Platzform.cpp) and evened (Ebnung.h). All of them work on the graph as Platznetz.h
// gives it.

#include "zeichnung/Ebnung.h"
#include "zeichnung/Knotenplatz.h"
#include "zeichnung/Platznetz.h"

#include <cstddef>
#include <vector>

namespace zeichnung::frisch {

/// The candidates that Berechne evened a little but did not take, best first, and how it evens
/// them to the end: for a drawing whose labels find no room with the one taken.
struct Weitere
{
    std::vector<Plaetze> Vorgeebnet;
    Geraden Linien;
    bool Seitwaerts = false;
};

/// One of `Weitere::Vorgeebnet` evened to the end, as Berechne evens the one it takes.
Plaetze ZuEndeGeebnet(const Weitere &weitere, std::size_t k);

/// The fresh places of a graph (lines already in their order); `stueck`: the graph is a piece of a
/// graph in pieces.
Plaetze Berechne(int n, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien,
    bool stueck = false, Weitere *weitere = nullptr);

/// A graph in pieces: every piece drawn on its own, as large as its number of nodes asks, the
/// pieces side by side in rows, the largest first, single nodes last.
Plaetze Stuecke(const Netz &netz, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien);

} // namespace zeichnung::frisch
