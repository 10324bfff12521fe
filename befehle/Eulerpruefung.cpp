#include "befehle/Pruefbefund.h"
#include "datei/Zeichensatz.h"

#include <algorithm>

// An Euler circuit or path is checked as a trail over the edge lines, without the program's walk:
// each entry must start where the one before ended and use an edge line between its two names that
// no earlier entry used; at the end the trail must have used every line, and a circuit must be
// closed. Lines between the same two names can stand for each other, so an entry takes the first
// unused one. A path needs no test of its ends: a trail over every line is closed when all degrees
// are even and otherwise runs between the two odd names, the only ends it can have.

namespace befehle::pruefung {

namespace {

std::string schonBenutzt(const Antworteintrag &eintrag, std::size_t linien)
{
    const bool schlinge = eintrag.Von == eintrag.Nach;
    if (linien == 1)
        return schlinge ? "Die Schlinge bei " + Latin1NachUtf8(eintrag.Von) + " ist schon benutzt."
                        : "Die Kante " + eintrag.Text + " ist schon benutzt.";
    const std::string alle = "Alle " + std::to_string(linien);
    return schlinge ? alle + " Schlingen bei " + Latin1NachUtf8(eintrag.Von) + " sind schon benutzt."
                    : alle + " Kanten zwischen " + Latin1NachUtf8(eintrag.Von) + " und "
            + Latin1NachUtf8(eintrag.Nach) + " sind schon benutzt.";
}

/// Whether the answer's trail visits the names of the program's, in its direction or reversed.
bool gleicherWeg(const std::vector<Antworteintrag> &eintraege, const TKantenfolge &programm)
{
    std::vector<char> antwort = Startnamen(eintraege);
    antwort.push_back(eintraege.back().Nach);
    std::vector<char> weg = Startnamen(programm);
    if (programm.Anzahl > 0)
        weg.push_back(programm.Kanten[programm.Anzahl].Nach);
    return antwort == weg || std::equal(antwort.rbegin(), antwort.rend(), weg.begin(), weg.end());
}

} // namespace

Befund PruefeEuler(bool geschlossen, const Pruefling &pruefling, const TKantenfolge &programm)
{
    const TGraph &graph = pruefling.Graph;
    const auto &eintraege = pruefling.Eintraege;
    std::vector<bool> benutzt(static_cast<std::size_t>(graph.KantenAnzahl) + 1, false);

    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const Antworteintrag &eintrag = eintraege[i];
        if (i > 0 && eintraege[i - 1].Nach != eintrag.Von)
            return FalschBei(i + 1,
                "Der Weg endet bei " + Latin1NachUtf8(eintraege[i - 1].Nach) + ", nicht bei "
                    + Latin1NachUtf8(eintrag.Von) + ".");
        std::size_t linien = 0;
        std::int32_t frei = 0;
        for (std::int32_t k = 1; k <= graph.KantenAnzahl; ++k) {
            if (!graph.Kanten[k].Verbindet(eintrag.Von, eintrag.Nach))
                continue;
            ++linien;
            if (frei == 0 && !benutzt[static_cast<std::size_t>(k)])
                frei = k;
        }
        if (linien == 0)
            return FalschBei(i + 1, KeinNachbarGrund(graph, eintrag.Von, eintrag.Nach, Unendlich));
        if (frei == 0)
            return FalschBei(i + 1, schonBenutzt(eintrag, linien));
        benutzt[static_cast<std::size_t>(frei)] = true;
        pruefling.Zuordnungen[i]
            = { frei, ErsteNummer(graph, eintrag.Von), ErsteNummer(graph, eintrag.Nach) };
    }

    std::string grund;
    if (geschlossen && !eintraege.empty() && eintraege.back().Nach != eintraege.front().Von)
        grund = "Der Kreis ist nicht geschlossen.";
    std::string fehlend;
    std::size_t fehlendAnzahl = 0;
    for (std::int32_t k = 1; k <= graph.KantenAnzahl; ++k) {
        if (benutzt[static_cast<std::size_t>(k)])
            continue;
        fehlend += (fehlend.empty() ? "" : ", ") + Latin1NachUtf8(graph.Kanten[k].Von)
            + Latin1NachUtf8(graph.Kanten[k].Nach);
        ++fehlendAnzahl;
    }
    if (fehlendAnzahl > 0)
        grund += std::string(grund.empty() ? "" : " ")
            + (fehlendAnzahl == 1 ? "Es fehlt die Kante " : "Es fehlen die Kanten ") + fehlend + ".";
    if (!grund.empty())
        return FalschImGanzen(grund);

    // A closed path is the same as the program's from any start, an open one only from its ends.
    const bool kreis = eintraege.back().Nach == eintraege.front().Von;
    Befund befund;
    if (kreis ? !GleicherKreis(Startnamen(eintraege), Startnamen(programm))
              : !gleicherWeg(eintraege, programm))
        befund.Zusatz = geschlossen ? "Das Programm hat einen anderen Eulerkreis gefunden."
                                    : "Das Programm hat einen anderen Eulerweg gefunden.";
    return befund;
}

} // namespace befehle::pruefung
