#include "befehle/Pruefbefund.h"

// An Euler circuit is checked as a trail over the edge lines, without the program's walk: each
// entry must start where the one before ended and use an edge line between its two names that no
// earlier entry used; at the end the trail must be closed and have used every line. Lines between
// the same two names can stand for each other, so an entry takes the first unused one.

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

} // namespace

Befund PruefeEulerkreis(const Pruefling &pruefling, const TKantenfolge &programm)
{
    const TGraph &graph = pruefling.graph;
    const auto &eintraege = pruefling.eintraege;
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
        pruefling.zuordnung[i] = { frei, ErsteNummer(graph, eintrag.Von), ErsteNummer(graph, eintrag.Nach) };
    }

    std::string grund;
    if (!eintraege.empty() && eintraege.back().Nach != eintraege.front().Von)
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

    Befund befund;
    if (!GleicherKreis(Startnamen(eintraege), Startnamen(programm)))
        befund.Zusatz = "Das Programm hat einen anderen Eulerkreis gefunden.";
    return befund;
}

} // namespace befehle::pruefung
