#pragma once

// Paints a drawing of the toolkit-free placement with QPainter, fitted into a rectangle: the arcs
// with their weights, the marks of a result with step numbers and arrowheads, the node marks. A
// covered line that no mark runs along is dashed and grey, its weight grey, as in the window.

#include "zeichnung/Anordnung.h"
#include "zeichnung/Markierung.h"

#include <QRectF>

#include <vector>

class QPainter;

namespace blatt {

/// Paints `bild` scaled to fit `ziel` (keeping its proportions, centred), `marken` one per arc or
/// none. The painter's state is restored afterwards.
void MaleBild(QPainter &maler, const zeichnung::Bild &bild, const std::vector<zeichnung::Bogenmarke> &marken,
    const QRectF &ziel);

} // namespace blatt
