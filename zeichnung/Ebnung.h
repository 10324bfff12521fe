#pragma once

// The last pass of a fresh placement: it evens a drawing whose crossings are settled. Its lines move
// towards one length, its nodes apart where two stand close, and its lines off the nodes they do not
// end at, one node at a time, and never so that a crossing is added or the box grows longer than
// 2:1.

#include "zeichnung/Geometrie.h"

#include <vector>

namespace zeichnung {

/// A straight line between nodes A and B, numbered from 0, drawn as `Linien` parallel lines.
struct Gerade
{
    int A = 0;
    int B = 0;
    int Linien = 1;
};
/// The lines of a graph, each pair once.
using Geraden = std::vector<Gerade>;

/// How uneven the places are: the spread of the line lengths (std / mean) squared, plus the
/// shortfalls of node pairs closer than a sixth of the box's diagonal and of lines closer than a
/// twentieth of it (more for a bundle of parallel lines) to a node they do not end at. 0 for an even drawing;
/// without a unit, so that places of any size compare.
double Unebenheit(const std::vector<Punkt> &plaetze, const Geraden &linien);

/// The places moved, one node at a time down the slope of Unebenheit, for at most `runden` rounds.
/// A move is kept only when it makes the drawing more even, adds no crossing at the moved node and
/// keeps the box within 1:2 .. 2:1 (or no longer than it was). `seitwaerts`: where the way down
/// adds a crossing, ways at an angle to it are tried too, which costs time but lets a node slide
/// along the line that stops it.
std::vector<Punkt> Geebnet(
    std::vector<Punkt> plaetze, const Geraden &linien, int runden, bool seitwaerts = false);

} // namespace zeichnung
