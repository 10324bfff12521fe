#pragma once

// Whether a curve meets a box. A label is tried at many places, each against the lines near it:
// these tests pass over the parts of a curve far from the box on the strength of its control
// points, and follow only the near parts in short straight pieces.

#include "zeichnung/Geometrie.h"

#include <cstddef>
#include <vector>

namespace zeichnung::anordnung {

/// `r` widened by `rand` on every side.
Rechteck Erweitert(const Rechteck &r, double rand);

/// Whether the part of the curve between the parameters von and bis, `laenge` long, meets the box.
bool TeilTrifft(const Kurve &k, double von, double bis, double laenge, const Rechteck &r);

/// A curve as short straight pieces, with the box around them: for the many boxes that the
/// places of loops and their labels are tried against.
struct Zug
{
    std::vector<Punkt> Punkte;
    Rechteck Huelle;
    /// The boxes around each run of eight pieces, so that a box is tried against the few
    /// pieces near it only.
    std::vector<Rechteck> Abschnitte;
};

/// The boxes of the runs of pieces of `zug`, after its points changed.
void Umgrenze(Zug &zug);

/// In `stuecke` pieces, or else in pieces of at most 4 px, as in TeilTrifft.
Zug AlsZug(const Kurve &k, int stuecke = 0);

/// Whether a piece of `zug` meets `r`.
bool ZugTrifft(const Zug &zug, const Rechteck &r);

} // namespace zeichnung::anordnung
