// Painting the drawing into the scene, and the view that shows it and lets the user drag nodes.
// Everything painted comes from the Bild of the layout, the marks of the Markenanzeige and the
// node, the hints, the refused edge and the dead end of the trace step shown; the view computes no
// geometry of its own.

#include "ui/Zeichnungsfenster.h"

#include "befehle/Bedientexte.h"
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
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QWheelEvent>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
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
// The line that follows the mouse while an edge is dragged.
const QColor Gummiband = AlsQColor(zeichnung::farben::Auswahlfarbe);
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
    element->setData(TZeichnungsfenster::Rolle, rolle);
    element->setData(TZeichnungsfenster::Index, index);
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

} // namespace

void TZeichnungsfenster::Male()
{
    Szenenvorrat vorrat(Szene);
    const zeichnung::Rechteck &umriss = m_bild.Umriss;
    Szene->setSceneRect(umriss.Links, umriss.Oben, umriss.Breite, umriss.Hoehe);

    const QFont schrift = Schrift();
    QFont fett = schrift;
    fett.setBold(true);
    // An empty drawing tells how to draw one.
    if (m_bild.Knoten.empty())
        Beschrifte(vorrat, AlsQString(befehle::LeereZeichnungHinweis), schrift, LeerHinweis,
            QPointF(m_bild.Breite / 2, m_bild.Hoehe / 2), EbeneBeschriftung, QStringLiteral("Leerhinweis"));
    const bool mitMarken = m_anzeige.Anzahl() > 0;
    const zeichnung::Eintragsmarke *falsch = nullptr;
    for (const zeichnung::Eintragsmarke &m : m_anzeige.Marken())
        if (m_antwort && m.Nummer == m_falscherEintrag)
            falsch = &m;
    // The arc of the edge the step refuses, the one an entry between its nodes would take.
    int abgelehnt = -1;
    if (const auto kante = befehle::AbgelehnteKante(*m_graph, m_schrittHinweis))
        abgelehnt = zeichnung::Markiere(m_bild, kante->Weg, {}, kante->Angaben).front().Bogen;

    for (std::size_t b = 0; b < m_bild.Boegen.size(); ++b) {
        const zeichnung::BogenBild &bogen = m_bild.Boegen[b];
        const zeichnung::Bogenmarke marke = m_anzeige.MarkeVon(static_cast<int>(b));
        const QColor farbe = falsch && falsch->Bogen == static_cast<int>(b) ? FalscheMarke
            : m_antwort && marke.Markiert                                   ? AntwortMarke
            : marke.Aktuell                                                 ? AktuelleMarke
            : marke.Markiert                                                ? Marke
            : mitMarken                                                     ? LinieNebenMarken
                                                                            : Linie;

        QPainterPath pfad(AlsQt(bogen.Bezierkurve[0]));
        pfad.cubicTo(AlsQt(bogen.Bezierkurve[1]), AlsQt(bogen.Bezierkurve[2]), AlsQt(bogen.Bezierkurve[3]));
        const bool gewaehlt = bogen.Kante == m_auswahl.Kante;
        const bool abgelehntHier = abgelehnt == static_cast<int>(b) && !marke.Markiert && !gewaehlt;
        // A line that a later line between the same names covers counts for no algorithm: dashed
        // and grey, unless a step runs along it.
        const bool ueberdeckt = zeichnung::GezeigtAlsUeberdeckt(bogen, marke) && !gewaehlt && !abgelehntHier;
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
        const QString tipp
            = AlsQString(abgelehntHier ? m_schrittHinweis.AbgelehntText : bogen.UeberdecktText);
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
    const int sackgasse = m_schrittHinweis.Sackgasse;
    auto textBei = [&](std::size_t stelle) {
        if (stelle < m_hinweise.size() && !m_hinweise[stelle].Text.empty())
            return AlsQString(m_hinweise[stelle].Text);
        if (static_cast<int>(stelle) + 1 == sackgasse)
            return AlsQString(m_schrittHinweis.SackgasseText);
        return QString();
    };
    std::vector<double> breiten(m_bild.Knoten.size(), 0);
    const QFontMetricsF mass(schrift);
    for (std::size_t k = 0; k < breiten.size(); ++k)
        if (const QString text = textBei(k); !text.isEmpty())
            breiten[k] = mass.horizontalAdvance(text) + 6;
    const std::vector<zeichnung::Rechteck> beischriften = zeichnung::Beischriften(m_bild, breiten);

    // Beside the refused edge's weight, in its red, why it is refused.
    if (abgelehnt >= 0) {
        const QString kurz = AlsQString(m_schrittHinweis.AbgelehntKurz);
        const QFontMetricsF fettMass(fett);
        const QRectF feld = AlsQt(zeichnung::Bogenbeischrift(
            m_bild, abgelehnt, fettMass.horizontalAdvance(kurz) + 6, beischriften));
        QGraphicsRectItem *grund = Rechteck(vorrat, feld, QPen(Qt::NoPen), Beschriftungsgrund);
        grund->setZValue(EbeneBeschriftung);
        Kennzeichne(grund, QStringLiteral("Grund"));
        grund->setToolTip(AlsQString(m_schrittHinweis.AbgelehntText));
        Beschrifte(
            vorrat, kurz, fett, Abgelehnt, feld.center(), EbeneBeschriftung, QStringLiteral("Abgelehnt"));
    }
    for (const zeichnung::KnotenBild &k : m_bild.Knoten) {
        const auto stelle = static_cast<std::size_t>(k.Nummer - 1);
        const bool hinweis = stelle < m_hinweise.size() && m_hinweise[stelle].Markiert;
        const bool markiert = m_anzeige.KnotenMarkiert(k.Nummer) || hinweis;
        if (stelle < beischriften.size() && beischriften[stelle].Breite > 0) {
            const QRectF feld = AlsQt(beischriften[stelle]);
            QGraphicsRectItem *grund = Rechteck(vorrat, feld, QPen(Qt::NoPen), Beschriftungsgrund);
            grund->setZValue(EbeneBeschriftung);
            Kennzeichne(grund, QStringLiteral("Grund"));
            const bool hinweisText = stelle < m_hinweise.size() && !m_hinweise[stelle].Text.empty();
            Beschrifte(vorrat, textBei(stelle), fett, hinweisText ? Hinweisfarbe : Abgelehnt, feld.center(),
                EbeneBeschriftung, QStringLiteral("Beischrift"));
        }
        if (k.Nummer == m_auswahl.Knoten) {
            const double r = k.Radius + 2 * AbstandRing + BreiteRing;
            QGraphicsEllipseItem *wahl = Ellipse(vorrat, QRectF(k.Mitte.X - r, k.Mitte.Y - r, 2 * r, 2 * r),
                QPen(Auswahlfarbe, 2, Qt::DashLine), Qt::NoBrush);
            wahl->setZValue(EbeneKnoten);
            Kennzeichne(wahl, QStringLiteral("Auswahl"));
        }
        const bool falschHier = falsch && (falsch->Von == k.Nummer || falsch->Nach == k.Nummer);
        const QColor rand = falschHier ? FalscheMarke : !markiert ? Linie : m_antwort ? AntwortMarke : Marke;
        const QRectF kreis(k.Mitte.X - k.Radius, k.Mitte.Y - k.Radius, 2 * k.Radius, 2 * k.Radius);
        QGraphicsEllipseItem *marke = Ellipse(vorrat, kreis, QPen(rand, markiert ? 3 : 1.5), Knotenfuellung);
        marke->setZValue(EbeneKnoten);
        Kennzeichne(marke, QStringLiteral("Knoten"), k.Nummer);
        Beschrifte(vorrat, AlsQString(k.NameText), fett, Textfarbe, AlsQt(k.Mitte), EbeneKnoten,
            QStringLiteral("Name"));
        if (k.Nummer == m_aktuell) {
            const double r = k.Radius + AbstandRing;
            QGraphicsEllipseItem *ring = Ellipse(vorrat, QRectF(k.Mitte.X - r, k.Mitte.Y - r, 2 * r, 2 * r),
                QPen(AktuelleMarke, BreiteRing), Qt::NoBrush);
            ring->setZValue(EbeneKnoten);
            Kennzeichne(ring, QStringLiteral("Aktuell"), k.Nummer);
        }
        if (k.Nummer == sackgasse) {
            const double r = k.Radius + AbstandRing;
            QGraphicsEllipseItem *ring = Ellipse(vorrat, QRectF(k.Mitte.X - r, k.Mitte.Y - r, 2 * r, 2 * r),
                QPen(Abgelehnt, BreiteRing, Qt::DashLine), Qt::NoBrush);
            ring->setZValue(EbeneKnoten);
            Kennzeichne(ring, QStringLiteral("Sackgasse"), k.Nummer);
        }
    }
}

TZeichnungsansicht::TZeichnungsansicht(QGraphicsScene *szene, QWidget *parent)
    : QGraphicsView(szene, parent)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TZeichnungsansicht::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit Doppelklick(mapToScene(event->position().toPoint()));
}

void TZeichnungsansicht::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return QGraphicsView::wheelEvent(event);
    const double faktor = std::pow(1.0015, event->angleDelta().y());
    scale(faktor, faktor);
}

void TZeichnungsansicht::keyPressEvent(QKeyEvent *event)
{
    // Strg+Z and Strg+Umschalt+Z also when the window's shortcuts do not see them.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        emit Taste(event->matches(QKeySequence::Undo) ? Qt::Key_Undo : Qt::Key_Redo);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_F2:
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        emit Taste(event->key());
        return;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}

bool TZeichnungsansicht::focusNextPrevChild(bool next)
{
    // Tab walks through the nodes and edges of the drawing, not through the window's widgets.
    emit Tabulator(next);
    return true;
}

void TZeichnungsansicht::mousePressEvent(QMouseEvent *event)
{
    const bool verbinden = event->button() == Qt::RightButton
        || (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier));
    if (verbinden) {
        m_verbindet = true;
        m_gedruecktBei = event->position().toPoint();
        m_verbindetAb = mapToScene(m_gedruecktBei);
        m_verbindetBis = m_verbindetAb;
        return;
    }
    if (event->button() != Qt::LeftButton)
        return QGraphicsView::mousePressEvent(event);
    const QPointF punkt = mapToScene(event->position().toPoint());
    m_zieht = Greifbar && Greifbar(punkt);
    if (m_zieht)
        viewport()->setCursor(Qt::ClosedHandCursor);
    emit Gedrueckt(punkt);
}

QLineF TZeichnungsansicht::Gummiband() const
{
    return m_verbindet ? QLineF(m_verbindetAb, m_verbindetBis) : QLineF();
}

void TZeichnungsansicht::drawForeground(QPainter *maler, const QRectF &bereich)
{
    QGraphicsView::drawForeground(maler, bereich);
    if (!m_verbindet || m_verbindetBis == m_verbindetAb)
        return;
    // Two pixels wide on the screen, however the view is scaled.
    QPen stift(::Gummiband, 2 / std::max(transform().m11(), 1e-6), Qt::DashLine);
    maler->setPen(stift);
    maler->drawLine(Gummiband());
}

void TZeichnungsansicht::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF punkt = mapToScene(event->position().toPoint());
    if (m_verbindet) {
        m_verbindetBis = punkt;
        viewport()->update();
        return;
    }
    if (m_zieht) {
        emit Gezogen(punkt);
        return;
    }
    viewport()->setCursor(Greifbar && Greifbar(punkt) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    QGraphicsView::mouseMoveEvent(event);
}

void TZeichnungsansicht::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_verbindet) {
        m_verbindet = false;
        viewport()->update();
        const QPoint hier = event->position().toPoint();
        // A right click that did not move asks for the menu; any drag connects.
        if (event->button() == Qt::RightButton && (hier - m_gedruecktBei).manhattanLength() < 4)
            emit Kontextmenue(mapToScene(hier), event->globalPosition().toPoint());
        else
            emit Verbunden(m_verbindetAb, mapToScene(hier));
        return;
    }
    if (event->button() != Qt::LeftButton || !m_zieht)
        return QGraphicsView::mouseReleaseEvent(event);
    m_zieht = false;
    viewport()->setCursor(Qt::OpenHandCursor);
    emit Losgelassen();
}

void TZeichnungsansicht::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    emit GroesseGeaendert();
}
