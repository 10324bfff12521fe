#pragma once

// Stress majorization: places whose straight-line distances come as near as may be to the distances
// in lines, weighted 1 / d^2, moving one node at a time to its best place. The plain form makes
// the evenest drawings; the form that never adds a crossing evens drawings that have few or none.

#include "zeichnung/Platznetz.h"

#include <cstddef>
#include <cstdint>

namespace zeichnung::frisch {

/// Weights 1 / d^2 of the target distances d.
Matrix Gewichte(const Matrix &d);

/// The stress of the places scaled by the factor that makes it least: so that places of any size
/// compare.
double Stress(const Plaetze &p, const Matrix &d, const Matrix &w);

/// Places scaled to the size at which their stress is least.
Plaetze Skaliert(Plaetze p, const Matrix &d, const Matrix &w);

/// Stress majorization, one node at a time, for at most `runden` rounds.
Plaetze Majorisiert(Plaetze p, const Matrix &d, const Matrix &w, int runden);

/// Stress majorization that never adds a crossing: a node moves to its better place, or halfway,
/// or a quarter of the way, ..., only when that brings no more crossings at the node and keeps its
/// lines and itself off the other nodes and lines (or no nearer than before).
Plaetze MajorisiertOhneNeueKreuzung(
    const Netz &netz, Plaetze p, const Matrix &d, const Matrix &w, int runden);

/// A start for stress majorization from a fixed seed: the same numbers on every machine.
Plaetze Zufallsstart(int n, std::uint64_t saat);

} // namespace zeichnung::frisch
