/*
 * Makes the findings and texts that the answer checks share, looks up nodes by name and compares
 * circuits. A finding counts as wrong through its non-empty Grund, so FalschBei and FalschImGanzen
 * must be given a reason text.
 */
#include "befehle/Pruefbefund.h"

#include "datei/Zeichensatz.h"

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

std::string Namensliste(const std::vector<char> &namen)
{
    std::vector<std::string> texte;
    for (char name : namen)
        texte.push_back(Latin1NachUtf8(name));
    return Verbinde(texte, ", ");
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
    // 0 can stand for a missing name because node numbers start at 1.
    return nummern.empty() ? 0 : nummern.front();
}

std::string KeinNachbarGrund(const TGraph &graph, char von, char nach, std::int32_t gewicht)
{
    bool linie = false;
    for (std::int32_t k = 1; k <= graph.KantenAnzahl; ++k)
        linie = linie || graph.Kanten[k].Verbindet(von, nach);
    const bool schlinge = von == nach;
    if (!linie || gewicht == Unendlich)
        return schlinge
            ? "Es gibt keine Schlinge bei " + Latin1NachUtf8(von) + "."
            : "Es gibt keine Kante zwischen " + Latin1NachUtf8(von) + " und " + Latin1NachUtf8(nach) + ".";
    const std::string kante = schlinge ? "Die Schlinge bei " + Latin1NachUtf8(von)
                                       : "Die Kante " + Latin1NachUtf8(von) + Latin1NachUtf8(nach);
    // Reached only with an edge and a finite weight. The caller must already know that the nodes
    // are no neighbours: 0 or -3 gets this reason, and a positive weight is then reported as too
    // large.
    if (gewicht <= 0)
        return kante + " zählt nicht: ihr Gewicht ist nicht größer als 0.";
    return kante + " zählt nicht: ihr Gewicht ist zu groß.";
}

bool GleicherKreis(const std::vector<char> &a, const std::vector<char> &b)
{
    if (a.size() != b.size())
        return false;
    const std::size_t n = a.size();
    // Compares b with c shifted by each r in turn: for c = A B C and b = B C A, the shift r = 1
    // reads B, C, A and matches.
    const auto gedreht = [&](const std::vector<char> &c) {
        // At least one round runs even for n = 0, so two empty walks count as equal; the inner
        // loop is then skipped and % n is not evaluated.
        for (std::size_t r = 0; r < std::max<std::size_t>(n, 1); ++r) {
            bool gleich = true;
            for (std::size_t i = 0; i < n && gleich; ++i)
                gleich = c[(i + r) % n] == b[i];
            if (gleich)
                return true;
        }
        return false;
    };
    // Covers a circuit walked the other way: A B C D reversed is D C B A, and shift 3 turns that
    // into A D C B.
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
    // The edges of a TKantenfolge are counted from 1, so the loop includes Anzahl itself.
    for (std::int32_t k = 1; k <= weg.Anzahl; ++k)
        namen.push_back(weg.Kanten[k].Von);
    return namen;
}

} // namespace befehle::pruefung
