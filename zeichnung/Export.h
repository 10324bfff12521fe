#pragma once

// The drawing as text for other programs: a TikZ picture for LaTeX and a Graphviz graph. Both take
// the places, curves and label boxes of a Bild as they stand and the marks of its arcs, so that
// they show what the drawing shows.

#include "zeichnung/Bild.h"
#include "zeichnung/Markierung.h"

#include <string>
#include <vector>

namespace zeichnung {

/// Scene pixels per centimetre in the TikZ picture: a drawing 480 pixels wide is 12 cm wide.
inline constexpr double PixelJeZentimeter = 40;
/// Points per scene pixel in the Graphviz graph (a pixel of 1/96 inch).
inline constexpr double PunkteJePixel = 0.75;

/// The marks of every arc of `bild` that `anzeige` shows, one per arc in order.
std::vector<Bogenmarke> Marken(const Bild &bild, const Markenanzeige &anzeige);

/// A `tikzpicture` environment (UTF-8) for a document that loads the package tikz: one `\node` per
/// node at its place in cm (y upwards), one `\draw` per arc with its curve (straight, bent or a
/// loop) between the node marks, its weight as a label at the label box, and, when `marken[b]`
/// marks arc b, thick with its step numbers and arrowheads; a covered line that no mark runs along
/// dashed and grey, its weight grey. `marken` has one entry per arc or is empty for none. The step
/// numbers come after all lines, as black badges with a white ring. Edge lines that are not drawn
/// are named in a comment; a `titel`, where given, comes first as a commented `\node` above the
/// drawing.
std::string AlsTikz(
    const Bild &bild, const std::vector<Bogenmarke> &marken = {}, const std::string &titel = {});

/// A Graphviz graph (UTF-8) that keeps the places: every node with `pos="x,y!"` in points (y
/// upwards, the origin at the drawing's lower left corner) and the layout engine neato, which
/// honours them. Every arc is an edge with its weight as `label`; a marked one also has its step
/// numbers as `xlabel` in brackets and red ("(3)"), the style bold and its direction as arrowheads; a covered
/// line that no mark runs along is dashed and grey, its weight grey.
std::string AlsDot(const Bild &bild, const std::vector<Bogenmarke> &marken = {});

} // namespace zeichnung
