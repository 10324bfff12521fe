// The drawing of a graph: the arcs gathered into groups, the growth loop over attempts (the
// circle and the bundle steps grow where labels find no room, the circle shrinks where the
// drawing is too large), and the best attempt written out as a Bild.

#include "zeichnung/Anordnung.h"
#include "datei/Zeichensatz.h"
#include "zeichnung/AnordnungIntern.h"

#include "graph/Umwandlung.h"
#include "zeichnung/Frischplatz.h"
#include "zeichnung/Gewichtsrueckung.h"
#include "zeichnung/Huelle.h"
#include "zeichnung/Knotenplatz.h"
#include "zeichnung/Ueberdeckung.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace zeichnung::anordnung {

/// Attempts with longer steps between parallel arcs and a growing circle before labels that found
/// no free place are left overlapping.
constexpr int Versuche = 30;
constexpr double KreisWachstum = 1.2;
/// Attempts with longer steps for labels that stand on a line parallel to their own.
constexpr int VersucheFuerParallele = 4;
/// Attempts with a smaller circle for a drawing beyond the greatest size.
constexpr int VersucheFuerGroesse = 6;
constexpr double SchrittWachstum = 1.6;
/// Larger circles tried with the curves alone where arcs run through nodes.
constexpr int VersucheOhneBeschriftung = 8;

void Anordnung::SammleBoegen(Bild &bild)
{
    const int n = m_graph.KnotenAnzahl;
    std::map<std::pair<int, int>, std::size_t> gruppeVon;
    const std::vector<int> deckende = UeberdeckendeZeilen(m_graph);
    for (int k = 1; k <= m_graph.KantenAnzahl; ++k) {
        const TKante &kante = m_graph.Kanten[k];
        bool gezeichnet = false;
        for (int i = 1; i <= n; ++i) {
            for (int j = i; j <= n; ++j) {
                const char a = m_graph.Knoten[i];
                const char b = m_graph.Knoten[j];
                if (!kante.Verbindet(a, b))
                    continue;
                gezeichnet = true;
                BogenBild bogen;
                bogen.Kante = k;
                bogen.I = i;
                bogen.J = j;
                bogen.Gewicht = kante.Gewicht;
                bogen.GewichtText = std::to_string(kante.Gewicht);
                bogen.Linienform = i == j ? Form::Schleife : Form::Gerade;
                bogen.UeberdecktDurch = deckende[static_cast<std::size_t>(k - 1)];
                if (bogen.UeberdecktDurch > 0)
                    bogen.UeberdecktText = UeberdecktText(m_graph.Kanten[bogen.UeberdecktDurch]);
                const auto [eintrag, neu] = gruppeVon.try_emplace({ i, j }, m_gruppen.size());
                if (neu)
                    m_gruppen.push_back(Gruppe { i, j, {} });
                m_gruppen[eintrag->second].Boegen.push_back(static_cast<int>(bild.Boegen.size()));
                m_gruppeVon.push_back(eintrag->second);
                bild.Boegen.push_back(std::move(bogen));

                Feldmass feld;
                feld.GewichtBreite
                    = static_cast<double>(bild.Boegen.back().GewichtText.size()) * m_masse.ZeichenBreite
                    + 2 * m_masse.TextRand;
                feld.SchrittBreite = m_masse.SchrittZeichen * m_masse.ZeichenBreite + 2 * m_masse.TextRand;
                feld.Hoehe = m_masse.ZeilenHoehe;
                m_feldmasse.push_back(feld);
            }
        }
        if (!gezeichnet) {
            bild.NichtGezeichnet.push_back(Latin1NachUtf8(kante.Zeile()));
        }
    }
}

Dreieck Anordnung::Pfeil(const Kurve &kurve, bool amEnde) const
{
    // Where the curve crosses the rim of the node mark it runs into: the half of the curve next to
    // that node is searched by bisection.
    const Punkt knoten = amEnde ? kurve[3] : kurve[0];
    const double rand = m_masse.KnotenRadius + 1;
    double aussen = 0.5;
    double innen = amEnde ? 1.0 : 0.0;
    if (Laenge(PunktAuf(kurve, aussen) - knoten) > rand) {
        for (int s = 0; s < 30; ++s) {
            const double t = (aussen + innen) / 2;
            if (Laenge(PunktAuf(kurve, t) - knoten) > rand)
                aussen = t;
            else
                innen = t;
        }
    }
    const Punkt spitze = PunktAuf(kurve, aussen);
    Punkt richtung = Einheit(Ableitung(kurve, aussen), Einheit(kurve[3] - kurve[0], { 1, 0 }));
    if (!amEnde)
        richtung = -1.0 * richtung;
    const Punkt basis = spitze - m_masse.PfeilLaenge * richtung;
    const Punkt quer = m_masse.PfeilBreite * Senkrecht(richtung);
    return { spitze, basis + quer, basis - quer };
}

Rechteck Anordnung::Umriss(const Bild &bild) const
{
    Huelle huelle(m_breite, m_hoehe, m_masse.Rand);
    for (const KnotenBild &k : bild.Knoten)
        huelle.Nimm(k.Mitte, k.Radius);
    for (const BogenBild &b : bild.Boegen) {
        huelle.Nimm(b.Bezierkurve);
        huelle.Nimm(b.GewichtFeld);
        huelle.Nimm(b.SchrittFeld);
    }
    return huelle.Box();
}

Bild Anordnung::Baue()
{
    Bild bild = BaueEinmal();
    // An arc through a node it does not end at misreads the graph, whatever its labels. In a dense
    // multigraph the growth loop may reach its bound of work before its circle has grown enough to
    // clear the nodes: the drawing is built again with the circle grown before the first label is
    // placed, and taken where fewer arcs run through nodes.
    if (m_durchAmEnde > 0) {
        Anordnung vorab(m_graph, m_breite, m_hoehe, m_fest, m_masse);
        vorab.m_vorabWachsen = true;
        Bild anderes = vorab.BaueEinmal();
        if (vorab.m_durchAmEnde < m_durchAmEnde) {
            bild = std::move(anderes);
            m_ende = vorab.m_ende;
            m_durchAmEnde = vorab.m_durchAmEnde;
        }
    }
    // Only in fresh drawings with few pairs, where the pass after the labels may leave a crossed
    // box for want of room along its line: other node places may give it room, and then wider
    // bundles at the places kept.
    if (!m_keinerFest || !m_wachsenFuerLinien)
        return bild;
    return MitBreiterenBuendeln(MitRaumFuerGewichte(std::move(bild)));
}

Bild Anordnung::BaueEinmal()
{
    const int n = m_graph.KnotenAnzahl;
    assert(n >= 0 && n <= MaxKnoten);
    assert(m_graph.KantenAnzahl >= 0 && m_graph.KantenAnzahl <= MaxKanten);
    assert(m_breite > 0 && m_hoehe > 0);

    Bild bild;
    bild.Breite = m_breite;
    bild.Hoehe = m_hoehe;
    bild.Abmessungen = m_masse;
    m_mitte = { m_breite / 2, m_hoehe / 2 };
    bild.Mittelpunkt = m_mitte;

    bild.GraphSchluessel = std::to_string(n) + ':';
    for (int i = 1; i <= n; ++i)
        bild.GraphSchluessel += m_graph.Knoten[i];
    for (int k = 1; k <= m_graph.KantenAnzahl; ++k) {
        const TKante &kante = m_graph.Kanten[k];
        bild.GraphSchluessel += std::string { kante.Von, kante.Nach } + std::to_string(kante.Gewicht) + ';';
    }

    SammleBoegen(bild);
    std::vector<Knotenpaar> paare;
    std::vector<int> linien;
    for (const Gruppe &g : m_gruppen)
        if (g.I != g.J) {
            paare.emplace_back(g.I, g.J);
            linien.push_back(static_cast<int>(g.Boegen.size()));
        }
    bool alleFest = true;
    m_keinerFest = true;
    for (int i = 1; i <= n; ++i) {
        const bool fest = m_fest.contains(SchluesselVon(m_graph, i));
        alleFest = alleFest && fest;
        m_keinerFest = m_keinerFest && !fest;
    }
    if (m_vorgabe != nullptr)
        m_einheit = *m_vorgabe;
    else if (!alleFest && n == 2 && paare.empty() && !m_gruppen.empty())
        // Two nodes with loops only stand on the diagonal like two joined ones, not one above the
        // other: the fresh places know the pairs alone.
        m_einheit = FrischePlaetze(n, { { 1, 2 } }, { 1 });
    else
        m_einheit = alleFest ? Kreisplaetze(n) : FrischePlaetze(n, paare, linien);
    m_paare = paare;
    m_linien = linien;
    m_wachsenFuerLinien = static_cast<int>(paare.size()) <= std::max(3, 3 * n - 6);
    if (!bild.NichtGezeichnet.empty()) {
        bild.NichtGezeichnetZeile = "Nicht gezeichnet: " + Verbinde(bild.NichtGezeichnet, "; ");
    }

    // Labels that find no free place get more room in the next attempt: a longer step between the
    // arcs of their group, or, once that step keeps them apart, a larger circle. The first layout
    // in which every label finds a free place is taken, else the one with the fewest overlaps.
    std::vector<double> wachstum(m_gruppen.size(), 1.0);
    double radius = Anfangsradius();
    const double kleinstens = std::min(radius, Kleinstradius());
    // Places near those of a drawing built before start where that one ended.
    if (m_anfang.has_value() && m_anfang->Wachstum.size() == wachstum.size()) {
        radius = m_anfang->Radius;
        wachstum = m_anfang->Wachstum;
    }
    // Where asked, the circle first grows to the smallest of a few sizes at which the fewest arcs
    // run through nodes, the curves alone laid at each: that costs little beside the labels of an
    // attempt of the growth loop.
    int durch = m_vorabWachsen ? Lege(bild, radius, wachstum).DurchKnoten : 0;
    double groesser = radius;
    for (int k = 0; k < VersucheOhneBeschriftung && durch > 0; ++k) {
        groesser *= KreisWachstum;
        const int dort = Lege(bild, groesser, wachstum).DurchKnoten;
        if (dort < durch) {
            durch = dort;
            radius = groesser;
        }
    }
    Entwurf letzter = Entwirf(bild, radius, wachstum, std::numeric_limits<int>::max(), 0);
    std::vector<Kreisstand> versucht = { { radius, wachstum } };
    double besterRadius = radius;
    std::vector<double> bestesWachstum = wachstum;
    Entwurf bester = letzter;
    double vorigerRadius = 0;
    double vorigerUeberstand = 0;
    // An arc whose label could only sit on a line asks for a larger circle too, once its bundle's
    // step keeps the labels apart. Only a few times, though, and only for drawings with no more
    // pairs than a planar graph: past that the lines keep their share of the room at any size.
    const int VersucheFuerLinien = m_wachsenFuerLinien ? 8 : 0;
    // A label on a line parallel to its own asks its group for a longer step first: a bundle up to
    // the step that leaves its weights room between the lines, a stack of loops unless it is large,
    // whose labels must do with a neighbour's line.
    const auto parallelWachsbar = [&](const Entwurf &e, int b) {
        const std::size_t g = m_gruppeVon[static_cast<std::size_t>(b)];
        return !e.Gesaettigt[g] && !e.Eng[g];
    };
    const auto wachsbar = [&](const Entwurf &e) {
        return std::any_of(
            e.AufParalleler.begin(), e.AufParalleler.end(), [&](int b) { return parallelWachsbar(e, b); });
    };
    const auto aufLinien = [&](const Entwurf &e) {
        if (!m_wachsenFuerLinien)
            return false;
        return !e.AufLinie.empty() || std::any_of(e.AufParalleler.begin(), e.AufParalleler.end(), [&](int b) {
            const std::size_t g = m_gruppeVon[static_cast<std::size_t>(b)];
            return e.Gesaettigt[g] && !e.Eng[g] && m_gruppen[g].I != m_gruppen[g].J;
        });
    };
    // An arc through a node it does not end at asks for a larger circle as well; a drawing beyond
    // the greatest size for a smaller one.
    // Each attempt takes about as much work as the last: none starts that would end beyond the
    // greatest work.
    long letzteProben = m_proben;
    for (int versuch = 1; versuch < Versuche && m_proben + letzteProben <= Probenhoechstzahl
         && (bester.DurchKnoten > 0 || bester.Ueberlappt > 0
             || (aufLinien(bester) && versuch <= VersucheFuerLinien)
             || (wachsbar(bester) && versuch <= VersucheFuerParallele)
             || (bester.ZuGross() && versuch <= VersucheFuerGroesse));
         ++versuch) {
        std::vector<bool> gewachsen(m_gruppen.size(), false);
        bool kreis = (aufLinien(letzter) && versuch <= VersucheFuerLinien) || letzter.DurchKnoten > 0;
        for (int b : letzter.OhnePlatz) {
            const std::size_t g = m_gruppeVon[static_cast<std::size_t>(b)];
            if (letzter.Gesaettigt[g])
                kreis = true;
            else if (!gewachsen[g])
                wachstum[g] *= SchrittWachstum;
            gewachsen[g] = true;
        }
        for (int b : letzter.AufParalleler) {
            const std::size_t g = m_gruppeVon[static_cast<std::size_t>(b)];
            if (parallelWachsbar(letzter, b) && !gewachsen[g]) {
                wachstum[g] *= SchrittWachstum;
                gewachsen[g] = true;
            }
        }
        const bool gruppeGewachsen
            = std::any_of(gewachsen.begin(), gewachsen.end(), [](bool x) { return x; });
        // The circle grows no further than the drawing fits the greatest size, and shrinks to it
        // when the drawing reaches beyond. Only labels that overlap and arcs through nodes, which
        // misread the graph, get more room still.
        const bool ueberlappend = bester.Ueberlappt > 0 || bester.DurchKnoten > 0;
        double passend = letzter.Passradius;
        // The parts beside the nodes that reach farthest out need not move as fast as the nodes'
        // box: once the last two attempts tell how fast the drawing grows with the circle, that
        // rate decides how far it shrinks.
        if (letzter.ZuGross() && vorigerRadius > 0 && std::abs(radius - vorigerRadius) > 0.5) {
            const double rate = (letzter.Ueberstand - vorigerUeberstand) / (radius - vorigerRadius);
            if (rate > 0.1)
                passend = std::min(passend, radius - (letzter.Ueberstand + 1) / rate);
        }
        passend = std::max(kleinstens, passend);
        double neu = radius;
        if (kreis)
            neu = ueberlappend && radius >= passend - 0.5 ? radius * KreisWachstum
                                                          : std::min(radius * KreisWachstum, passend);
        else if (letzter.ZuGross() && !ueberlappend)
            neu = std::min(radius, passend);
        if (std::abs(neu - radius) < 0.5 && !gruppeGewachsen)
            break; // the next attempt would be the same
        // With wide bundles the circle may swing between growing for a label on a line and
        // shrinking to the greatest size: an attempt like one made already is not made again.
        if (m_buendelweite > 1 && std::any_of(versucht.begin(), versucht.end(), [&](const Kreisstand &k) {
                return std::abs(k.Radius - neu) < 0.5 && k.Wachstum == wachstum;
            }))
            break;
        if (m_buendelweite > 1)
            versucht.push_back({ neu, wachstum });
        // Only the circle changes between two attempts whose rate of growth is known.
        vorigerRadius = gruppeGewachsen ? 0 : radius;
        vorigerUeberstand = letzter.Ueberstand;
        radius = neu;
        const long probenVorher = m_proben;
        letzter = Entwirf(bild, radius, wachstum,
            bester.AufLinie.empty() && bester.AufParalleler.empty() && !bester.ZuGross()
                ? bester.Ueberlappt - 1
                : bester.Ueberlappt,
            bester.DurchKnoten);
        letzteProben = m_proben - probenVorher;
        if (letzter.BesserAls(bester)) {
            bester = letzter;
            besterRadius = radius;
            bestesWachstum = wachstum;
        }
    }
    bild.KreisRadius = besterRadius;
    m_ende = { besterRadius, std::move(bestesWachstum) };
    m_durchAmEnde = bester.DurchKnoten;
    bild.Ueberlappungsfrei = bester.Ueberlappt == 0;

    for (int i = 1; i <= n; ++i) {
        KnotenBild k;
        k.Nummer = i;
        k.Name = m_graph.Knoten[i];
        k.NameText = Latin1NachUtf8(k.Name);
        k.Mitte = bester.Knoten[static_cast<std::size_t>(i - 1)];
        k.Radius = m_masse.KnotenRadius;
        bild.Knoten.push_back(std::move(k));
    }
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        BogenBild &bogen = bild.Boegen[b];
        bogen.Bezierkurve = bester.Kurven[b];
        bogen.Linienform = bester.Formen[b];
        bogen.Anker = bester.Anker[b];
        bogen.GewichtFeld = m_feldmasse[b].Gewicht(bester.Mitten[b]);
        bogen.SchrittFeld = m_feldmasse[b].Schritt(bester.Mitten[b], bester.SchrittRechts[b]);
        bogen.PfeilZuJ = Pfeil(bogen.Bezierkurve, true);
        bogen.PfeilZuI = Pfeil(bogen.Bezierkurve, false);
    }
    bild.Umriss = Umriss(bild);
    // Only in drawings with few pairs, where no line need run through a weight.
    if (m_wachsenFuerLinien)
        RueckeGekreuzteGewichte(bild);
    return bild;
}

} // namespace zeichnung::anordnung

namespace zeichnung {

Bild BaueBild(
    const TGraph &graph, double breite, double hoehe, const FestePositionen &fest, const Masse &masse)
{
    return anordnung::Anordnung(graph, breite, hoehe, fest, masse).Baue();
}

} // namespace zeichnung
