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
    const int abgelehnt = rollen.Abgelehnt;

    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        const zeichnung::BogenBild &bogen = bild.Boegen[b];
        const befehle::Bogenrolle &rolle = rollen.Boegen[b];
        const zeichnung::Bogenmarke &marke = rolle.Marke;
        const QColor farbe = Farbe(rolle.Farbe);

        QPainterPath pfad(AlsQt(bogen.Bezierkurve[0]));
        pfad.cubicTo(AlsQt(bogen.Bezierkurve[1]), AlsQt(bogen.Bezierkurve[2]), AlsQt(bogen.Bezierkurve[3]));
        const bool gewaehlt = rolle.Gewaehlt;
        const bool abgelehntHier = rolle.Abgelehnt;
        const bool ueberdeckt = rolle.Ueberdeckt;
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
        Kennzeichne(linie, QStringLiteral("Bogen"), static_cast<int>(b));
        const QString tipp = AlsQString(rolle.Tipp);
        if (!tipp.isEmpty())
            linie->setToolTip(tipp);

        for (const auto &[zeigen, dreieck] : { std::pair { marke.PfeilZuJ, &bogen.PfeilZuJ },
                 std::pair { marke.PfeilZuI, &bogen.PfeilZuI } }) {
            if (!zeigen)
                continue;
            auto *pfeil = vorrat.Nimm<QGraphicsPolygonItem>();
            pfeil->setPolygon(AlsQt(*dreieck));
            Stift(pfeil, QPen(farbe, 1), farbe);
            pfeil->setZValue(EbenePfeil);
            Kennzeichne(pfeil, QStringLiteral("Pfeil"), static_cast<int>(b));
        }

        // The weight in a small framed box on its line; the step numbers in a filled round badge
        // beside it, so that the two never read as one number.
        const QRectF gewicht = AlsQt(bogen.GewichtFeld).adjusted(0.5, 0.5, -0.5, -0.5);
        QGraphicsRectItem *grund = Rechteck(vorrat, gewicht,
            QPen(abgelehntHier   ? Abgelehnt
                    : ueberdeckt ? Ueberdeckt
                                 : Rahmenfarbe,
                1),
            Beschriftungsgrund);
        grund->setZValue(EbeneBeschriftung);
        Kennzeichne(grund, QStringLiteral("Grund"));
        if (!tipp.isEmpty())
            grund->setToolTip(tipp);
        Beschrifte(vorrat, AlsQString(bogen.GewichtText), schrift, ueberdeckt ? Ueberdeckt : Textfarbe,
            gewicht.center(), EbeneBeschriftung, QStringLiteral("Gewicht"));
        if (marke.Markiert) {
            const QString text = AlsQString(marke.Text);
            const QRectF feld = AlsQt(bogen.SchrittFeld);
            const double hoehe = feld.height();
            const double breite = std::clamp(
                QFontMetricsF(fett).horizontalAdvance(text) + hoehe / 2, hoehe, feld.width() - 1);
            const QRectF rund(feld.right() - 1 - breite, feld.top(), breite, hoehe);
            QPainterPath abzeichen;
            abzeichen.addRoundedRect(rund, hoehe / 2, hoehe / 2);
            QGraphicsPathItem *kreis = Pfad(vorrat, abzeichen, QPen(Qt::NoPen), farbe);
            kreis->setZValue(EbeneBeschriftung);
            Kennzeichne(kreis, QStringLiteral("Abzeichen"));
            Beschrifte(
                vorrat, text, fett, Qt::white, rund.center(), EbeneBeschriftung, QStringLiteral("Schritt"));
        }
    }

    // What the trace step tells at the nodes: marks of visited or odd nodes, texts beside them,
    // and its dead end.
    std::vector<double> breiten(bild.Knoten.size(), 0);
    const QFontMetricsF mass(schrift);
    for (std::size_t k = 0; k < breiten.size(); ++k)
        if (const QString text = AlsQString(rollen.Beischriften[k]); !text.isEmpty())
            breiten[k] = mass.horizontalAdvance(text) + 6;
    const std::vector<zeichnung::Rechteck> beischriften = zeichnung::Beischriften(bild, breiten);

    // Beside the refused edge's weight, in its red, why it is refused.
    if (abgelehnt >= 0) {
        const QString kurz = AlsQString(inhalt.SchrittHinweis.AbgelehntKurz);
        const QFontMetricsF fettMass(fett);
        const QRectF feld = AlsQt(
            zeichnung::Bogenbeischrift(bild, abgelehnt, fettMass.horizontalAdvance(kurz) + 6, beischriften));
        QGraphicsRectItem *grund = Rechteck(vorrat, feld, QPen(Qt::NoPen), Beschriftungsgrund);
        grund->setZValue(EbeneBeschriftung);
        Kennzeichne(grund, QStringLiteral("Grund"));
        grund->setToolTip(AlsQString(inhalt.SchrittHinweis.AbgelehntText));
        Beschrifte(
            vorrat, kurz, fett, Abgelehnt, feld.center(), EbeneBeschriftung, QStringLiteral("Abgelehnt"));
    }
    for (std::size_t i = 0; i < bild.Knoten.size(); ++i) {
        const zeichnung::KnotenBild &k = bild.Knoten[i];
        const befehle::Knotenrolle &rolle = rollen.Knoten[i];
        const auto stelle = static_cast<std::size_t>(k.Nummer - 1);
        const bool markiert = rolle.Markiert;
        if (stelle < beischriften.size() && beischriften[stelle].Breite > 0) {
            const QRectF feld = AlsQt(beischriften[stelle]);
            QGraphicsRectItem *grund = Rechteck(vorrat, feld, QPen(Qt::NoPen), Beschriftungsgrund);
            grund->setZValue(EbeneBeschriftung);
            Kennzeichne(grund, QStringLiteral("Grund"));
            Beschrifte(vorrat, AlsQString(rollen.Beischriften[stelle]), fett,
                rollen.AlsHinweis[stelle] ? Hinweisfarbe : Abgelehnt, feld.center(), EbeneBeschriftung,
                QStringLiteral("Beischrift"));
        }
        if (k.Nummer == auswahl.Knoten) {
            const double r = k.Radius + 2 * AbstandRing + BreiteRing;
            QGraphicsEllipseItem *wahl = Ellipse(vorrat, QRectF(k.Mitte.X - r, k.Mitte.Y - r, 2 * r, 2 * r),
                QPen(Auswahlfarbe, 2, Qt::DashLine), Qt::NoBrush);
            wahl->setZValue(EbeneKnoten);
            Kennzeichne(wahl, QStringLiteral("Auswahl"));
        }
        const QColor rand = Farbe(rolle.Rand);
        const QRectF kreis(k.Mitte.X - k.Radius, k.Mitte.Y - k.Radius, 2 * k.Radius, 2 * k.Radius);
        QGraphicsEllipseItem *marke = Ellipse(vorrat, kreis, QPen(rand, markiert ? 3 : 1.5), Knotenfuellung);
        marke->setZValue(EbeneKnoten);
        Kennzeichne(marke, QStringLiteral("Knoten"), k.Nummer);
        Beschrifte(vorrat, AlsQString(k.NameText), fett, Textfarbe, AlsQt(k.Mitte), EbeneKnoten,
            QStringLiteral("Name"));
        if (rolle.Aktuell) {
            const double r = k.Radius + AbstandRing;
            QGraphicsEllipseItem *ring = Ellipse(vorrat, QRectF(k.Mitte.X - r, k.Mitte.Y - r, 2 * r, 2 * r),
                QPen(AktuelleMarke, BreiteRing), Qt::NoBrush);
            ring->setZValue(EbeneKnoten);
            Kennzeichne(ring, QStringLiteral("Aktuell"), k.Nummer);
        }
        if (rolle.Sackgasse) {
            const double r = k.Radius + AbstandRing;
            QGraphicsEllipseItem *ring = Ellipse(vorrat, QRectF(k.Mitte.X - r, k.Mitte.Y - r, 2 * r, 2 * r),
                QPen(Abgelehnt, BreiteRing, Qt::DashLine), Qt::NoBrush);
            ring->setZValue(EbeneKnoten);
            Kennzeichne(ring, QStringLiteral("Sackgasse"), k.Nummer);
        }
    }
}
