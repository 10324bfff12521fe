#pragma once

// The parts of BaueBild, for the files that build a drawing only. One Anordnung builds one drawing:
// it groups the arcs into bundles and loop stacks (Anordnung.cpp), tries attempts at a growing or
// shrinking circle (Entwurf.cpp), and in each attempt lays the bundles (Buendel.cpp), then the
// loops in the room the lines leave (Schleifenfaecher.cpp), then the labels (Beschriftung.cpp).

#include "graph/U_Graph.h"
#include "zeichnung/Bild.h"
#include "zeichnung/Blaetter.h"
#include "zeichnung/Entwurf.h"
#include "zeichnung/Feldmass.h"
#include "zeichnung/Geometrie.h"
#include "zeichnung/Knotenplatz.h"
#include "zeichnung/Knotenschluessel.h"
#include "zeichnung/Kurventreffer.h"
#include "zeichnung/Linienraster.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace zeichnung::anordnung {

/// The gap between a label and its own line.
constexpr double Seitenabstand = 4;
/// The least gap between a weight box and a line parallel to its own, which never crosses it and
/// so leaves no doubt which line the weight is of; a little more than the straight pieces of a
/// curve, by which Linienraster follows it, cut inside it.
constexpr double Buendelrand = 2;
/// The work after which no further attempt starts, counted in places tried for labels: the
/// attempts at the densest graphs with the widest weights, whose labels find no place at any size,
/// end in a bounded time. A place at a loop's tip, tried against its own loop eight times and
/// against the fan, counts as much as four places beside a line. Far beyond what ordinary graphs
/// need: their drawings stay the same.
constexpr long Probenhoechstzahl = 40000;
constexpr long Spitzengewicht = 4;
/// Bundles of up to so many parallel arcs leave room between the arcs for the labels.
constexpr std::size_t WeiteBuendel = 8;

/// The builder of one drawing: BaueBild makes one and asks it for the drawing once. Its members
/// are defined in the files named beside them; the state below is set up by Baue and read by all.
class Anordnung
{
public:
    Anordnung(
        const TGraph &graph, double breite, double hoehe, const FestePositionen &fest, const Masse &masse)
        : m_graph(graph)
        , m_breite(breite)
        , m_hoehe(hoehe)
        , m_fest(fest)
        , m_masse(masse)
    { }

    /// The whole drawing: the growth loop over attempts, then the best attempt as a Bild.
    /// Where a fresh drawing still has crossed weight boxes, other node places are drawn as well
    /// (MitRaumFuerGewichte), then the places kept with wider bundles (MitBreiterenBuendeln).
    Bild Baue(); // Anordnung.cpp

private:
    // Anordnung.cpp: the arcs, and the finished drawing.

    /// One drawing, from the fresh places or from `m_vorgabe` when set.
    Bild BaueEinmal();

    // Gewichtsraum.cpp: other node places for a fresh drawing whose weights find no room.

    /// `bild`, or where a line still runs through a weight box, the drawing with the fewest such
    /// boxes of those from the next best fresh places and from places with one node moved near a
    /// crossed box: places nowhere worse than the first in crossings, lengths and spacing, with no
    /// more arcs through nodes, at no larger size, the first of equals.
    Bild MitRaumFuerGewichte(Bild bild);

    // Buendelweite.cpp: wider bundles for a fresh drawing whose weights still find no room.

    /// `bild`, or where a line still runs through a weight box and the graph has bundles, the
    /// drawing at the same places with wider bundles if it has fewer such boxes, no more of them
    /// crossed by a line of another pair, and is no worse otherwise: no line through a node, no overlapping
    /// labels unless `bild` has some, no larger than `bild` or the greatest size, no loop reaching much
    /// farther out.
    Bild MitBreiterenBuendeln(Bild bild) const;

    /// One BogenBild per arc, the groups of arcs between the same nodes and the sizes of the labels.
    void SammleBoegen(Bild &bild);
    Dreieck Pfeil(const Kurve &kurve, bool amEnde) const;
    Rechteck Umriss(const Bild &bild) const;

    // Entwurf.cpp: one attempt, and how it measures.

    /// The radius of the first attempt.
    double Anfangsradius() const;
    /// The least radius: the two closest nodes keep room for a label between their marks.
    double Kleinstradius() const;
    /// The nodes and the curves of one attempt, without labels, and its arcs through nodes.
    Entwurf Lege(const Bild &bild, double radius, const std::vector<double> &wachstum) const;
    /// One attempt; its labels give up past `grenze` overlaps unless it has fewer arcs through nodes
    /// than `durchBisher`.
    Entwurf Entwirf(const Bild &bild, double radius, const std::vector<double> &wachstum, int grenze,
        int durchBisher) const;
    /// The arcs that pass a node they do not end at closer than its mark and the least gap.
    int DurchKnoten(const Bild &bild, const Entwurf &entwurf) const;
    /// How far the drawing of `entwurf` at `radius` reaches beyond the greatest size, and the
    /// radius at which it would fit.
    void Miss(double radius, Entwurf &entwurf) const;
    /// The greatest size of the drawing along its shorter side: a third more than the size asked
    /// for, beyond which it no longer fits the page or the window.
    double Groesstmass() const { return std::min(m_breite, m_hoehe) * 4 / 3; }

    // Buendel.cpp: the lines between two nodes, straight and bent to either side.

    /// The distance between the middles of two labels side by side along `richtung` (a unit
    /// vector) at which they no longer meet, with a little to spare for rounding.
    double Trennabstand(Punkt richtung, double breite) const;
    /// The step between neighbouring parallel arcs, or nested loops, along `richtung`, for labels
    /// `breite` wide, grown by `wachstum`; `gesaettigt` tells whether it keeps them apart already.
    double Schrittweite(Punkt richtung, double breite, std::size_t boegen, double wachstum, bool &gesaettigt,
        double zusatz = 0) const;
    /// The step between the middles of neighbouring parallel arcs along `normale` at which a weight
    /// box `gewichtBreite` wide fits centred between them, clear of both lines; once grown, in a
    /// drawing with wide bundles, up to `m_buendelweite` times that.
    double Buendelschritt(Punkt normale, double gewichtBreite, double wachstum, bool &gesaettigt) const;
    /// The curves of group g, a bundle of lines between two nodes.
    void LegeGruppe(std::size_t g, double wachstum, Entwurf &entwurf) const;
    /// +1 or -1: the side of the line between the nodes of group g, whose middle is `mitte`, to which
    /// a curve bent by `versatz` keeps farther from the other nodes and lines.
    double Freiere(std::size_t g, Punkt mitte, Punkt versatz, const Entwurf &entwurf) const;

    // Schleifenfaecher.cpp: the loops at a node.

    /// The loops at one node as a fan of petals in the sectors that its lines and the nodes and
    /// lines near it leave free, their labels just outside the tips; after every group of lines
    /// between two nodes and the loop groups before g.
    /// `zuege`: per arc its curve in pieces once it is laid, made when first asked for.
    void LegeSchleifen(std::size_t g, double wachstum, Entwurf &entwurf, std::vector<Zug> &zuege) const;
    /// The sectors around node `knoten` that its loops keep out of: its lines, with a margin, the
    /// nodes within `reichweite` and, if `fremdeLinien`, the other lines there.
    std::vector<Sperre> Schleifensperren(
        int knoten, double reichweite, bool fremdeLinien, const Entwurf &entwurf) const;
    /// The laying of the loops at one node, step by step, in Schleifenfaecher.cpp.
    class Schleifenlage;

    // Beschriftung.cpp: the weight labels.

    /// Places the labels in arc order, each beside its arc at the free place nearest the arc's
    /// middle; gives up once more than `grenze` labels found no free place. The labels at the tips
    /// of loops go first, then those of the arcs `zuerst`, then the others.
    /// `linien`: the lines of `entwurf`, made when the first label asks for them.
    void Beschrifte(const Bild &bild, int grenze, Entwurf &entwurf, std::optional<Linienraster> &linien,
        const std::vector<int> &zuerst = {}) const;

    const TGraph &m_graph;
    double m_breite;
    double m_hoehe;
    const FestePositionen &m_fest;
    Masse m_masse;
    Punkt m_mitte;
    std::vector<Feldmass> m_feldmasse; ///< per arc
    std::vector<Gruppe> m_gruppen;
    std::vector<std::size_t> m_gruppeVon; ///< per arc
    std::vector<Punkt> m_einheit; ///< per node: its unit place, scaled by the radius of an attempt
    /// Unit places to draw from instead of the fresh ones.
    const std::vector<Punkt> *m_vorgabe = nullptr;
    /// Where the growth loop starts, and where it ended: the circle's radius and the growth of
    /// each group's step.
    struct Kreisstand
    {
        double Radius = 0;
        std::vector<double> Wachstum;
    };
    std::optional<Kreisstand> m_anfang;
    /// Where it ended for the drawing kept: MitRaumFuerGewichte takes over that of the drawing it
    /// keeps from other places.
    Kreisstand m_ende;
    /// Whether the circle grows before the first attempt until the fewest arcs run through nodes,
    /// and how many did so in the attempt taken.
    bool m_vorabWachsen = false;
    int m_durchAmEnde = 0;
    /// Set by BaueEinmal: no node has a kept place, and the pairs and their numbers of lines.
    bool m_keinerFest = false;
    std::vector<Knotenpaar> m_paare;
    std::vector<int> m_linien;
    /// A label that could only sit on a line outside its bundle asks for a larger circle: in drawings
    /// with no more node pairs than a planar graph can have, however many parallel lines and loops.
    /// With more pairs the lines keep their share of the room at any size.
    bool m_wachsenFuerLinien = true;
    /// How much wider than the step that leaves a weight box room between two neighbouring curves
    /// at their middles a bundle grows whose labels stand on its lines: 1 in the first drawing.
    double m_buendelweite = 1;
    /// The places tried for labels so far, at loops' tips and beside lines: a measure of the work
    /// done, which bounds the attempts.
    mutable long m_proben = 0;
};

} // namespace zeichnung::anordnung
