#pragma once

// Paints a drawing of the toolkit-free placement with QPainter, fitted into a rectangle: the arcs
// with their weights, the marks of a result with step numbers and arrowheads, the node marks. A
// covered line that no mark runs along is dashed and grey, its weight grey, as in the window.

#include "zeichnung/Bild.h"
#include "zeichnung/Markierung.h"

#include <QRectF>

#include <string>
#include <vector>

class QPainter;

namespace blatt {

/// Paints `bild` scaled to fit `ziel` (keeping its proportions, centred), `marken` one per arc or
/// none. `ausschnitt` is the part of the scene fitted in; empty: the whole scene. The lines come
/// first and the labels over them, so that no line runs across a step number. `knotentexte[k - 1]`,
/// where present and not empty, is written beside node k. The painter's state is restored afterwards.
void MaleBild(QPainter &maler, const zeichnung::Bild &bild, const std::vector<zeichnung::Bogenmarke> &marken,
    const QRectF &ziel, const QRectF &ausschnitt = {}, const std::vector<std::string> &knotentexte = {});

/// The part of the scene that holds what is drawn (node marks, arcs, weight and step boxes, the
/// texts beside the nodes) with a narrow margin. The placement centres the graph in a larger room;
/// this is the graph itself.
QRectF Gezeichnet(const zeichnung::Bild &bild, const std::vector<std::string> &knotentexte = {});

/// Paints `bild` with `Gezeichnet(bild)` fitted into `ziel`, enlarged at most `hoechstens` times, so
/// that a small graph does not come out with giant nodes, and centred across. Returns the part of
/// `ziel` the drawing takes, at its top: the height it needs.
QRectF MaleBildEingepasst(QPainter &maler, const zeichnung::Bild &bild,
    const std::vector<zeichnung::Bogenmarke> &marken, const QRectF &ziel, double hoechstens,
    const std::vector<std::string> &knotentexte = {});

} // namespace blatt
