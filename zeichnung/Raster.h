#pragma once

// A grid of buckets over the boxes placed so far, so that the label search tries a new box against the few
// boxes near it rather than against every box of the drawing.

#include "zeichnung/Geometrie.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeichnung {

/// The boxes placed so far, indexed by the square cells of the scene they touch. Cells share a
/// fixed number of buckets; a bucket may hold boxes of other cells, which the exact test sorts out.
class Raster
{
public:
    explicit Raster(const std::vector<Rechteck> &felder)
        : m_felder(felder)
    {
        std::size_t anzahl = 256;
        while (anzahl < 8 * felder.size())
            anzahl *= 2;
        m_eimer.resize(anzahl);
    }

    bool Frei(const Rechteck &r, double abstand) const
    {
        return besuche(m_eimer, r, abstand, [&](const std::vector<int> &eimer) {
            for (int index : eimer)
                if (Ueberlappen(r, m_felder[static_cast<std::size_t>(index)], abstand))
                    return false;
            return true;
        });
    }

    /// The boxes entered that `r` comes closer to than `abstand`, at most `hoechstens` of them.
    std::vector<int> Treffer(const Rechteck &r, double abstand, std::size_t hoechstens) const
    {
        std::vector<int> treffer;
        besuche(m_eimer, r, abstand, [&](const std::vector<int> &eimer) {
            for (int index : eimer)
                if (std::find(treffer.begin(), treffer.end(), index) == treffer.end()
                    && Ueberlappen(r, m_felder[static_cast<std::size_t>(index)], abstand)) {
                    treffer.push_back(index);
                    if (treffer.size() >= hoechstens)
                        return false;
                }
            return true;
        });
        return treffer;
    }

    /// Enters box `index` of the box list.
    void Trage(int index)
    {
        besuche(m_eimer, m_felder[static_cast<std::size_t>(index)], 0, [&](std::vector<int> &eimer) {
            if (eimer.empty() || eimer.back() != index)
                eimer.push_back(index);
            return true;
        });
    }

private:
    static constexpr double Zelle = 48;

    /// Calls `f` with the bucket of every cell that `r`, widened by `rand`, touches, until `f`
    /// returns false; returns false then.
    template <typename Eimer, typename F>
    static bool besuche(Eimer &alle, const Rechteck &r, double rand, F &&f)
    {
        const auto x0 = static_cast<std::int64_t>(std::floor((r.Links - rand) / Zelle));
        const auto x1 = static_cast<std::int64_t>(std::floor((r.Rechts() + rand) / Zelle));
        const auto y0 = static_cast<std::int64_t>(std::floor((r.Oben - rand) / Zelle));
        const auto y1 = static_cast<std::int64_t>(std::floor((r.Unten() + rand) / Zelle));
        const std::size_t maske = alle.size() - 1;
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y) {
                const auto streuung
                    = static_cast<std::uint64_t>(x * 73856093) ^ static_cast<std::uint64_t>(y * 19349663);
                if (!f(alle[static_cast<std::size_t>(streuung) & maske]))
                    return false;
            }
        return true;
    }

    const std::vector<Rechteck> &m_felder;
    std::vector<std::vector<int>> m_eimer;
};

} // namespace zeichnung
