#include "zeichnung/Kandidatenwertung.h"

#include "zeichnung/Kreuzungen.h"
#include "zeichnung/Majorisierung.h"
#include "zeichnung/Platzbox.h"
#include "zeichnung/Platzform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zeichnung::frisch {

namespace {

/// The least distance of a line from a node it does not end at, and of two nodes, as shares of the
/// diagonal of the places' box.
struct Abstaende
{
    double Fremd = 1;
    double Knoten = 1;
};

Abstaende AbstaendeVon(const Netz &netz, const Plaetze &p)
{
    const Platzbox b = PlatzboxVon(p);
    const double diagonale = std::sqrt(b.Breite() * b.Breite() + b.Hoehe() * b.Hoehe());
    Abstaende a;
    if (diagonale <= 0)
        return { 0, 0 };
    for (const auto &[i, j] : netz.Linien)
        for (int c = 0; c < netz.N; ++c)
            if (c != i && c != j)
                a.Fremd = std::min(a.Fremd, StreckenAbstand(p[Z(c)], p[Z(i)], p[Z(j)]) / diagonale);
    for (std::size_t u = 0; u < p.size(); ++u)
        for (std::size_t v = u + 1; v < p.size(); ++v)
            a.Knoten = std::min(a.Knoten, Laenge(p[u] - p[v]) / diagonale);
    return a;
}

} // namespace

Wertung Werte(const Netz &netz, const Plaetze &p, const Matrix &w)
{
    Wertung wert;
    wert.Kreuzungen = AlleKreuzungen(netz, p);
    wert.ZuSchmal = Seitenverhaeltnis(Aufgerichtet(p)) > 2;
    const Abstaende a = AbstaendeVon(netz, p);
    wert.Fremd = std::min(a.Fremd, FremdGenug);
    wert.Knoten = std::min(a.Knoten, KnotenGenug);
    wert.Stress = Stress(p, netz.Abstand, w);
    return wert;
}

} // namespace zeichnung::frisch
