#include "zeichnung/Blaetter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zeichnung {
namespace {

/// The unit vectors of the directions, halving the angle between two known ones from the four
/// axes on.
const std::array<Punkt, Richtungen> &Tafel()
{
    static const std::array<Punkt, Richtungen> tafel = [] {
        std::array<Punkt, Richtungen> t {};
        constexpr int Viertel = Richtungen / 4;
        t[0] = { 1, 0 };
        t[Viertel] = { 0, 1 };
        t[2 * Viertel] = { -1, 0 };
        t[3 * Viertel] = { 0, -1 };
        for (int schritt = Viertel; schritt > 1; schritt /= 2)
            for (int m = 0; m < Richtungen; m += schritt)
                t[static_cast<std::size_t>(m + schritt / 2)] = Einheit(
                    t[static_cast<std::size_t>(m)] + t[static_cast<std::size_t>((m + schritt) % Richtungen)],
                    t[static_cast<std::size_t>(m)]);
        return t;
    }();
    return tafel;
}

int Umlauf(int m)
{
    return ((m % Richtungen) + Richtungen) % Richtungen;
}

/// `a` turned by so many steps.
Punkt Gedreht(Punkt a, int schritte)
{
    const Punkt d = Tafel()[static_cast<std::size_t>(Umlauf(schritte))];
    return { a.X * d.X - a.Y * d.Y, a.X * d.Y + a.Y * d.X };
}

/// Half the opening of a loop that has all the room it wants (35 degrees) as its cosine and sine,
/// written out rather than left to std::cos, whose last bit may differ between machines, and that
/// in steps.
constexpr double NormalCos = 0.8191520442889918;
constexpr double NormalSin = 0.573576436351046;
constexpr double NormalSchritte = 35.0 / 360 * Richtungen;
/// The steps between two petals side by side, and the narrowest petal worth drawing: narrower
/// ones would read as a line, so loops nest beyond that.
constexpr double Zwischenraum = 3;
constexpr double Schmalste = 14;

int Gerundet(double x)
{
    return static_cast<int>(std::floor(x + 0.5));
}

/// The petal around `achse`, `breite` steps wide, at most as wide as a loop with all the room.
Blatt BlattUm(Punkt achse, double breite)
{
    if (breite / 2 >= NormalSchritte)
        return { achse,
            { achse.X * NormalCos + achse.Y * NormalSin, achse.Y * NormalCos - achse.X * NormalSin },
            { achse.X * NormalCos - achse.Y * NormalSin, achse.X * NormalSin + achse.Y * NormalCos } };
    const int halb = std::max(1, static_cast<int>(breite / 2));
    return { achse, Gedreht(achse, -halb), Gedreht(achse, halb) };
}

/// A run of free directions: `Laenge` steps from `Anfang` on, and the petals it gets.
struct Lauf
{
    int Anfang = 0;
    int Laenge = 0;
    int Anzahl = 0;
};

/// The width of each of `n` petals side by side in the run, from its first free step to its last.
double Breite(const Lauf &lauf, int n)
{
    return (lauf.Laenge - 1 + Zwischenraum) / n - Zwischenraum;
}

std::size_t Aufgerundet(std::size_t a, std::size_t b)
{
    return (a + b - 1) / b;
}

/// The petals when the whole turn is free: as many as fit, at most `hoechstens`, spread evenly,
/// the first along `aussen`.
std::vector<Blatt> Rundum(Punkt aussen, std::size_t schleifen, std::size_t hoechstens, std::size_t &lagen)
{
    auto zahl = static_cast<std::size_t>(Richtungen / (Schmalste + Zwischenraum));
    lagen = Aufgerundet(schleifen, std::min(hoechstens, zahl));
    zahl = Aufgerundet(schleifen, lagen);
    const double teil = static_cast<double>(Richtungen) / static_cast<double>(zahl);
    std::vector<Blatt> blaetter;
    for (std::size_t s = 0; s < zahl; ++s)
        blaetter.push_back(BlattUm(
            s == 0 ? aussen : Gedreht(aussen, Gerundet(teil * static_cast<double>(s))), teil - Zwischenraum));
    return blaetter;
}

/// The runs of free directions, the one that holds direction `wegNummer` (or follows it) first.
/// Expects a closed direction.
std::vector<Lauf> FreieLaeufe(const Belegung &belegt, int wegNummer)
{
    int start = wegNummer;
    while (!belegt[static_cast<std::size_t>(Umlauf(start))])
        --start;
    std::vector<Lauf> laeufe;
    for (int m = start + 1; m <= start + Richtungen; ++m) {
        if (belegt[static_cast<std::size_t>(Umlauf(m))])
            continue;
        if (laeufe.empty() || belegt[static_cast<std::size_t>(Umlauf(m - 1))])
            laeufe.push_back({ m, 0, 0 });
        ++laeufe.back().Laenge;
    }
    return laeufe;
}

/// Gives up to `ziel` petals one by one to the run where they stay widest, as long as they are
/// wide enough; how many it gave.
std::size_t Verteile(std::vector<Lauf> &laeufe, std::size_t ziel)
{
    for (Lauf &l : laeufe)
        l.Anzahl = 0;
    std::size_t gelegt = 0;
    for (; gelegt < ziel; ++gelegt) {
        std::size_t wahl = 0;
        for (std::size_t l = 1; l < laeufe.size(); ++l)
            if (Breite(laeufe[l], laeufe[l].Anzahl + 1)
                > Breite(laeufe[wahl], laeufe[wahl].Anzahl + 1) + 1e-9)
                wahl = l;
        if (Breite(laeufe[wahl], laeufe[wahl].Anzahl + 1) < Schmalste)
            break;
        ++laeufe[wahl].Anzahl;
    }
    return gelegt;
}

/// The petals that Verteile gave the runs, side by side in each run, run after run.
std::vector<Blatt> BlaetterDerLaeufe(const std::vector<Lauf> &laeufe)
{
    std::vector<Blatt> blaetter;
    for (const Lauf &lauf : laeufe) {
        if (lauf.Anzahl == 0)
            continue;
        const double breite = Breite(lauf, lauf.Anzahl);
        for (int s = 0; s < lauf.Anzahl; ++s) {
            const double mitte = lauf.Anfang + s * (breite + Zwischenraum) + breite / 2;
            blaetter.push_back(BlattUm(Tafel()[static_cast<std::size_t>(Umlauf(Gerundet(mitte)))], breite));
        }
    }
    return blaetter;
}

} // namespace

int Richtungsnummer(Punkt richtung)
{
    // Turned by quarter turns into the first quadrant, where the sines of the steps grow.
    constexpr int Viertel = Richtungen / 4;
    int viertel = 0;
    Punkt d = richtung;
    while (!(d.X > 0 && d.Y >= 0) && viertel < 4) {
        d = { d.Y, -d.X };
        ++viertel;
    }
    if (viertel == 4)
        return 0; // no direction
    const int m = Schritte(d.Y / Laenge(d));
    // The step below may be nearer.
    const int naechste = m > 0
            && Skalar(Tafel()[static_cast<std::size_t>(m - 1)], d)
                > Skalar(Tafel()[static_cast<std::size_t>(m)], d)
        ? m - 1
        : m;
    return Umlauf(naechste + viertel * Viertel);
}

int Schritte(double anteil)
{
    // The first step of the quarter turn whose sine reaches it.
    int unten = 0;
    int oben = Richtungen / 4;
    while (unten < oben) {
        const int mitte = (unten + oben) / 2;
        if (Tafel()[static_cast<std::size_t>(mitte)].Y >= anteil)
            oben = mitte;
        else
            unten = mitte + 1;
    }
    return unten;
}

Belegung Belege(const std::vector<Sperre> &sperren)
{
    Belegung belegt {};
    for (const Sperre &s : sperren) {
        if (Laenge(s.Richtung) < 1e-9)
            continue;
        const int mitte = Richtungsnummer(s.Richtung);
        for (int d = -s.Halb; d <= s.Halb; ++d)
            belegt[static_cast<std::size_t>(Umlauf(mitte + d))] = true;
    }
    return belegt;
}

std::vector<Blatt> Blaetter(
    const Belegung &belegt, Punkt weg, std::size_t schleifen, std::size_t hoechstens, std::size_t &lagen)
{
    hoechstens = std::max<std::size_t>(1, std::min(hoechstens, schleifen));
    const Punkt aussen = Einheit(weg, { 0, -1 });
    const bool gesperrt = std::find(belegt.begin(), belegt.end(), true) != belegt.end();
    if (!gesperrt)
        return Rundum(aussen, schleifen, hoechstens, lagen);

    const int wegNummer = Richtungsnummer(aussen);
    std::vector<Lauf> laeufe = FreieLaeufe(belegt, wegNummer);
    std::vector<Blatt> blaetter;
    std::size_t breitester = 0;
    for (std::size_t l = 0; l < laeufe.size(); ++l)
        if (laeufe[l].Laenge > laeufe[breitester].Laenge)
            breitester = l;
    lagen = 1;
    if (laeufe.empty()) {
        // Lines all round: the loops nest where they would point anyway.
        lagen = schleifen;
        blaetter.push_back(BlattUm(aussen, 2 * NormalSchritte));
        return blaetter;
    }

    // A single petal points away from the middle of the drawing when that leaves it nearly the
    // room of the widest run, else into the middle of that run. Loops nested in it take their
    // full width whatever the room: narrower ones would leave their labels none.
    const bool einzeln = hoechstens == 1;
    const Lauf &weitester = laeufe[breitester];
    if (einzeln && !belegt[static_cast<std::size_t>(wegNummer)]) {
        const Lauf &lauf = laeufe.front();
        const int w = wegNummer < lauf.Anfang ? wegNummer + Richtungen : wegNummer;
        const int raum = std::min(w - lauf.Anfang, lauf.Anfang + lauf.Laenge - 1 - w);
        if (2 * raum >= 0.8 * (weitester.Laenge - 1) && (2 * raum >= Schmalste || schleifen > 1)) {
            lagen = schleifen;
            blaetter.push_back(BlattUm(aussen, schleifen > 1 ? 2 * NormalSchritte : 2 * raum));
            return blaetter;
        }
    }
    const Punkt weitesteMitte = Tafel()[static_cast<std::size_t>(
        Umlauf(Gerundet(weitester.Anfang + (weitester.Laenge - 1) / 2.0)))];
    if (einzeln && schleifen > 1) {
        lagen = schleifen;
        blaetter.push_back(BlattUm(weitesteMitte, 2 * NormalSchritte));
        return blaetter;
    }

    const std::size_t platz = Verteile(laeufe, hoechstens);
    if (platz == 0) {
        // Not even one narrow petal fits anywhere: the loops nest in the widest run, at their
        // full width.
        lagen = schleifen;
        blaetter.push_back(BlattUm(weitesteMitte, 2 * NormalSchritte));
        return blaetter;
    }
    lagen = Aufgerundet(schleifen, platz);
    Verteile(laeufe, Aufgerundet(schleifen, lagen));
    return BlaetterDerLaeufe(laeufe);
}

} // namespace zeichnung
