#pragma once

// The loops at one node as a fan of petals: each petal in a free sector between the node's other
// lines, the widest sectors first, several petals sharing a sector evenly. Only when no sector has
// room left for another petal do loops nest, one beyond the other in the same petal.

#include "zeichnung/Geometrie.h"

#include <array>
#include <cstddef>
#include <vector>

namespace zeichnung {

/// Directions around a node come in steps of a 256th of a turn, so that sums, products and square
/// roots alone decide where a petal goes: the same on every machine.
constexpr int Richtungen = 256;

/// A sector around a node that no petal may enter: around `Richtung` (any length), `Halb` steps
/// to either side.
struct Sperre
{
    Punkt Richtung;
    int Halb = 0;
};

/// One petal: unit vectors along its axis and its two arms, which leave the node on either side
/// of the axis; a loop's curve stays between its arms.
struct Blatt
{
    Punkt Achse;
    Punkt Links;
    Punkt Rechts;
};

/// The directions (by number) that the sectors close.
using Belegung = std::array<bool, Richtungen>;
Belegung Belege(const std::vector<Sperre> &sperren);

/// At most `hoechstens` petals for `schleifen` loops (at least 1) and how many loops nest in each
/// (`lagen`): petal s holds loops s, s + petals, s + 2 * petals, ... of the node, the innermost
/// first. A single petal points along `weg` when that leaves it nearly as much room as the widest
/// free sector.
std::vector<Blatt> Blaetter(
    const Belegung &belegt, Punkt weg, std::size_t schleifen, std::size_t hoechstens, std::size_t &lagen);

/// The direction number (0 .. Richtungen - 1) nearest to `richtung`.
int Richtungsnummer(Punkt richtung);

/// The least number of steps whose sine is at least `anteil` (0 .. 1): the steps to either side of
/// the direction to a circle of radius `anteil` times its distance that a petal keeps off.
int Schritte(double anteil);

} // namespace zeichnung
