#pragma once

// The placement of a graph's drawing, computed without any widget toolkit: where each node stands,
// the curve of every edge and where its weight stands. The view only paints what a Bild holds.

#include "graph/U_Graph.h"
#include "zeichnung/Geometrie.h"

#include <array>
#include <compare>
#include <cstdint>
#include <map>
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

/// A node is identified across drawings by its name and by which occurrence of that name it is
/// (1 for the first node of that name in node order, 2 for the second, ...), so that two nodes of
/// the same name keep their own places.
struct Knotenschluessel
{
    char Name = ' ';
    int Vorkommen = 1;

    friend auto operator<=>(const Knotenschluessel &, const Knotenschluessel &) = default;
};

/// The places of the nodes that the user has moved; every other node stands on the circle.
using FestePositionen = std::map<Knotenschluessel, Punkt>;

/// The key of node number `nummer` (1..KnotenAnzahl) of `graph`.
Knotenschluessel SchluesselVon(const TGraph &graph, int nummer);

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

/// The drawing of `graph` in a scene of `breite` x `hoehe` pixels. Node i stands on a circle in node
/// order, node 1 at the top, clockwise, unless `fest` holds a place for its key. Node i and node j
/// (i <= j) get one arc per edge line that the adjacency lists list for them: an edge between
/// names X and Y gives an arc between every node named X and every node named Y, a loop on X gives
/// a loop at every node named X and an arc between every two such nodes. Of parallel arcs the first
/// line is straight and the next ones bend to either side in turn; loops at one node spread as a
/// fan of petals between its lines, a single one away from the circle's centre where there is
/// room (upwards at a node in the centre), and nest only where the petals find no more room, each
/// later loop beyond the earlier ones; a loop's label stands just outside its tip; labels are placed beside
/// their arcs, on the outer side of a bent arc or a loop, so that none overlaps another or a node
/// mark and none is crossed by its own line, and the circle grows when they need room. Expects 0 <=
/// KnotenAnzahl <= MaxKnoten, 0 <= KantenAnzahl <= MaxKanten, positive sizes.
Bild BaueBild(const TGraph &graph, double breite, double hoehe, const FestePositionen &fest = {},
    const Masse &masse = {});

} // namespace zeichnung
