// One attempt at the drawing at a given circle radius and bundle steps: the curves, the labels,
// and the figures by which the growth loop in Anordnung.cpp compares attempts.

#include "zeichnung/AnordnungIntern.h"
#include "zeichnung/Huelle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zeichnung::anordnung {

/// Second tries at the labels of one attempt, those that found no place clear of the lines first.
constexpr int Nachbesserungen = 3;
constexpr std::size_t HoechstensNachzubessern = 16;
/// The share of the circle's area that the labels may fill before the circle starts larger.
constexpr double Fuellgrad = 0.25;

double Anordnung::Anfangsradius() const
{
    const double r = m_masse.KnotenRadius;
    bool schleifen = false;
    for (const Gruppe &g : m_gruppen)
        schleifen = schleifen || g.I == g.J;
    double radius = std::min(m_breite, m_hoehe) / 2 - m_masse.Rand - r;
    if (schleifen)
        radius -= 2 * r + m_masse.ZeilenHoehe;
    // Hundreds of arcs (repeated names) need a circle whose area holds their labels several times
    // over; starting there saves the attempts that would grow it step by step.
    double flaeche = 0;
    for (const Gruppe &g : m_gruppen) {
        if (g.I == g.J)
            continue; // loops keep their size whatever the circle
        for (int b : g.Boegen) {
            const Feldmass &f = m_feldmasse[static_cast<std::size_t>(b)];
            flaeche += (f.Breite() + m_masse.Abstand) * (f.Hoehe + m_masse.Abstand);
        }
    }
    radius = std::max(radius, std::sqrt(flaeche / (std::numbers::pi * Fuellgrad)));
    return std::max(radius, Kleinstradius());
}

double Anordnung::Kleinstradius() const
{
    const int n = m_graph.KnotenAnzahl;
    const double r = m_masse.KnotenRadius;
    double naechste = 2;
    for (std::size_t a = 0; a < m_einheit.size(); ++a)
        for (std::size_t b = a + 1; b < m_einheit.size(); ++b)
            naechste = std::min(naechste, Laenge(m_einheit[a] - m_einheit[b]));
    double kleinster = 3 * r;
    if (n >= 2)
        kleinster = std::max(
            kleinster, (2 * r + 4 * m_masse.Abstand + m_masse.ZeilenHoehe) / std::max(naechste, 0.05));
    return kleinster;
}

void Anordnung::Miss(double radius, Entwurf &entwurf) const
{
    const double grenze = Groesstmass();
    // The radius that fits keeps a pixel to spare: the drawing does not grow quite in proportion.
    constexpr double Reserve = 1;
    Huelle huelle(m_breite, m_hoehe, m_masse.Rand);
    for (const Punkt &k : entwurf.Knoten)
        huelle.Nimm(k, m_masse.KnotenRadius);
    for (std::size_t b = 0; b < entwurf.Kurven.size(); ++b) {
        huelle.Nimm(entwurf.Kurven[b]);
        huelle.Nimm(entwurf.Felder[b]);
    }
    const double breite = huelle.Box().Breite;
    const double hoehe = huelle.Box().Hoehe;
    entwurf.Ueberstand = std::max(breite - std::max(grenze, m_breite), hoehe - std::max(grenze, m_hoehe));
    // The unit places span so much of the circle's radius along each axis; the rest of the drawing's
    // size stays as it is at another radius.
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool erster = true;
    for (int i = 1; i <= m_graph.KnotenAnzahl; ++i) {
        if (m_fest.contains(SchluesselVon(m_graph, i)))
            continue;
        const Punkt e = m_einheit[static_cast<std::size_t>(i - 1)];
        x0 = erster ? e.X : std::min(x0, e.X);
        x1 = erster ? e.X : std::max(x1, e.X);
        y0 = erster ? e.Y : std::min(y0, e.Y);
        y1 = erster ? e.Y : std::max(y1, e.Y);
        erster = false;
    }
    entwurf.Passradius = std::numeric_limits<double>::infinity();
    if (x1 - x0 > 1e-6)
        entwurf.Passradius = std::min(
            entwurf.Passradius, radius - (breite + Reserve - std::max(grenze, m_breite)) / (x1 - x0));
    if (y1 - y0 > 1e-6)
        entwurf.Passradius = std::min(
            entwurf.Passradius, radius - (hoehe + Reserve - std::max(grenze, m_hoehe)) / (y1 - y0));
}

Entwurf Anordnung::Lege(const Bild &bild, double radius, const std::vector<double> &wachstum) const
{
    const int n = m_graph.KnotenAnzahl;
    Entwurf entwurf;
    for (int i = 1; i <= n; ++i) {
        const auto platz = m_fest.find(SchluesselVon(m_graph, i));
        if (platz != m_fest.end()) {
            entwurf.Knoten.push_back(platz->second);
        } else {
            entwurf.Knoten.push_back(m_mitte + radius * m_einheit[static_cast<std::size_t>(i - 1)]);
        }
    }
    const std::size_t m = bild.Boegen.size();
    entwurf.Kurven.resize(m);
    entwurf.Formen.resize(m);
    entwurf.Anker.resize(m);
    entwurf.Mitten.resize(m);
    entwurf.SchrittRechts.resize(m);
    entwurf.Felder.resize(m);
    entwurf.Spitzenfelder.resize(m);
    entwurf.Nachbarn.resize(m);
    entwurf.Gesaettigt.resize(m_gruppen.size());
    entwurf.Gelegt.resize(m_gruppen.size());
    entwurf.Eng.resize(m_gruppen.size());
    // Loops go in the room the other lines leave at their node.
    for (std::size_t g = 0; g < m_gruppen.size(); ++g)
        if (m_gruppen[g].I != m_gruppen[g].J) {
            LegeGruppe(g, wachstum[g], entwurf);
            entwurf.Gelegt[g] = true;
        }
    std::vector<Zug> zuege(m);
    for (std::size_t g = 0; g < m_gruppen.size(); ++g)
        if (m_gruppen[g].I == m_gruppen[g].J) {
            LegeSchleifen(g, wachstum[g], entwurf, zuege);
            entwurf.Gelegt[g] = true;
        }
    entwurf.DurchKnoten = DurchKnoten(bild, entwurf);
    return entwurf;
}

Entwurf Anordnung::Entwirf(
    const Bild &bild, double radius, const std::vector<double> &wachstum, int grenze, int durchBisher) const
{
    Entwurf entwurf = Lege(bild, radius, wachstum);
    // An attempt with fewer arcs through nodes is better whatever its labels: all of them are placed.
    const int ueberlappend = entwurf.DurchKnoten < durchBisher ? std::numeric_limits<int>::max() : grenze;
    const Entwurf unbeschriftet = entwurf;
    // Every try at the labels has the same lines.
    std::optional<Linienraster> linien;
    Beschrifte(bild, ueberlappend, entwurf, linien);
    // The labels placed in arc order may have taken the places that later ones needed: those that
    // found none clear of the lines try again first, a few times.
    const auto aufLinien = [](const Entwurf &e) { return e.AufLinie.size() + e.AufParalleler.size(); };
    std::vector<int> zuerst;
    const Entwurf *letzter = &entwurf;
    Entwurf neuer;
    // Only in drawings with few pairs, where no line need run through a weight, and only for a few
    // labels: many would hardly all find a place.
    const bool nachbessern = m_wachsenFuerLinien
        && static_cast<std::size_t>(entwurf.Ueberlappt) + aufLinien(entwurf) <= HoechstensNachzubessern;
    for (int runde = 0; runde < (nachbessern ? Nachbesserungen : 0)
         && (letzter->Ueberlappt > 0 || !letzter->AufLinie.empty() || !letzter->AufParalleler.empty());
         ++runde) {
        for (const std::vector<int> *liste :
            { &letzter->OhnePlatz, &letzter->AufLinie, &letzter->AufParalleler })
            for (int b : *liste)
                if (std::find(zuerst.begin(), zuerst.end(), b) == zuerst.end())
                    zuerst.push_back(b);
        neuer = unbeschriftet;
        Beschrifte(bild, ueberlappend, neuer, linien, zuerst);
        letzter = &neuer;
        if (neuer.Ueberlappt < entwurf.Ueberlappt
            || (neuer.Ueberlappt == entwurf.Ueberlappt && aufLinien(neuer) < aufLinien(entwurf))) {
            entwurf = neuer;
            letzter = &entwurf;
        }
    }
    Miss(radius, entwurf);
    return entwurf;
}

int Anordnung::DurchKnoten(const Bild &bild, const Entwurf &entwurf) const
{
    const double grenze = m_masse.KnotenRadius + m_masse.Abstand;
    int anzahl = 0;
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        const BogenBild &bogen = bild.Boegen[b];
        const Kurve &kurve = entwurf.Kurven[b];
        // A straight line is one piece; a curve is followed in fine pieces, which cut inside it and
        // so pass a node outside it a little farther off than the curve does.
        const int stuecke = entwurf.Formen[b] == Form::Gerade ? 1 : 64;
        // Only the nodes near the box around the control points, which holds every piece.
        std::vector<std::size_t> nahe;
        const auto [x0, x1] = std::minmax({ kurve[0].X, kurve[1].X, kurve[2].X, kurve[3].X });
        const auto [y0, y1] = std::minmax({ kurve[0].Y, kurve[1].Y, kurve[2].Y, kurve[3].Y });
        for (std::size_t k = 0; k < entwurf.Knoten.size(); ++k) {
            const Punkt q = entwurf.Knoten[k];
            if (static_cast<int>(k) + 1 != bogen.I && static_cast<int>(k) + 1 != bogen.J
                && q.X > x0 - grenze - 1 && q.X < x1 + grenze + 1 && q.Y > y0 - grenze - 1
                && q.Y < y1 + grenze + 1)
                nahe.push_back(k);
        }
        Punkt vorher = kurve[0];
        bool durch = false;
        for (int s = 1; s <= stuecke && !durch && !nahe.empty(); ++s) {
            const Punkt jetzt = PunktAuf(kurve, static_cast<double>(s) / stuecke);
            for (std::size_t i = 0; i < nahe.size() && !durch; ++i)
                durch = StreckenAbstand(entwurf.Knoten[nahe[i]], vorher, jetzt) < grenze;
            vorher = jetzt;
        }
        anzahl += durch ? 1 : 0;
    }
    return anzahl;
}

} // namespace zeichnung::anordnung
