// The oracle of the Euler circuit: whether one exists, and the circuit found.

#include "fuzz/orakel/Orakel.h"

#include "fuzz/grund/Eigenschaft.h"

#include <utility>

namespace fuzzpruefung {

namespace {

/// The edges form one closed trail: every name has an even number of edge ends (a loop gives two)
/// and all edges hang together. True without edges.
bool EulerkreisMoeglich(const Bild &b)
{
    std::array<int, 256> grad {};
    std::array<std::size_t, 256> teil {};
    for (std::size_t i = 0; i < teil.size(); ++i)
        teil[i] = i;
    auto wurzel = [&teil](std::size_t x) {
        while (teil[x] != x)
            x = teil[x];
        return x;
    };
    for (int k = 1; k <= b.KantenAnzahl; ++k) {
        const std::size_t von = Bild::Platz(b.G.Kanten[k].Von);
        const std::size_t nach = Bild::Platz(b.G.Kanten[k].Nach);
        ++grad[von];
        ++grad[nach];
        teil[wurzel(von)] = wurzel(nach);
    }
    for (int g : grad)
        if (g % 2 != 0)
            return false;
    for (int k = 2; k <= b.KantenAnzahl; ++k)
        if (wurzel(Bild::Platz(b.G.Kanten[k].Von)) != wurzel(Bild::Platz(b.G.Kanten[1].Von)))
            return false;
    return true;
}

std::pair<char, char> Ungeordnet(char a, char b)
{
    return static_cast<unsigned char>(a) <= static_cast<unsigned char>(b) ? std::pair(a, b) : std::pair(b, a);
}

} // namespace

void PruefeEuler(const Bild &b)
{
    const bool existiert = b.G.ExistiertEulerkreis();
    PRUEFE(existiert == EulerkreisMoeglich(b));
    PRUEFE(Ergebnistext("existenz", b.G)
        == (existiert ? "Ja, es gibt einen Eulerkreis!" : "Nein, es gibt keinen Eulerkreis!"));

    TKantenfolge weg = Ungesetzt();
    b.G.FindeEulerkreis(weg);
    PRUEFE((weg.Anzahl > 0) == (b.KantenAnzahl > 0 && existiert));
    PRUEFE(weg.Anzahl == 0 || weg.Anzahl == b.KantenAnzahl);
    if (weg.Anzahl > 0) {
        // A closed trail that uses every edge line exactly once.
        for (int k = 1; k < weg.Anzahl; ++k)
            PRUEFE(weg.Kanten[k].Nach == weg.Kanten[k + 1].Von);
        PRUEFE(weg.Kanten[weg.Anzahl].Nach == weg.Kanten[1].Von);
        std::vector<std::pair<char, char>> gegangen, kanten;
        for (int k = 1; k <= weg.Anzahl; ++k)
            gegangen.push_back(Ungeordnet(weg.Kanten[k].Von, weg.Kanten[k].Nach));
        for (int k = 1; k <= b.KantenAnzahl; ++k)
            kanten.push_back(Ungeordnet(b.G.Kanten[k].Von, b.G.Kanten[k].Nach));
        std::sort(gegangen.begin(), gegangen.end());
        std::sort(kanten.begin(), kanten.end());
        PRUEFE(gegangen == kanten);
    }

    const std::string text = Ergebnistext("eulerkreis", b.G);
    if (weg.Anzahl == 0 && b.KantenAnzahl > 0)
        PRUEFE(text == "Nein, es gibt keinen Eulerkreis!");
    else
        PruefeFolgentext(text, "-", weg);
}

} // namespace fuzzpruefung
