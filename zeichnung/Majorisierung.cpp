#include "zeichnung/Majorisierung.h"

#include "zeichnung/Kreuzungen.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zeichnung::frisch {

namespace {

/// The place of node v that makes the stress least with every other node kept where it is (one
/// step of localized stress majorization).
Punkt BesterPlatz(const Plaetze &p, const Matrix &d, const Matrix &w, std::size_t v)
{
    Punkt summe;
    double gewicht = 0;
    for (std::size_t u = 0; u < p.size(); ++u) {
        if (u == v)
            continue;
        const Punkt r = p[v] - p[u];
        const double l = Laenge(r);
        // Two nodes on one spot part along a fixed direction that depends on their numbers.
        const Punkt richtung
            = l > 1e-9 ? (1 / l) * r : Drehe({ 1, 0 }, 2.399963 * static_cast<double>(v * p.size() + u));
        summe = summe + w[v][u] * (p[u] + d[v][u] * richtung);
        gewicht += w[v][u];
    }
    return gewicht > 0 ? (1 / gewicht) * summe : p[v];
}

/// The factor that makes the stress of the places least, as numerator and denominator: the sum of
/// w * d * l and that of w * l * l over every node pair, l its distance in the places.
std::pair<double, double> Massstab(const Plaetze &p, const Matrix &d, const Matrix &w)
{
    double zaehler = 0, nenner = 0;
    for (std::size_t a = 0; a < p.size(); ++a)
        for (std::size_t b = a + 1; b < p.size(); ++b) {
            const double l = Laenge(p[a] - p[b]);
            zaehler += w[a][b] * d[a][b] * l;
            nenner += w[a][b] * l * l;
        }
    return { zaehler, nenner };
}

/// The least distance of a line from a node it does not end at, among the lines at v and the
/// nodes near lines away from v.
double NaechsteFremdeAn(const Netz &netz, const Plaetze &p, int v)
{
    double naechste = std::numeric_limits<double>::infinity();
    for (int e : netz.LinienAn[Z(v)]) {
        const auto [a, b] = netz.Linien[Z(e)];
        for (int c = 0; c < netz.N; ++c)
            if (c != a && c != b)
                naechste = std::min(naechste, StreckenAbstand(p[Z(c)], p[Z(a)], p[Z(b)]));
    }
    for (const auto &[a, b] : netz.Linien)
        if (a != v && b != v)
            naechste = std::min(naechste, StreckenAbstand(p[Z(v)], p[Z(a)], p[Z(b)]));
    return naechste;
}

} // namespace

Matrix Gewichte(const Matrix &d)
{
    Matrix w = d;
    for (auto &zeile : w)
        for (double &x : zeile)
            x = x > 0 ? 1 / (x * x) : 0;
    return w;
}

double Stress(const Plaetze &p, const Matrix &d, const Matrix &w)
{
    const auto [zaehler, nenner] = Massstab(p, d, w);
    const double s = nenner > 0 ? zaehler / nenner : 1;
    double stress = 0;
    for (std::size_t a = 0; a < p.size(); ++a)
        for (std::size_t b = a + 1; b < p.size(); ++b) {
            const double r = s * Laenge(p[a] - p[b]) - d[a][b];
            stress += w[a][b] * r * r;
        }
    return stress;
}

Plaetze Skaliert(Plaetze p, const Matrix &d, const Matrix &w)
{
    const auto [zaehler, nenner] = Massstab(p, d, w);
    if (nenner > 0 && zaehler > 0)
        for (Punkt &q : p)
            q = (zaehler / nenner) * q;
    return p;
}

Plaetze Majorisiert(Plaetze p, const Matrix &d, const Matrix &w, int runden)
{
    p = Skaliert(std::move(p), d, w);
    for (int runde = 0; runde < runden; ++runde) {
        double weiteste = 0;
        for (std::size_t v = 0; v < p.size(); ++v) {
            const Punkt q = BesterPlatz(p, d, w, v);
            weiteste = std::max(weiteste, Laenge(q - p[v]));
            p[v] = q;
        }
        if (weiteste < 1e-3)
            break;
    }
    return p;
}

Plaetze MajorisiertOhneNeueKreuzung(const Netz &netz, Plaetze p, const Matrix &d, const Matrix &w, int runden)
{
    constexpr double Freiraum = 0.3; // in lines of target length 1
    p = Skaliert(std::move(p), d, w);
    for (int runde = 0; runde < runden; ++runde) {
        double weiteste = 0;
        for (int v = 0; v < netz.N; ++v) {
            const Punkt alt = p[Z(v)];
            // The stress's better place, and off every line that runs too close by.
            Punkt ziel = BesterPlatz(p, d, w, Z(v));
            for (const auto &[a, b] : netz.Linien) {
                if (a == v || b == v)
                    continue;
                const double abstand = StreckenAbstand(alt, p[Z(a)], p[Z(b)]);
                if (abstand < Freiraum) {
                    const Punkt quer = Einheit(Senkrecht(p[Z(b)] - p[Z(a)]), { 1, 0 });
                    const double seite = Skalar(alt - p[Z(a)], quer) >= 0 ? 1 : -1;
                    ziel = ziel + (seite * (Freiraum - abstand)) * quer;
                }
            }
            const int kreuzungen = KreuzungenAn(netz, p, v);
            const double frei = NaechsteFremdeAn(netz, p, v);
            for (double anteil = 1; anteil > 0.01; anteil /= 2) {
                p[Z(v)] = alt + anteil * (ziel - alt);
                if (KreuzungenAn(netz, p, v) > kreuzungen) {
                    p[Z(v)] = alt;
                    continue;
                }
                const double neuFrei = NaechsteFremdeAn(netz, p, v);
                if (neuFrei >= Freiraum || neuFrei >= frei) {
                    weiteste = std::max(weiteste, Laenge(p[Z(v)] - alt));
                    break;
                }
                p[Z(v)] = alt;
            }
        }
        if (weiteste < 1e-4)
            break;
    }
    return p;
}

Plaetze Zufallsstart(int n, std::uint64_t saat)
{
    Plaetze p(Z(n));
    std::uint64_t x = saat * 6364136223846793005ULL + 1442695040888963407ULL;
    auto zahl = [&x]() {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(x >> 11) / 9007199254740992.0;
    };
    for (Punkt &q : p)
        q = { 2 * zahl() - 1, 2 * zahl() - 1 };
    return p;
}

} // namespace zeichnung::frisch
