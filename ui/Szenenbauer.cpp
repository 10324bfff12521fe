// Painting the drawing into the scene of the drawing window.
// Everything painted comes from the Bild of the layout, the marks of the Markenanzeige and the
// node, the hints, the refused edge and the dead end of the trace step shown; the scene computes
// no geometry of its own.

#include "ui/Szenenbauer.h"

#include "befehle/Bedientexte.h"
#include "befehle/Bildrollen.h"
#include "blatt/Farbe.h"
#include "blatt/Text.h"
#include "ui/Szenenvorrat.h"
#include "zeichnung/Beischrift.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

const QColor Linie = AlsQColor(zeichnung::farben::Linie);
const QColor LinieNebenMarken = AlsQColor(zeichnung::farben::LinieNebenMarken);
// Unmarked arcs are one pixel wide: the raster engine draws such lines clipped to the view, while
// wider ones cost time in proportion to their whole length, which matters for a hundred loops.
constexpr double BreiteLinie = 1;
constexpr double BreiteMarke = 3.5;
const QColor Marke = AlsQColor(zeichnung::farben::Marke);
const QColor AktuelleMarke = AlsQColor(zeichnung::farben::AktuelleMarke);
// The entries of a checked answer, and its first wrong entry.
const QColor AntwortMarke = AlsQColor(zeichnung::farben::AntwortMarke);
const QColor FalscheMarke = AlsQColor(zeichnung::farben::FalscheMarke);
// The edge that the trace step shown refuses, and its dead end: the red of a wrong entry, dashed.
const QColor Abgelehnt = FalscheMarke;
constexpr double BreiteAbgelehnt = 2.5;
const QColor Knotenfuellung = AlsQColor(zeichnung::farben::Knotenfuellung);
const QColor Textfarbe = AlsQColor(zeichnung::farben::Textfarbe);
const QColor Beschriftungsgrund = AlsQColor(zeichnung::farben::Beschriftungsgrund);
const QColor Auswahlfarbe = AlsQColor(zeichnung::farben::Auswahlfarbe);
const QColor Ueberdeckt = AlsQColor(zeichnung::farben::Ueberdeckt);
const QColor Rahmenfarbe = AlsQColor(zeichnung::farben::Rahmenfarbe);
const QColor Hinweisfarbe = AlsQColor(zeichnung::farben::Hinweisfarbe);
// The hint on an empty drawing, light so that it does not read as part of a graph.
const QColor LeerHinweis(0x99, 0x99, 0x99);
// The ring around the node that the trace step shown is at, just outside its mark.
constexpr double BreiteRing = 3;
constexpr double AbstandRing = 3.5;

// Stacking order: the arcs below their arrowheads, the node marks over the ends of the arcs, the
// labels on top.
constexpr double EbeneBogen = 0;
constexpr double EbeneMarkierterBogen = 1;
constexpr double EbenePfeil = 2;
constexpr double EbeneKnoten = 3;
constexpr double EbeneBeschriftung = 4;
// A text lies just over the mark or box it is written on, whatever the order its items were made in.
constexpr double UeberGrund = 0.5;

QPointF AlsQt(zeichnung::Punkt p)
{
    return { p.X, p.Y };
}

QRectF AlsQt(const zeichnung::Rechteck &r)
{
    return { r.Links, r.Oben, r.Breite, r.Hoehe };
}

QPolygonF AlsQt(const zeichnung::Dreieck &d)
{
    return QPolygonF({ AlsQt(d[0]), AlsQt(d[1]), AlsQt(d[2]) });
}

// Sets the data by which an item is found: its role and, for some, an index.
void Kennzeichne(QGraphicsItem *element, const QString &rolle, const QVariant &index = QVariant())
{
    element->setData(Szenenbauer::Rolle, rolle);
    element->setData(Szenenbauer::Index, index);
}

template <class Element> void Stift(Element *element, const QPen &stift, const QBrush &pinsel)
{
    if (element->pen() != stift)
        element->setPen(stift);
    if (element->brush() != pinsel)
        element->setBrush(pinsel);
}

QGraphicsPathItem *Pfad(
    Szenenvorrat &vorrat, const QPainterPath &pfad, const QPen &stift, const QBrush &pinsel)
{
    auto *element = vorrat.Nimm<QGraphicsPathItem>();
    element->setPath(pfad);
    Stift(element, stift, pinsel);
    return element;
}

QGraphicsRectItem *Rechteck(Szenenvorrat &vorrat, const QRectF &feld, const QPen &stift, const QBrush &pinsel)
{
    auto *element = vorrat.Nimm<QGraphicsRectItem>();
    if (element->rect() != feld)
        element->setRect(feld);
    Stift(element, stift, pinsel);
    return element;
}

QGraphicsEllipseItem *Ellipse(
    Szenenvorrat &vorrat, const QRectF &feld, const QPen &stift, const QBrush &pinsel)
{
    auto *element = vorrat.Nimm<QGraphicsEllipseItem>();
    if (element->rect() != feld)
        element->setRect(feld);
    Stift(element, stift, pinsel);
    return element;
}

// A text centred in a box, just over it.
void Beschrifte(Szenenvorrat &vorrat, const QString &text, const QFont &schrift, const QColor &farbe,
    QPointF mitte, double ebene, const QString &rolle)
{
    auto *t = vorrat.Nimm<TFesterText>();
    t->Setze(text, schrift);
    if (t->brush() != QBrush(farbe))
        t->setBrush(farbe);
    const QRectF r = t->boundingRect();
    t->setPos(mitte.x() - r.width() / 2, mitte.y() - r.height() / 2);
    t->setZValue(ebene + UeberGrund);
    Kennzeichne(t, rolle);
}

/// The colour of an arc's line, arrowheads and badge.
QColor Farbe(befehle::Bogenfarbe farbe)
{
    switch (farbe) {
    case befehle::Bogenfarbe::Falsch:
        return FalscheMarke;
    case befehle::Bogenfarbe::Antwort:
        return AntwortMarke;
    case befehle::Bogenfarbe::Aktuell:
        return AktuelleMarke;
    case befehle::Bogenfarbe::Markiert:
        return Marke;
    case befehle::Bogenfarbe::Neben:
        return LinieNebenMarken;
    case befehle::Bogenfarbe::Linie:
        return Linie;
    }
    assert(false && "unknown colour");
    return Linie;
}

/// The colour of a node's rim.
QColor Farbe(befehle::Randfarbe farbe)
{
    switch (farbe) {
    case befehle::Randfarbe::Falsch:
        return FalscheMarke;
    case befehle::Randfarbe::Linie:
        return Linie;
    case befehle::Randfarbe::Antwort:
        return AntwortMarke;
    case befehle::Randfarbe::Markiert:
        return Marke;
    }
    assert(false && "unknown colour");
    return Linie;
}

// A box behind a label, over the arcs.
QGraphicsRectItem *Grund(Szenenvorrat &vorrat, const QRectF &feld, const QPen &stift)
{
    QGraphicsRectItem *grund = Rechteck(vorrat, feld, stift, Beschriftungsgrund);
    grund->setZValue(EbeneBeschriftung);
    Kennzeichne(grund, QStringLiteral("Grund"));
    return grund;
}

// A ring of radius `r` around node `k`, with its role and index.
void Ring(Szenenvorrat &vorrat, const zeichnung::KnotenBild &k, double r, const QPen &stift,
    const QString &rolle, const QVariant &index = QVariant())
{
    QGraphicsEllipseItem *ring
        = Ellipse(vorrat, QRectF(k.Mitte.X - r, k.Mitte.Y - r, 2 * r, 2 * r), stift, Qt::NoBrush);
    ring->setZValue(EbeneKnoten);
    Kennzeichne(ring, rolle, index);
}

// The step numbers of a marked arc in a filled round badge at the right of `feld`, as wide as
// they need, in the arc's colour.
void MaleAbzeichen(
    Szenenvorrat &vorrat, const QRectF &feld, const QString &text, const QColor &farbe, const QFont &fett)
{
    const double hoehe = feld.height();
    const double breite
        = std::clamp(QFontMetricsF(fett).horizontalAdvance(text) + hoehe / 2, hoehe, feld.width() - 1);
    const QRectF rund(feld.right() - 1 - breite, feld.top(), breite, hoehe);
    QPainterPath abzeichen;
    abzeichen.addRoundedRect(rund, hoehe / 2, hoehe / 2);
    QGraphicsPathItem *kreis = Pfad(vorrat, abzeichen, QPen(Qt::NoPen), farbe);
    kreis->setZValue(EbeneBeschriftung);
    Kennzeichne(kreis, QStringLiteral("Abzeichen"));
    Beschrifte(vorrat, text, fett, Qt::white, rund.center(), EbeneBeschriftung, QStringLiteral("Schritt"));
}

// Arc number `index`: its line, its arrowheads, its weight and its badge, as `rolle` says.
void MaleBogen(Szenenvorrat &vorrat, const zeichnung::BogenBild &bogen, int index,
    const befehle::Bogenrolle &rolle, const QFont &schrift, const QFont &fett)
{
    const zeichnung::Bogenmarke &marke = rolle.Marke;
    const QColor farbe = Farbe(rolle.Farbe);
    const bool gewaehlt = rolle.Gewaehlt;
    const bool abgelehntHier = rolle.Abgelehnt;
    const bool ueberdeckt = rolle.Ueberdeckt;

    QPainterPath pfad(AlsQt(bogen.Bezierkurve[0]));
    pfad.cubicTo(AlsQt(bogen.Bezierkurve[1]), AlsQt(bogen.Bezierkurve[2]), AlsQt(bogen.Bezierkurve[3]));
    QPen stift(gewaehlt     ? Auswahlfarbe
            : abgelehntHier ? Abgelehnt
            : ueberdeckt    ? Ueberdeckt
                            : farbe,
        marke.Markiert || gewaehlt ? BreiteMarke
            : abgelehntHier        ? BreiteAbgelehnt
                                   : BreiteLinie);
    if (ueberdeckt || abgelehntHier)
        stift.setStyle(Qt::DashLine);
    QGraphicsPathItem *linie = Pfad(vorrat, pfad, stift, Qt::NoBrush);
    linie->setZValue(marke.Markiert || abgelehntHier ? EbeneMarkierterBogen : EbeneBogen);
    Kennzeichne(linie, QStringLiteral("Bogen"), index);
    const QString tipp = AlsQString(rolle.Tipp);
    if (!tipp.isEmpty())
        linie->setToolTip(tipp);

    for (const auto &[zeigen, dreieck] :
        { std::pair { marke.PfeilZuJ, &bogen.PfeilZuJ }, std::pair { marke.PfeilZuI, &bogen.PfeilZuI } }) {
        if (!zeigen)
            continue;
        auto *pfeil = vorrat.Nimm<QGraphicsPolygonItem>();
        pfeil->setPolygon(AlsQt(*dreieck));
        Stift(pfeil, QPen(farbe, 1), farbe);
        pfeil->setZValue(EbenePfeil);
        Kennzeichne(pfeil, QStringLiteral("Pfeil"), index);
    }

    // The weight in a small framed box on its line; the step numbers in a filled round badge
    // beside it, so that the two never read as one number.
    const QRectF gewicht = AlsQt(bogen.GewichtFeld).adjusted(0.5, 0.5, -0.5, -0.5);
    QGraphicsRectItem *grund = Grund(vorrat, gewicht,
        QPen(abgelehntHier   ? Abgelehnt
                : ueberdeckt ? Ueberdeckt
                             : Rahmenfarbe,
            1));
    if (!tipp.isEmpty())
        grund->setToolTip(tipp);
    Beschrifte(vorrat, AlsQString(bogen.GewichtText), schrift, ueberdeckt ? Ueberdeckt : Textfarbe,
        gewicht.center(), EbeneBeschriftung, QStringLiteral("Gewicht"));
    if (marke.Markiert)
        MaleAbzeichen(vorrat, AlsQt(bogen.SchrittFeld), AlsQString(marke.Text), farbe, fett);
}

// The boxes of the texts beside the nodes, per node number at its place less one.
std::vector<zeichnung::Rechteck> Beischriftfelder(
    const zeichnung::Bild &bild, const befehle::Bildrollen &rollen, const QFont &schrift)
{
    std::vector<double> breiten(bild.Knoten.size(), 0);
    const QFontMetricsF mass(schrift);
    for (std::size_t k = 0; k < breiten.size(); ++k)
        if (const QString text = AlsQString(rollen.Beischriften[k]); !text.isEmpty())
            breiten[k] = mass.horizontalAdvance(text) + 6;
    return zeichnung::Beischriften(bild, breiten);
}

// Beside the refused edge's weight (arc `abgelehnt`), in its red, why it is refused.
void MaleAbgelehnt(Szenenvorrat &vorrat, const befehle::Bildinhalt &inhalt, int abgelehnt,
    const std::vector<zeichnung::Rechteck> &beischriften, const QFont &fett)
{
    const QString kurz = AlsQString(inhalt.SchrittHinweis.AbgelehntKurz);
    const QFontMetricsF fettMass(fett);
    const QRectF feld = AlsQt(zeichnung::Bogenbeischrift(
        inhalt.Bild, abgelehnt, fettMass.horizontalAdvance(kurz) + 6, beischriften));
    QGraphicsRectItem *grund = Grund(vorrat, feld, QPen(Qt::NoPen));
    grund->setToolTip(AlsQString(inhalt.SchrittHinweis.AbgelehntText));
    Beschrifte(vorrat, kurz, fett, Abgelehnt, feld.center(), EbeneBeschriftung, QStringLiteral("Abgelehnt"));
}

// A text beside a node: the step's hint there, or its dead end.
void MaleBeischrift(
    Szenenvorrat &vorrat, const QRectF &feld, const QString &text, bool hinweis, const QFont &fett)
{
    Grund(vorrat, feld, QPen(Qt::NoPen));
    Beschrifte(vorrat, text, fett, hinweis ? Hinweisfarbe : Abgelehnt, feld.center(), EbeneBeschriftung,
        QStringLiteral("Beischrift"));
}

// Node `k`: the ring of the selection, its mark and name, the rings of the step's node and of
// its dead end, as `rolle` says.
void MaleKnoten(Szenenvorrat &vorrat, const zeichnung::KnotenBild &k, const befehle::Knotenrolle &rolle,
    bool gewaehlt, const QFont &fett)
{
    if (gewaehlt)
        Ring(vorrat, k, k.Radius + 2 * AbstandRing + BreiteRing, QPen(Auswahlfarbe, 2, Qt::DashLine),
            QStringLiteral("Auswahl"));
    const QRectF kreis(k.Mitte.X - k.Radius, k.Mitte.Y - k.Radius, 2 * k.Radius, 2 * k.Radius);
    QGraphicsEllipseItem *marke
        = Ellipse(vorrat, kreis, QPen(Farbe(rolle.Rand), rolle.Markiert ? 3 : 1.5), Knotenfuellung);
    marke->setZValue(EbeneKnoten);
    Kennzeichne(marke, QStringLiteral("Knoten"), k.Nummer);
    Beschrifte(
        vorrat, AlsQString(k.NameText), fett, Textfarbe, AlsQt(k.Mitte), EbeneKnoten, QStringLiteral("Name"));
    if (rolle.Aktuell)
        Ring(vorrat, k, k.Radius + AbstandRing, QPen(AktuelleMarke, BreiteRing), QStringLiteral("Aktuell"),
            k.Nummer);
    if (rolle.Sackgasse)
        Ring(vorrat, k, k.Radius + AbstandRing, QPen(Abgelehnt, BreiteRing, Qt::DashLine),
            QStringLiteral("Sackgasse"), k.Nummer);
}

} // namespace

Szenenbauer::Szenenbauer(QGraphicsScene *szene, const QFont &schrift)
    : m_szene(szene)
    , m_schrift(schrift)
{ }

void Szenenbauer::Baue(const befehle::Bildinhalt &inhalt, const Zeichnungsauswahl &auswahl)
{
    const zeichnung::Bild &bild = inhalt.Bild;
    Szenenvorrat vorrat(m_szene);
    const zeichnung::Rechteck &umriss = bild.Umriss;
    m_szene->setSceneRect(umriss.Links, umriss.Oben, umriss.Breite, umriss.Hoehe);

    const QFont schrift = m_schrift;
    QFont fett = schrift;
    fett.setBold(true);
    // An empty drawing tells how to draw one.
    if (bild.Knoten.empty())
        Beschrifte(vorrat, AlsQString(befehle::LeereZeichnungHinweis), schrift, LeerHinweis,
            QPointF(bild.Breite / 2, bild.Hoehe / 2), EbeneBeschriftung, QStringLiteral("Leerhinweis"));
    const befehle::Bildrollen rollen = befehle::Rollen(inhalt, auswahl.Kante);
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b)
        MaleBogen(vorrat, bild.Boegen[b], static_cast<int>(b), rollen.Boegen[b], schrift, fett);

    // What the trace step tells at the nodes: marks of visited or odd nodes, texts beside them,
    // and its dead end.
    const std::vector<zeichnung::Rechteck> beischriften = Beischriftfelder(bild, rollen, schrift);
    if (rollen.Abgelehnt >= 0)
        MaleAbgelehnt(vorrat, inhalt, rollen.Abgelehnt, beischriften, fett);
    for (std::size_t i = 0; i < bild.Knoten.size(); ++i) {
        const zeichnung::KnotenBild &k = bild.Knoten[i];
        const auto stelle = static_cast<std::size_t>(k.Nummer - 1);
        if (stelle < beischriften.size() && beischriften[stelle].Breite > 0)
            MaleBeischrift(vorrat, AlsQt(beischriften[stelle]), AlsQString(rollen.Beischriften[stelle]),
                rollen.AlsHinweis[stelle], fett);
        MaleKnoten(vorrat, k, rollen.Knoten[i], k.Nummer == auswahl.Knoten, fett);
    }
}
