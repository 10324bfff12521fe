#pragma once

// How good a candidate drawing is, in the order that decides between candidates: the choice in
// Frischplatz.cpp compares these.

#include "zeichnung/Platznetz.h"

#include <cmath>

namespace zeichnung::frisch {

/// What decides between candidates, in this order: crossings; a box between 1:2 and 2:1; lines
/// clear of the nodes they do not end at, up to a distance at which that no longer shows; nodes
/// clear of each other, likewise; the stress.
struct Wertung
{
    int Kreuzungen = 0;
    bool ZuSchmal = false;
    double Fremd = 0;
    double Knoten = 0;
    double Stress = 0;

    bool BesserAls(const Wertung &w) const
    {
        if (Kreuzungen != w.Kreuzungen)
            return Kreuzungen < w.Kreuzungen;
        return SonstBesserAls(w);
    }

    /// Everything but the crossings.
    bool SonstBesserAls(const Wertung &w) const
    {
        if (ZuSchmal != w.ZuSchmal)
            return !ZuSchmal;
        if (std::abs(Fremd - w.Fremd) > 1e-9)
            return Fremd > w.Fremd;
        if (std::abs(Knoten - w.Knoten) > 1e-9)
            return Knoten > w.Knoten;
        return Stress < w.Stress - 1e-9;
    }
};

/// Lines farther than this share of the diagonal from every node they do not end at, and nodes
/// this far apart, count as clear.
constexpr double FremdGenug = 0.1;
constexpr double KnotenGenug = 0.16;

/// The candidate `p` rated; `w` are the stress weights.
Wertung Werte(const Netz &netz, const Plaetze &p, const Matrix &w);

} // namespace zeichnung::frisch
