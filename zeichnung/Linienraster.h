#pragma once

// The lines of the arcs, as short straight pieces indexed by the square cells of the scene they
// touch, so that a label can be kept off every line but its own and those of its bundle.

#include "zeichnung/Geometrie.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace zeichnung {

class Linienraster
{
public:
    /// The curves of the arcs, arc b being kurven[b]. `buendel[b]` names the bundle of arc b (the
    /// arcs between the same two nodes); empty: every arc a bundle of its own.
    explicit Linienraster(const std::vector<Kurve> &kurven, const std::vector<std::size_t> &buendel = {});

    /// Whether no line of an arc outside the bundle of `eigener` runs through the box (-1: of any
    /// arc).
    bool Frei(const Rechteck &feld, int eigener) const;
    /// How free the box is for the label of arc `eigener`: 0 when no line but its own runs
    /// through it, 1 when only lines of its bundle do, 2 when a line of another bundle does;
    /// the answer stops at `hoechstens`. The lines of its bundle, which never cross its own, count
    /// only when they come closer than `randImBuendel`.
    int Belegung(const Rechteck &feld, int eigener, int hoechstens = 2, double randImBuendel = 4) const;

private:
    /// The greatest value that `wert` gives an arc whose line runs through the box, 0 when none
    /// does; stops at `hoechster`. A line of value 1 runs through it when it comes closer than
    /// `randEins`.
    template <typename Wert>
    int Groesster(const Rechteck &feld, int hoechster, Wert &&wert, double randEins = -1) const;

    struct Stueck
    {
        Punkt A;
        Punkt B;
        int Bogen = 0;
    };

    static std::int64_t Zelle(std::int64_t x, std::int64_t y) { return x * 1000003 + y; }

    std::vector<Stueck> m_stuecke;
    /// Per arc its bundle.
    std::vector<std::size_t> m_buendel;
    /// (cell, piece) for every cell a piece touches, sorted: one allocation however many cells.
    std::vector<std::pair<std::int64_t, std::size_t>> m_zellen;
};

} // namespace zeichnung
