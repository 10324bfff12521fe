#pragma once

// The last step of a drawing's labels: a weight box that a line runs through after all is moved to
// a free place near its own line, where it reads as that line's weight.

#include "zeichnung/Bild.h"

#include <cstddef>

namespace zeichnung {

/// Every weight box of `bild` that a line runs through, its own and those of its bundle included,
/// moved with its step box to the free place nearest the middle of its own line: a few pixels off
/// that line on either side, between a tenth and nine tenths along it; no line closer to it than
/// its own, no line of its bundle closer than 2 px; the whole label clear of the other labels and
/// the node marks, and within the drawing's outline, which stays as it is. Where one other label
/// alone stands in the way of such a place, that label moves to a place of its own by the same
/// rules. A box that finds no place stays where it is; where more than a few boxes are crossed, the
/// room is taken and none moves. The boxes are taken in arc order, each after the moves before it;
/// the places tried are bounded in number, so that the result depends on the drawing alone.
void RueckeGekreuzteGewichte(Bild &bild);

/// How many weight boxes of `bild` a line runs through, by the same test.
std::size_t GekreuzteGewichte(const Bild &bild);

/// The most crossed boxes for which RueckeGekreuzteGewichte moves any.
std::size_t HoechstensGerueckt();

} // namespace zeichnung
