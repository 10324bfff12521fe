#include "befehle/Pruefbefund.h"
#include "datei/Zeichensatz.h"

#include "graph/Zerlegung.h"

#include <algorithm>
#include <utility>

// A spanning tree is checked on the matrix, with the neighbour test of the commands: every entry
// must join two neighbours that the entries before it have not joined yet, so the entries form a
// forest in any order; at the end it must have as many edges as a spanning tree (forest) of its
// nodes, and weigh no more than the program's, which is minimal. Where nodes share a name, an
// entry stands for the first pair of such nodes that it can join; all those pairs weigh the same.

namespace befehle::pruefung {

namespace {

std::string Kanten(std::int64_t anzahl)
{
    return std::to_string(anzahl) + (anzahl == 1 ? " Kante" : " Kanten");
}

/// The names of an edge as an unordered pair, for comparing edge sets.
std::pair<char, char> Paar(char a, char b)
{
    return a < b ? std::pair { a, b } : std::pair { b, a };
}

} // namespace

std::string GewichtGrund(const Gewichtsangabe &gewicht, std::int64_t summe)
{
    if (!gewicht.Angegeben)
        return {};
    if (!gewicht.Wert)
        return "Nach „Gewicht“ steht keine ganze Zahl.";
    if (*gewicht.Wert != summe)
        return "Die Kanten wiegen zusammen " + std::to_string(summe) + ", nicht "
            + std::to_string(*gewicht.Wert) + ".";
    return {};
}

Befund PruefeSpannbaum(bool nurTeilVonEins, const Pruefling &pruefling, const TKantenfolge &programm,
    const Gewichtsangabe &gewicht)
{
    const TGraph &graph = pruefling.Graph;
    const auto &eintraege = pruefling.Eintraege;
    TAdjazenzmatrix m;
    graph.Adjazenzmatrix(m);
    TSpannbaum baum;
    graph.KruskalSpannbaum(baum);
    if (nurTeilVonEins)
        graph.PrimSpannbaum(baum);
    const auto imUmfang = [&](std::int32_t k) { return !nurTeilVonEins || baum.Teil[k] == baum.Teil[1]; };
    // A forest only where the answer is to span several pieces.
    const bool wald = !nurTeilVonEins && baum.Teile > 1;

    TZerlegung teile(graph.KnotenAnzahl);
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const Antworteintrag &eintrag = eintraege[i];
        const auto vons = NummernVon(graph, eintrag.Von);
        const auto nachs = NummernVon(graph, eintrag.Nach);
        bool nachbarn = false;
        bool imTeil = false;
        std::pair<std::int32_t, std::int32_t> gefunden { 0, 0 };
        for (std::int32_t v : vons)
            for (std::int32_t n : nachs) {
                if (v == n || !IstNachbargewicht(m[v][n]))
                    continue;
                nachbarn = true;
                if (!imUmfang(v))
                    continue;
                imTeil = true;
                if (gefunden.first == 0 && teile.Vertreter(v) != teile.Vertreter(n))
                    gefunden = { v, n };
            }
        if (!nachbarn) {
            const std::int32_t gewichtDerZelle = m[vons.front()][nachs.front()];
            if (eintrag.Von == eintrag.Nach && IstNachbargewicht(gewichtDerZelle))
                return FalschBei(
                    i + 1, "Die Schlinge bei " + Latin1NachUtf8(eintrag.Von) + " schließt einen Kreis.");
            return FalschBei(i + 1, KeinNachbarGrund(graph, eintrag.Von, eintrag.Nach, gewichtDerZelle));
        }
        if (!imTeil)
            return FalschBei(i + 1,
                "Die Kante " + eintrag.Text + " liegt nicht im Teil von " + Latin1NachUtf8(graph.Knoten[1])
                    + ".");
        if (gefunden.first == 0)
            return FalschBei(i + 1, "Die Kante " + eintrag.Text + " schließt einen Kreis.");
        teile.Vereinige(gefunden.first, gefunden.second);
        summe += m[gefunden.first][gefunden.second];
        // The line that decides the matrix cell is the last one between the two names.
        std::int32_t linie = 0;
        for (std::int32_t k = 1; k <= graph.KantenAnzahl; ++k)
            if (graph.Kanten[k].Verbindet(eintrag.Von, eintrag.Nach))
                linie = k;
        pruefling.Zuordnungen[i] = { linie, gefunden.first, gefunden.second };
    }

    // A spanning tree of each piece in scope has one edge fewer than the piece has nodes.
    std::int64_t knoten = 0;
    for (std::int32_t k = 1; k <= graph.KnotenAnzahl; ++k)
        knoten += imUmfang(k) ? 1 : 0;
    const std::int64_t soll = knoten - (nurTeilVonEins ? 1 : baum.Teile);
    const auto ist = static_cast<std::int64_t>(eintraege.size());
    if (ist < soll)
        return FalschImGanzen(std::string(soll - ist == 1 ? "Es fehlt eine Kante: " : "Es fehlen Kanten: ")
            + (wald ? "Der Wald hat " : "Der Baum hat ") + Kanten(ist)
            + (wald ? ", ein Spannwald hat " : ", ein Spannbaum hat ") + std::to_string(soll) + ".");
    if (summe > baum.Gewicht)
        return FalschImGanzen((wald ? "Der Wald wiegt " : "Der Baum wiegt ") + std::to_string(summe)
            + (wald ? "; es gibt einen leichteren." : "; es gibt einen leichteren."));
    if (std::string grund = GewichtGrund(gewicht, summe); !grund.empty())
        return FalschImGanzen(grund);

    std::vector<std::pair<char, char>> antwort;
    std::vector<std::pair<char, char>> eigene;
    for (const Antworteintrag &eintrag : eintraege)
        antwort.push_back(Paar(eintrag.Von, eintrag.Nach));
    for (std::int32_t k = 1; k <= programm.Anzahl; ++k)
        eigene.push_back(Paar(programm.Kanten[k].Von, programm.Kanten[k].Nach));
    std::sort(antwort.begin(), antwort.end());
    std::sort(eigene.begin(), eigene.end());
    Befund befund;
    if (antwort != eigene)
        befund.Zusatz = wald ? "Das Programm hat einen anderen, gleich leichten Wald gefunden."
                             : "Das Programm hat einen anderen, gleich leichten Baum gefunden.";
    return befund;
}

} // namespace befehle::pruefung
