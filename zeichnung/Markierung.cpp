#include "zeichnung/Markierung.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <tuple>
#include <utility>

namespace zeichnung {

namespace {

/// The node numbers that carry `name`, or just `angegeben` when the algorithm told the number.
std::vector<int> KnotenMitNamen(const Bild &bild, char name, int angegeben)
{
    const int n = static_cast<int>(bild.Knoten.size());
    if (angegeben >= 1 && angegeben <= n)
        return { angegeben };
    std::vector<int> nummern;
    for (const KnotenBild &k : bild.Knoten)
        if (k.Name == name)
            nummern.push_back(k.Nummer);
    return nummern;
}

} // namespace

std::vector<Eintragsmarke> Markiere(
    const Bild &bild, const TKantenfolge &weg, Lesart lesart, const std::vector<Angabe> &angaben)
{
    assert(weg.Anzahl >= 0 && weg.Anzahl <= MaxKanten);
    const int n = static_cast<int>(bild.Knoten.size());

    // The arcs of each pair of node numbers (smaller first), by ascending edge line.
    std::vector<std::vector<int>> paar(static_cast<std::size_t>((n + 1) * (n + 1)));
    auto boegenZwischen = [&](int u, int v) -> std::vector<int> & {
        const auto [a, b] = std::minmax(u, v);
        return paar[static_cast<std::size_t>(a * (n + 1) + b)];
    };
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b)
        boegenZwischen(bild.Boegen[b].I, bild.Boegen[b].J).push_back(static_cast<int>(b));

    std::vector<bool> erreicht(static_cast<std::size_t>(n + 1), false);
    bool nochNichts = true;
    int letztesZiel = 0;
    std::set<int> genommeneKanten; // edge lines of earlier steps
    std::set<int> markierteBoegen; // arcs of earlier steps
    std::set<int> enden; // node numbers at which earlier steps ended
    std::vector<Eintragsmarke> schritte;

    for (int k = 1; k <= weg.Anzahl; ++k) {
        const TKante &eintrag = weg.Kanten[k];
        const Angabe angabe = static_cast<std::size_t>(k) <= angaben.size()
            ? angaben[static_cast<std::size_t>(k - 1)]
            : Angabe {};
        // Direction of travel.
        const char vonName = lesart.Vorgaenger ? eintrag.Nach : eintrag.Von;
        const char nachName = lesart.Vorgaenger ? eintrag.Von : eintrag.Nach;
        const int vonAngabe = lesart.Vorgaenger ? angabe.NachKnoten : angabe.VonKnoten;
        const int nachAngabe = lesart.Vorgaenger ? angabe.VonKnoten : angabe.NachKnoten;

        // The arcs that may carry the entry between nodes u and v, and the one it takes.
        auto passend = [&](int u, int v) {
            std::vector<int> boegen = boegenZwischen(u, v);
            if (angabe.Kante > 0)
                std::erase_if(boegen,
                    [&](int b) { return bild.Boegen[static_cast<std::size_t>(b)].Kante != angabe.Kante; });
            return boegen;
        };
        auto genommen = [&](int u, int v) {
            const std::vector<int> boegen = passend(u, v);
            if (boegen.empty())
                return -1;
            if (lesart.KanteEinmal)
                for (auto b = boegen.rbegin(); b != boegen.rend(); ++b)
                    if (!genommeneKanten.contains(bild.Boegen[static_cast<std::size_t>(*b)].Kante))
                        return *b;
            return boegen.back();
        };

        Eintragsmarke schritt;
        schritt.Nummer = k;
        schritt.NummerImAbzeichen = lesart.Folge;
        schritt.MitPfeil = !lesart.Ungerichtet;
        const std::vector<int> von = KnotenMitNamen(bild, vonName, vonAngabe);
        const std::vector<int> nach = KnotenMitNamen(bild, nachName, nachAngabe);
        // The pair of nodes that best continues the sequence (see the header for the order of
        // wishes); with names that one node each carries there is just one pair.
        using Wertung = std::tuple<bool, bool, bool, bool, bool, bool, bool, int, int>;
        Wertung beste {};
        bool gewaehlt = false;
        for (int u : von) {
            for (int v : nach) {
                const int bogen = genommen(u, v);
                const Wertung w { bogen >= 0, u != v, bogen < 0 || !markierteBoegen.contains(bogen),
                    !enden.contains(v), u == letztesZiel, nochNichts || erreicht[static_cast<std::size_t>(u)],
                    !erreicht[static_cast<std::size_t>(v)], -u, -v };
                if (!gewaehlt || w > beste) {
                    beste = w;
                    schritt.Von = u;
                    schritt.Nach = v;
                    schritt.Bogen = bogen;
                    gewaehlt = true;
                }
            }
        }
        if (!gewaehlt) { // a name that no node carries
            schritt.Von = von.empty() ? 0 : von.front();
            schritt.Nach = nach.empty() ? 0 : nach.front();
        }
        if (schritt.Bogen >= 0) {
            const BogenBild &bogen = bild.Boegen[static_cast<std::size_t>(schritt.Bogen)];
            genommeneKanten.insert(bogen.Kante);
            markierteBoegen.insert(schritt.Bogen);
            schritt.ZuJ = bogen.I == bogen.J || schritt.Von == bogen.I;
        }

        for (int knoten : { schritt.Von, schritt.Nach })
            if (knoten > 0)
                erreicht[static_cast<std::size_t>(knoten)] = true;
        if (schritt.Nach > 0)
            enden.insert(schritt.Nach);
        nochNichts = false;
        letztesZiel = schritt.Nach;
        schritte.push_back(schritt);
    }
    return schritte;
}

void Markenanzeige::Setze(const Bild &bild, std::vector<Eintragsmarke> marken)
{
    m_marken = std::move(marken);
    m_schrittZeichen = bild.Abmessungen.SchrittZeichen;
    m_graphSchluessel = bild.GraphSchluessel;
}

void Markenanzeige::Loesche()
{
    m_marken.clear();
    m_graphSchluessel.clear();
}

void Markenanzeige::Passe(const Bild &bild)
{
    if (bild.GraphSchluessel != m_graphSchluessel)
        Loesche();
}

bool GezeigtAlsUeberdeckt(const BogenBild &bogen, const Bogenmarke &marke)
{
    return bogen.UeberdecktDurch > 0 && !marke.Markiert;
}

Bogenmarke Markenanzeige::MarkeVon(int bogen) const
{
    Bogenmarke marke;
    std::string letzte;
    for (std::size_t s = 0; s < m_marken.size(); ++s) {
        const Eintragsmarke &m = m_marken[s];
        if (m.Bogen != bogen || bogen < 0)
            continue;
        // Badge k is the k-th mark shown, the k-th entry that the trace found; on a walk the k-th
        // entry of the walk.
        const std::string nummer = std::to_string(m.NummerImAbzeichen ? m.Nummer : static_cast<int>(s) + 1);
        marke.Text += (marke.Markiert ? "," : "") + nummer;
        letzte = nummer;
        marke.Markiert = true;
        marke.Aktuell = s + 1 == m_marken.size();
        if (m.MitPfeil)
            (m.ZuJ ? marke.PfeilZuJ : marke.PfeilZuI) = true;
    }
    // The box beside the weight holds schrittZeichen characters.
    if (marke.Text.size() > static_cast<std::size_t>(m_schrittZeichen))
        marke.Text = letzte;
    return marke;
}

bool Markenanzeige::KnotenMarkiert(int nummer) const
{
    for (const Eintragsmarke &m : m_marken)
        if (nummer > 0 && (m.Von == nummer || m.Nach == nummer))
            return true;
    return false;
}

} // namespace zeichnung
