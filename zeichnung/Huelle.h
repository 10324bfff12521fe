#pragma once

// The box a drawing takes: the growth loop measures its drafts by it, and the finished drawing
// gets its scene from it, so that both agree on what fits.

#include "zeichnung/Geometrie.h"

#include <algorithm>

namespace zeichnung::anordnung {

/// The box around all that is drawn, each part with the drawing's margin, and never smaller than
/// the canvas: what a drawing measures, whether still a draft or finished.
class Huelle
{
public:
    Huelle(double breite, double hoehe, double rand)
        : m_rechts(breite)
        , m_unten(hoehe)
        , m_rand(rand)
    { }
    void Nimm(double x0, double y0, double x1, double y1)
    {
        m_links = std::min(m_links, x0 - m_rand);
        m_oben = std::min(m_oben, y0 - m_rand);
        m_rechts = std::max(m_rechts, x1 + m_rand);
        m_unten = std::max(m_unten, y1 + m_rand);
    }
    void Nimm(const Rechteck &r) { Nimm(r.Links, r.Oben, r.Rechts(), r.Unten()); }
    void Nimm(Punkt mitte, double radius)
    {
        Nimm(mitte.X - radius, mitte.Y - radius, mitte.X + radius, mitte.Y + radius);
    }
    void Nimm(const Kurve &k)
    {
        const auto [x0, x1] = Spanne(k[0].X, k[1].X, k[2].X, k[3].X);
        const auto [y0, y1] = Spanne(k[0].Y, k[1].Y, k[2].Y, k[3].Y);
        Nimm(x0, y0, x1, y1);
    }
    [[nodiscard]] Rechteck Box() const { return { m_links, m_oben, m_rechts - m_links, m_unten - m_oben }; }

private:
    double m_links = 0;
    double m_oben = 0;
    double m_rechts;
    double m_unten;
    double m_rand;
};

} // namespace zeichnung::anordnung
