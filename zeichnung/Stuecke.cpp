// A graph in pieces: each piece is drawn on its own as a graph of its own, and the pieces set
// side by side.

#include "zeichnung/FrischplatzIntern.h"
#include "zeichnung/Platzform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zeichnung::frisch {

// Finds the pieces by breadth-first search, has Berechne draw each one under its own numbering,
// scales them to a common mean line length and packs their square boxes into rows.
Plaetze Stuecke(const Netz &netz, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien)
{
    std::vector<int> stueck(Z(netz.N), -1);
    std::vector<std::vector<int>> knoten;
    for (int s = 0; s < netz.N; ++s) {
        if (stueck[Z(s)] >= 0)
            continue;
        knoten.emplace_back();
        std::vector<int> schlange { s };
        stueck[Z(s)] = static_cast<int>(knoten.size()) - 1;
        // The queue grows while it is walked, so it is indexed afresh on each round; it ends up
        // holding the whole piece.
        for (std::size_t k = 0; k < schlange.size(); ++k)
            for (int w : netz.Nachbarn[Z(schlange[k])])
                if (stueck[Z(w)] < 0) {
                    stueck[Z(w)] = stueck[Z(s)];
                    schlange.push_back(w);
                }
        std::sort(schlange.begin(), schlange.end());
        knoten.back() = schlange;
    }
    std::vector<std::size_t> reihe(knoten.size());
    for (std::size_t k = 0; k < reihe.size(); ++k)
        reihe[k] = k;
    // Pieces with the most nodes come first; equal ones stay in the order of their lowest node.
    std::stable_sort(reihe.begin(), reihe.end(),
        [&](std::size_t a, std::size_t b) { return knoten[a].size() > knoten[b].size(); });

    // Each piece in its own square box, whose half side is `halb`.
    struct Teil
    {
        Plaetze Stellen;
        double Halb = 0;
    };
    std::vector<Teil> teile(knoten.size());
    double flaeche = 0;
    for (std::size_t t = 0; t < knoten.size(); ++t) {
        const std::vector<int> &k = knoten[t];
        std::vector<int> neu(Z(netz.N), -1);
        for (std::size_t i = 0; i < k.size(); ++i)
            neu[Z(k[i])] = static_cast<int>(i);
        std::vector<Knotenpaar> teilPaare;
        std::vector<int> teilLinien;
        // Both ends of a pair lie in the same piece, so testing the first is enough. Pairs count
        // nodes from 1, the arrays from 0.
        for (std::size_t e = 0; e < paare.size(); ++e)
            if (stueck[Z(paare[e].first - 1)] == static_cast<int>(t)) {
                teilPaare.emplace_back(neu[Z(paare[e].first - 1)] + 1, neu[Z(paare[e].second - 1)] + 1);
                teilLinien.push_back(e < linien.size() ? linien[e] : 1);
            }
        teile[t].Stellen = k.size() == 1 ? Plaetze { Punkt {} }
                                         : Berechne(static_cast<int>(k.size()), teilPaare, teilLinien, true);
        // Every piece as large as makes its lines as long on average as those of the others.
        double summe = 0;
        for (const auto &[a, b] : teilPaare)
            summe += Laenge(teile[t].Stellen[Z(a - 1)] - teile[t].Stellen[Z(b - 1)]);
        // The inverse of the mean length: 3 pairs with a summed length of 1.5 give 2, which
        // stretches the mean from 0.5 to 1. Without pairs or length there is nothing to divide by,
        // hence the fixed size.
        teile[t].Halb = teilPaare.empty() || summe <= 0 ? 0.3 : static_cast<double>(teilPaare.size()) / summe;
        flaeche += std::pow(2 * teile[t].Halb + 0.6, 2);
    }
    const double zeilenBreite = std::sqrt(flaeche) * 1.2;
    Plaetze p(Z(netz.N));
    double x = 0, y = 0, zeilenHoehe = 0;
    for (std::size_t t : reihe) {
        const double breite = 2 * teile[t].Halb + 0.6;
        // Two lone nodes have boxes of side 1.2, so the row width is sqrt(2.88) * 1.2, about 2.04;
        // the second would end at 2.4 and opens a new row.
        if (x > 0 && x + breite > zeilenBreite) {
            x = 0;
            y += zeilenHoehe;
            zeilenHoehe = 0;
        }
        const Punkt mitte { x + breite / 2, y + breite / 2 };
        for (std::size_t i = 0; i < knoten[t].size(); ++i)
            p[Z(knoten[t][i])] = mitte + teile[t].Halb * teile[t].Stellen[i];
        x += breite;
        // The order goes by node count, not box size, so a later box can be the tallest of its
        // row.
        zeilenHoehe = std::max(zeilenHoehe, breite);
    }
    return ImQuadrat(Gestaucht(Aufgerichtet(p)));
}

} // namespace zeichnung::frisch
