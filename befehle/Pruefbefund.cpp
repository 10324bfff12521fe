#include "befehle/Pruefbefund.h"

#include "befehle/Zeichensatz.h"

#include <algorithm>

namespace befehle::pruefung {

Befund FalschBei(std::size_t eintrag, std::string grund)
{
    Befund befund;
    befund.Eintrag = static_cast<std::int32_t>(eintrag);
    befund.Grund = std::move(grund);
    return befund;
}

Befund FalschImGanzen(std::string grund)
{
    Befund befund;
    befund.Grund = std::move(grund);
    return befund;
}

std::string Name(char name)
{
    return Latin1NachUtf8(std::string_view(&name, 1));
}

std::string Namensliste(const std::vector<char> &namen)
{
    std::string text;
    for (char name : namen)
        text += (text.empty() ? "" : ", ") + Name(name);
    return text;
}

std::vector<std::int32_t> NummernVon(const TGraph &graph, char name)
{
    std::vector<std::int32_t> nummern;
    for (std::int32_t i = 1; i <= graph.KnotenAnzahl; ++i)
        if (graph.Knoten[i] == name)
            nummern.push_back(i);
    return nummern;
}

std::int32_t ErsteNummer(const TGraph &graph, char name)
{
    const auto nummern = NummernVon(graph, name);
    return nummern.empty() ? 0 : nummern.front();
}

bool IstNachbar(const TAdjazenzmatrix &matrix, std::int32_t k, std::int32_t j)
{
    return 0 < matrix[k][j] && matrix[k][j] < Unendlich;
}

std::string KeinNachbarGrund(const TGraph &graph, char von, char nach, std::int32_t gewicht)
{
    bool linie = false;
    for (std::int32_t k = 1; k <= graph.KantenAnzahl; ++k) {
        const TKante &kante = graph.Kanten[k];
        linie = linie || (kante.Von == von && kante.Nach == nach) || (kante.Von == nach && kante.Nach == von);
    }
    const bool schlinge = von == nach;
    if (!linie || gewicht == Unendlich)
        return schlinge ? "Es gibt keine Schlinge bei " + Name(von) + "."
                        : "Es gibt keine Kante zwischen " + Name(von) + " und " + Name(nach) + ".";
    const std::string kante
        = schlinge ? "Die Schlinge bei " + Name(von) : "Die Kante " + Name(von) + Name(nach);
    if (gewicht <= 0)
        return kante + " zählt nicht: ihr Gewicht ist nicht größer als 0.";
    return kante + " zählt nicht: ihr Gewicht ist zu groß.";
}

bool GleicherKreis(const std::vector<char> &a, const std::vector<char> &b)
{
    if (a.size() != b.size())
        return false;
    const std::size_t n = a.size();
    const auto gedreht = [&](const std::vector<char> &c) {
        for (std::size_t r = 0; r < std::max<std::size_t>(n, 1); ++r) {
            bool gleich = true;
            for (std::size_t i = 0; i < n && gleich; ++i)
                gleich = c[(i + r) % n] == b[i];
            if (gleich)
                return true;
        }
        return false;
    };
    std::vector<char> rueckwaerts(a.rbegin(), a.rend());
    return gedreht(a) || gedreht(rueckwaerts);
}

std::vector<char> Startnamen(const std::vector<Antworteintrag> &eintraege)
{
    std::vector<char> namen;
    for (const Antworteintrag &eintrag : eintraege)
        namen.push_back(eintrag.Von);
    return namen;
}

std::vector<char> Startnamen(const TKantenfolge &weg)
{
    std::vector<char> namen;
    for (std::int32_t k = 1; k <= weg.Anzahl; ++k)
        namen.push_back(weg.Kanten[k].Von);
    return namen;
}

} // namespace befehle::pruefung
