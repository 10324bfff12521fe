#pragma once

// A finished drawing of a graph: where each node stands, the curve of every edge and where its
// weight stands, and the sizes it was laid out for. BaueBild (zeichnung/Anordnung.h) makes one;
// the view, the exports and the marks only read it, so they need these types and not the builder.

#include "zeichnung/Geometrie.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zeichnung {

/// The sizes that the layout assumes. The view passes the metrics of its own font: the label boxes
/// are computed from them, and the layout keeps those boxes apart.
struct Masse
{
    double ZeichenBreite = 7; ///< width of one character (digit, sign) of the label font
    double ZeilenHoehe = 14; ///< height of a label box
    double TextRand = 2; ///< padding left and right of the text inside a label box
    double Abstand = 3; ///< least gap between two label boxes and between a label box and a node mark
    double KnotenRadius = 14; ///< radius of the round node mark
    double Rand = 20; ///< margin around everything drawn
    int SchrittZeichen = 3; ///< characters reserved beside every weight for the step number
    double BogenAbstandMin = 12; ///< least distance between the middles of two parallel arcs
    double BogenAbstandMax = 24; ///< greatest such distance at first; labels are then staggered
    double PfeilLaenge = 10; ///< length of an arrowhead
    double PfeilBreite = 4; ///< half the width of an arrowhead at its base
};

/// One node: a round mark with its name inside.
struct KnotenBild
{
    int Nummer = 0; ///< node number 1..n
    char Name = ' '; ///< the name as the graph holds it (Latin-1)
    std::string NameText; ///< the name as UTF-8 text
    Punkt Mitte;
    double Radius = 0;
};

enum class Form {
    Gerade, ///< the straight line between two nodes
    Bogen, ///< a curve bent to one side of that line (a quadratic curve, given as cubic)
    Schleife, ///< a loop that leaves its node and comes back, pointing into room its lines leave
};

/// The three corners of an arrowhead: the tip first.
using Dreieck = std::array<Punkt, 3>;

/// One drawn arc: one edge line between node numbers i and j (i <= j) as the adjacency lists list it.
struct BogenBild
{
    int Kante = 0; ///< the edge line, 1..KantenAnzahl
    int I = 0; ///< node number of the curve's start
    int J = 0; ///< node number of the curve's end; equal to i for a loop
    std::int32_t Gewicht = 0;
    std::string GewichtText; ///< the weight in decimal
    Form Linienform = Form::Gerade;
    /// The curve as a cubic Bézier curve from p0 (the centre of node i) over the control points
    /// p1 and p2 to p3 (the centre of node j); the node marks are painted over its ends.
    std::array<Punkt, 4> Bezierkurve {};
    /// The point of the curve, at or near its middle, that the weight belongs to: the weight box
    /// stands beside the curve there, a few pixels off it, so that the line stays in sight.
    Punkt Anker;
    Rechteck GewichtFeld; ///< the box of the weight text, beside the curve at `anker`
    /// The box for the step number, beside the weight box on the side away from the curve where the
    /// label stands right of the curve, else left of it; empty when unmarked.
    Rechteck SchrittFeld;
    Dreieck PfeilZuJ {}; ///< the arrowhead where the curve enters node j (travel i -> j)
    Dreieck PfeilZuI {}; ///< the arrowhead where the curve enters node i (travel j -> i)
    /// The later edge line between the same names that covers this one (zeichnung/Ueberdeckung.h),
    /// 0 when none does; `ueberdecktText` is its tool tip, empty then.
    int UeberdecktDurch = 0;
    std::string UeberdecktText;
};

/// Everything the view paints. Arcs are ordered by edge line, then by i, then by j.
struct Bild
{
    double Breite = 0; ///< the size asked for; the circle is centred in it
    double Hoehe = 0;
    Masse Abmessungen;
    Punkt Mittelpunkt; ///< centre of the circle
    double KreisRadius = 0; ///< radius of the circle the nodes stand on
    std::vector<KnotenBild> Knoten; ///< node number k is knoten[k - 1]
    std::vector<BogenBild> Boegen;
    /// The edge lines that name a character which is no node's name, in the line format ("AX,2").
    std::vector<std::string> NichtGezeichnet;
    /// "Nicht gezeichnet: AX,2; BY,3", or empty when every edge line is drawn.
    std::string NichtGezeichnetZeile;
    /// The scene: everything drawn with the margin around it, and at least 0, 0, breite, hoehe.
    /// It is larger than the size asked for only when many parallel edges or loops need the room.
    Rechteck Umriss;
    /// True when no two label boxes overlap and no label box overlaps a node mark. Always true for
    /// the layout on the circle; nodes moved by the user can make it false.
    bool Ueberlappungsfrei = true;
    /// Identifies the graph drawn (names, edges, weights); equal for two drawings of the same graph.
    std::string GraphSchluessel;
};

} // namespace zeichnung
