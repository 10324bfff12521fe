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
/// none. `ausschnitt` is the part of the scene fitted in; empty: the whole scene. The painter's
/// state is restored afterwards.
void MaleBild(QPainter &maler, const zeichnung::Bild &bild, const std::vector<zeichnung::Bogenmarke> &marken,
    const QRectF &ziel, const QRectF &ausschnitt = {});

/// The part of the scene that holds what is drawn (node marks, arcs, weight and step boxes) with a
/// narrow margin. The placement centres the graph in a larger room; this is the graph itself.
QRectF Gezeichnet(const zeichnung::Bild &bild);

/// Paints `bild` with `Gezeichnet(bild)` fitted into `ziel`, enlarged at most `hoechstens` times, so
/// that a small graph does not come out with giant nodes.
void MaleBildEingepasst(QPainter &maler, const zeichnung::Bild &bild,
    const std::vector<zeichnung::Bogenmarke> &marken, const QRectF &ziel, double hoechstens);

} // namespace blatt
