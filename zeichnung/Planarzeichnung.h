#pragma once

// Drawings without crossings of planar graphs, and the planarity test that decides they are tried.
// A planar graph must never be drawn with a crossing: its face drawings (the outer face on a circle,
// every other node at the middle of its neighbours) and, where those have crossings, its grid
// drawings are the candidates that guarantee that. Built on Boost.Graph (Planargraph.h).

#include "zeichnung/Platznetz.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace zeichnung::frisch {

/// Where a planar graph is drawn without crossings.
bool IstPlanar(const Netz &netz);

/// The lines of a non-planar graph that can be drawn without a crossing: taken in order, each
/// one that keeps the part planar. A connected graph keeps a connected part, since a line between
/// two pieces never makes a graph non-planar.
Netz PlanarerTeil(const Netz &netz);

/// Straight-line drawings without crossings of a planar graph, one for each of up to `hoechstens`
/// faces as the outer one, the largest faces first: the outer face's nodes on a circle, every
/// other node at the middle of its neighbours (Tutte's barycentric drawing). For that every inner
/// face with more than three corners gets a helper node joined to its corners, which is dropped
/// again; the graph is first made connected and biconnected, which keeps it planar.
std::vector<Plaetze> FlaechenZeichnungen(const Netz &netz, std::size_t hoechstens);

/// Tutte's barycentric drawing: the nodes `aussen` evenly on the unit circle in their order, every
/// other node with neighbours moved to the middle of them, `runden` times in turn. Without crossings
/// where the graph `nachbarn` is planar with `aussen` a face whose inside holds the rest and every
/// inner face is a triangle; nodes without neighbours stay at the origin.
Plaetze Baryzentrisch(
    const std::vector<int> &aussen, const std::vector<std::vector<int>> &nachbarn, int runden);

/// A straight-line drawing without crossings on a grid when the graph is planar (filled up to a
/// triangulation for the drawing, whose extra lines are dropped again).
std::optional<Plaetze> PlanareZeichnung(const Netz &netz, int verschiebung, bool baryzentrisch);

} // namespace zeichnung::frisch
