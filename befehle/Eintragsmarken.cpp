/*
 * Selects the entries to mark for a whole run, a trace step, a checked answer or a refused step,
 * and leaves matching them to arcs to zeichnung::Markiere. The marks of a whole run are computed
 * once and passed back in for each step, which picks from them by entry number. Those marks must
 * therefore belong to the same run and drawing. Entry, step and node numbers count from 1, so 0 is
 * free to mean none.
 */
#include "befehle/Eintragsmarken.h"

#include "befehle/Fundstellen.h"

#include <algorithm>

namespace befehle {

namespace {

/// The number of the first node named `name`, 0 when there is none.
int ErsterKnoten(const TGraph &graph, char name)
{
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        if (graph.Knoten[i] == name)
            return i;
    return 0;
}

} // namespace

std::vector<zeichnung::Eintragsmarke> Laufmarken(const zeichnung::Bild &bild, const Befehlslauf &lauf)
{
    const Spurlesung *lesung = lauf.Kommando ? lauf.Kommando->Lesung : nullptr;
    if (!lesung)
        return {};
    return zeichnung::Markiere(bild, lauf.Weg, lesung->Deutung, lauf.Angaben);
}

std::vector<zeichnung::Eintragsmarke> Schrittmarken(const zeichnung::Bild &bild, const TGraph &graph,
    const Befehlslauf &lauf, const std::vector<zeichnung::Eintragsmarke> &eintraege, int schritt)
{
    // Step 0 lies before the first step and has nothing to look up. Step 3 reads Schritte[2], so
    // schritt must not exceed the number of steps.
    const TAblaufSchritt *gezeigt
        = schritt > 0 ? &lauf.Schritte[static_cast<std::size_t>(schritt - 1)] : nullptr;
    // A circuit search shows the path it stands on.
    if (const auto pfad = gezeigt ? SuchpfadVon(graph, *gezeigt) : std::nullopt)
        return zeichnung::Markiere(bild, pfad->Weg, {}, pfad->Angaben);
    std::vector<zeichnung::Eintragsmarke> sichtbar;
    // Follows the order of finding, not of the entries: found entries 3 and 1 copy eintraege[2],
    // then eintraege[0]. The list needs a mark for each number returned.
    for (int eintrag : GefundeneEintraege(lauf, schritt))
        sichtbar.push_back(eintraege[static_cast<std::size_t>(eintrag - 1)]);
    return sichtbar;
}

std::vector<zeichnung::Eintragsmarke> Antwortmarken(
    const zeichnung::Bild &bild, const TGraph &graph, const Befehl &befehl, const Urteil &urteil)
{
    std::vector<zeichnung::Eintragsmarke> marken;
    TKantenfolge weg;
    std::vector<zeichnung::Angabe> angaben;
    std::vector<int> nummern;
    for (std::size_t i = 0; i < urteil.Eintraege.size(); ++i) {
        const GepruefterEintrag &e = urteil.Eintraege[i];
        const int nummer = static_cast<int>(i) + 1;
        if (e.Eintrag.Art == Antworteintrag::Form::Distanz) {
            // A node number of 0 from the check falls back to the name, and stays 0 if no node
            // bears it.
            const int knoten = e.VonKnoten != 0 ? e.VonKnoten : ErsterKnoten(graph, e.Eintrag.Von);
            marken.push_back({ nummer, -1, knoten, knoten, true });
        } else if (e.Eintrag.Art == Antworteintrag::Form::Kante && weg.Anzahl < MaxKanten) {
            // The path, angaben and nummern grow together, so position k in each means the same
            // edge entry. The size test above comes before the increment.
            TKante &kante = weg.Kanten[++weg.Anzahl];
            kante.Von = e.Eintrag.Von;
            kante.Nach = e.Eintrag.Nach;
            angaben.push_back({ e.Kante, e.VonKnoten, e.NachKnoten });
            nummern.push_back(nummer);
        }
    }
    // Without a reading the collected edges get no marks, and only the distance marks remain.
    if (const Spurlesung *lesung = befehl.Lesung) {
        std::vector<zeichnung::Eintragsmarke> kanten
            = zeichnung::Markiere(bild, weg, lesung->Deutung, angaben);
        // Markiere saw the edges alone, so their numbers in the answer are restored here. For a
        // distance followed by two edges, nummern holds 2 and 3.
        for (std::size_t k = 0; k < kanten.size(); ++k)
            kanten[k].Nummer = nummern[k];
        marken.insert(marken.end(), kanten.begin(), kanten.end());
    }
    // Distance marks were added ahead of all edge marks, so mixed answers need sorting. Each entry
    // adds at most one mark, so no ties arise.
    std::sort(marken.begin(), marken.end(), [](const auto &a, const auto &b) { return a.Nummer < b.Nummer; });
    return marken;
}

int AbgelehnterBogen(const zeichnung::Bild &bild, const TGraph &graph, const Schritthinweis &hinweis)
{
    const auto kante = AbgelehnteKante(graph, hinweis);
    // The refused edge is passed as a path of its own, and front() relies on Markiere returning a
    // mark for it.
    return kante ? zeichnung::Markiere(bild, kante->Weg, {}, kante->Angaben).front().Bogen : -1;
}

} // namespace befehle
