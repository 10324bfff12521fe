#pragma once

// Drawings on a circle: a polygon bounds the crossings any other candidate may have, draws cycles
// and complete graphs, and gives the stress drawings their first starts. The order of the nodes
// around it decides its crossings, and is searched for few.

#include "zeichnung/Platznetz.h"

#include <vector>

namespace zeichnung::frisch {

/// The places of n nodes on a circle in the order given, the first at the top, clockwise.
Plaetze Kreis(const std::vector<int> &ordnung);

/// A circle order with few crossings: single nodes are moved to the best other slot as long as
/// that takes crossings away, from the start order given.
std::vector<int> Kreisordnung(const Netz &netz, std::vector<int> ordnung);

/// The nodes in the order of a depth-first walk from node 0 (then from the first node not yet
/// reached), neighbours by number: on a circle in this order a tree has no crossing.
std::vector<int> Tiefenordnung(const Netz &netz);

} // namespace zeichnung::frisch
