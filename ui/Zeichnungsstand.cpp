#include "ui/Zeichnungsstand.h"

#include "zeichnung/Anordnung.h"
#include "zeichnung/Freistellung.h"
#include "zeichnung/Treffer.h"

#include <algorithm>
#include <cmath>

namespace {

// The least room the layout is asked to fill, so that a small window scrolls rather than crowds.
constexpr double MindestBreite = 240;
constexpr double MindestHoehe = 200;

} // namespace

Zeichnungsstand::Zeichnungsstand(const zeichnung::Masse &masse)
    : m_graph(std::make_unique<TGraph>())
    , m_masse(masse)
    , m_plaetze(std::make_shared<Knotenplaetze>())
{ }

void Zeichnungsstand::SetzePlaetze(const Knotenplaetze &plaetze)
{
    *m_plaetze = plaetze;
    m_unberuehrt = false;
}

void Zeichnungsstand::SetzePlatz(const TGraph &graph, int knoten, zeichnung::Punkt ort)
{
    m_plaetze->Orte[zeichnung::SchluesselVon(graph, knoten)] = ort;
}

void Zeichnungsstand::BehaltePlatz(int knoten, const TGraph &umbenannt)
{
    zeichnung::FestePositionen &orte = m_plaetze->Orte;
    const auto alt = orte.find(zeichnung::SchluesselVon(*m_graph, knoten));
    orte[zeichnung::SchluesselVon(umbenannt, knoten)]
        = alt != orte.end() ? alt->second : m_bild.Knoten[static_cast<std::size_t>(knoten - 1)].Mitte;
}

bool Zeichnungsstand::TeilePlaetze(std::shared_ptr<Knotenplaetze> plaetze)
{
    if (!plaetze || plaetze == m_plaetze)
        return false;
    if (HatPlaetze(*m_graph, plaetze->Orte, false)) {
        m_plaetze = std::move(plaetze);
        m_unberuehrt = false;
        return true;
    }
    *plaetze = *m_plaetze;
    m_plaetze = std::move(plaetze);
    return false;
}

bool Zeichnungsstand::NimmErsetztePlaetze()
{
    if (!m_ersetzt)
        return false;
    *m_plaetze = std::move(*m_ersetzt);
    m_ersetzt.reset();
    m_unberuehrt = false; // Lege finds out whether the places are all fresh
    return true;
}

bool Zeichnungsstand::Lege(QSizeF groesse, bool freistellen)
{
    const bool frisch = !HatPlaetze(*m_graph, m_plaetze->Orte, true);
    if (m_plaetze->Orte.empty())
        m_unberuehrt = true;
    const double breite = std::max(groesse.width(), MindestBreite);
    const double hoehe = std::max(groesse.height(), MindestHoehe);
    m_bild = zeichnung::BaueBild(*m_graph, breite, hoehe, m_plaetze->Orte, m_masse);
    // Kept places never leave a line through a node it does not end at: such a node moves to the
    // nearest free place, once the drag that may have caused it is over.
    for (int runde = 0; runde < 3 && !m_unberuehrt && freistellen; ++runde) {
        const std::vector<zeichnung::Punkt> frei = zeichnung::FreigestellteKnoten(m_bild);
        if (frei.empty())
            break;
        for (const zeichnung::KnotenBild &k : m_bild.Knoten)
            m_plaetze->Orte[zeichnung::SchluesselVon(*m_graph, k.Nummer)]
                = frei[static_cast<std::size_t>(k.Nummer - 1)];
        m_bild = zeichnung::BaueBild(*m_graph, breite, hoehe, m_plaetze->Orte, m_masse);
    }
    // Every node keeps the place it got, so that an edit that keeps its name does not move it.
    for (const zeichnung::KnotenBild &k : m_bild.Knoten)
        m_plaetze->Orte[zeichnung::SchluesselVon(*m_graph, k.Nummer)] = k.Mitte;
    return frisch;
}

int Zeichnungsstand::KnotenBei(QPointF punkt) const
{
    // The mark painted last lies on top.
    for (auto k = m_bild.Knoten.rbegin(); k != m_bild.Knoten.rend(); ++k)
        if (std::hypot(punkt.x() - k->Mitte.X, punkt.y() - k->Mitte.Y) <= k->Radius)
            return k->Nummer;
    return 0;
}

int Zeichnungsstand::KanteBei(QPointF punkt, double naehe) const
{
    // The weight boxes first, then the line nearest within the distance of a click.
    for (const zeichnung::BogenBild &b : m_bild.Boegen) {
        const zeichnung::Rechteck &r = b.GewichtFeld;
        if (punkt.x() >= r.Links && punkt.x() <= r.Rechts() && punkt.y() >= r.Oben && punkt.y() <= r.Unten())
            return b.Kante;
    }
    const int bogen = zeichnung::BogenBei(m_bild, { punkt.x(), punkt.y() }, naehe);
    return bogen < 0 ? 0 : m_bild.Boegen[static_cast<std::size_t>(bogen)].Kante;
}

bool Zeichnungsstand::HatPlaetze(const TGraph &graph, const zeichnung::FestePositionen &plaetze, bool alle)
{
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        if (plaetze.contains(zeichnung::SchluesselVon(graph, i)) != alle)
            return !alle;
    return alle;
}
