#pragma once

// One attempt at the drawing: the nodes at one circle radius, the curves of the arcs, where their
// labels stand and how well the attempt did, so that the growth loop can tell which to keep.

#include "zeichnung/Bild.h"
#include "zeichnung/Geometrie.h"

#include <array>
#include <cstddef>
#include <limits>
#include <vector>

namespace zeichnung::anordnung {

/// The arcs between one pair of nodes, or the loops at one node (i == j), by edge line.
struct Gruppe
{
    int I = 0;
    int J = 0;
    std::vector<int> Boegen;
};

/// One attempt at the layout: a circle radius and a step for each group.
struct Entwurf
{
    std::vector<Punkt> Knoten;
    std::vector<Kurve> Kurven;
    std::vector<Form> Formen;
    std::vector<Punkt> Anker; ///< per arc the point of its curve its label stands beside
    std::vector<Punkt> Mitten; ///< per arc the middle of its weight box
    std::vector<bool> SchrittRechts; ///< per arc: the step box right of the weight box
    std::vector<Rechteck> Felder; ///< the whole label box of each arc
    /// Per loop: where its label stands just outside the loop's tip, unless it found no room there.
    struct Spitzenfeld
    {
        Punkt Mitte;
        bool Rechts = false;
        bool Gesetzt = false;
    };
    std::vector<Spitzenfeld> Spitzenfelder;
    /// Per arc of a bundle, from the middle of its curve to the middles of its neighbours' on
    /// either side; zero where it is the outermost on that side, and for loops.
    std::vector<std::array<Punkt, 2>> Nachbarn;
    std::vector<bool> Gesaettigt; ///< per group: its step already keeps its labels apart unstaggered
    std::vector<bool> Gelegt; ///< per group: its curves are laid
    /// Per group: a bundle too large to leave its weights room between its lines within the
    /// greatest size, or a large stack of loops; their labels must do with a neighbour's line.
    std::vector<bool> Eng;
    std::vector<int> OhnePlatz; ///< the arcs whose labels found no free place
    int Ueberlappt = 0; ///< their number (counting stops past the limit of the attempt)
    /// The labels that found a free place only on a line of another bundle.
    std::vector<int> AufLinie;
    /// The labels that found a free place only on a line parallel to their own.
    std::vector<int> AufParalleler;

    /// The arcs that pass a node they do not end at closer than its mark and the least gap.
    int DurchKnoten = 0;
    /// How far the drawing reaches beyond the greatest size; less than 0 by the room left.
    double Ueberstand = 0;
    /// The radius at which the drawing would just fit, the parts that do not grow with the circle
    /// (bundles, loops, labels) as they stand.
    double Passradius = std::numeric_limits<double>::infinity();

    bool ZuGross() const { return Ueberstand > 0; }

    /// Fewer arcs through nodes first, then fewer labels without a place, then a drawing that fits,
    /// then fewer labels on a line, then fewer of them on a line of another pair, then the smaller.
    bool BesserAls(const Entwurf &anderer) const
    {
        if (DurchKnoten != anderer.DurchKnoten)
            return DurchKnoten < anderer.DurchKnoten;
        if (Ueberlappt != anderer.Ueberlappt)
            return Ueberlappt < anderer.Ueberlappt;
        if (ZuGross() != anderer.ZuGross())
            return !ZuGross();
        const std::size_t aufLinien = AufLinie.size() + AufParalleler.size();
        const std::size_t andereAufLinien = anderer.AufLinie.size() + anderer.AufParalleler.size();
        if (aufLinien != andereAufLinien)
            return aufLinien < andereAufLinien;
        if (AufLinie.size() != anderer.AufLinie.size())
            return AufLinie.size() < anderer.AufLinie.size();
        return ZuGross() && Ueberstand < anderer.Ueberstand - 0.5;
    }
};

} // namespace zeichnung::anordnung
