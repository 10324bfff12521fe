/*
 * Lowers the number of line crossings in a drawing by moving single nodes. A node whose lines are
 * crossed gets a list of candidate places, and each is tried out in the shared place list itself,
 * judged first by the crossings there, then by the stress. Nodes later in the round already see
 * the moves of earlier ones.
 */
#include "zeichnung/Entwirrung.h"

#include "zeichnung/Kreuzungen.h"
#include "zeichnung/Majorisierung.h"
#include "zeichnung/Platzbox.h"
#include "zeichnung/Strecken.h"

#include <cstddef>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace zeichnung::frisch {

namespace {

/// The part of the stress that node v takes part in, were it at q.
double StressAn(const Plaetze &p, const Matrix &d, const Matrix &w, std::size_t v, Punkt q)
{
    double stress = 0;
    for (std::size_t u = 0; u < p.size(); ++u)
        if (u != v) {
            // The place p[v] is not read, so q may differ from it. With a wanted distance of 2, a
            // weight of 0.25 and an actual distance of 3, this pair adds 0.25.
            const double r = Laenge(q - p[u]) - d[v][u];
            stress += w[v][u] * r * r;
        }
    return stress;
}

} // namespace

Plaetze Entwirrt(const Netz &netz, Plaetze p, const Matrix &d, const Matrix &w)
{
    // The ring radii below are fixed lengths, so the scale of the drawing has to be settled before
    // they are used.
    p = Skaliert(std::move(p), d, w);
    for (int runde = 0; runde < 8; ++runde) {
        bool besser = false;
        for (int v = 0; v < netz.N; ++v) {
            const int vorher = KreuzungenAn(netz, p, v);
            if (vorher == 0 || netz.Nachbarn[Z(v)].empty())
                continue;
            const Punkt alt = p[Z(v)];
            Punkt mitte;
            for (int u : netz.Nachbarn[Z(v)])
                mitte = mitte + p[Z(u)];
            mitte = (1.0 / static_cast<double>(netz.Nachbarn[Z(v)].size())) * mitte;
            std::vector<Punkt> orte { mitte };
            for (int e : netz.LinienAn[Z(v)]) {
                const auto [a, b] = netz.Linien[Z(e)];
                for (const auto &[c, dd] : netz.Linien) {
                    if (c == a || c == b || dd == a || dd == b
                        || !Treffen(p[Z(a)], p[Z(b)], p[Z(c)], p[Z(dd)]))
                        continue;
                    const Punkt r = Einheit(p[Z(dd)] - p[Z(c)], { 1, 0 });
                    const Punkt rel = alt - p[Z(c)];
                    // Reflection in the line through c and dd: with c = (0, 0), r = (1, 0) and alt
                    // = (2, 3) this gives (2, -3).
                    orte.push_back(p[Z(c)] + (2 * Skalar(rel, r)) * r - rel);
                }
            }
            for (double radius : { 0.5, 1.0 })
                for (int k = 0; k < 12; ++k) {
                    const Punkt richtung = Drehe({ 1, 0 }, std::numbers::pi * k / 6);
                    orte.push_back(mitte + radius * richtung);
                    orte.push_back(alt + (radius * 0.6) * richtung);
                }
            for (int u : netz.Nachbarn[Z(v)])
                for (int k = 0; k < 8; ++k)
                    orte.push_back(p[Z(u)] + Drehe({ 1, 0 }, std::numbers::pi * k / 4));
            // A grid over the whole drawing lets a node jump into another face.
            const Platzbox box = PlatzboxVon(p);
            // The grid reaches a tenth of the box past each side: the factor is (0 - 0.6) / 6 =
            // -0.1 at gx = 0 and (7.2 - 0.6) / 6 = 1.1 at gx = 6.
            constexpr int Gitter = 6;
            for (int gx = 0; gx <= Gitter; ++gx)
                for (int gy = 0; gy <= Gitter; ++gy)
                    orte.push_back({ box.MinX + (box.Breite() * (1.2 * gx - 0.1 * Gitter)) / Gitter,
                        box.MinY + (box.Hoehe() * (1.2 * gy - 0.1 * Gitter)) / Gitter });
            int besteZahl = vorher;
            double besterStress = std::numeric_limits<double>::infinity();
            Punkt bester = alt;
            for (Punkt q : orte) {
                p[Z(v)] = q;
                const int zahl = KreuzungenAn(netz, p, v);
                if (zahl > besteZahl)
                    continue;
                const double stress = StressAn(p, d, w, Z(v), q);
                if (zahl < besteZahl || stress < besterStress) {
                    besteZahl = zahl;
                    besterStress = stress;
                    bester = q;
                }
            }
            // A candidate with an unchanged count may have become bester by its stress alone; it
            // is dropped here, and the last trial place is overwritten either way.
            p[Z(v)] = besteZahl < vorher ? bester : alt;
            besser = besser || besteZahl < vorher;
        }
        if (!besser)
            break;
    }
    return p;
}

} // namespace zeichnung::frisch
